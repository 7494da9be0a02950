#pragma once

#include <QByteArray>
#include <QList>
#include <QMultiHash>
#include <QPair>
#include <QString>
#include <QStringList>

// The profile files in the per-user directory: a named snapshot of the values
// the tabs store, with the printer model and a one-line description.
//
//   [Profile]
//   [<PPD ModelName>]
//   ProfileDescription=<description, line breaks written as "\n">
//   key=value            (one line per stored value; a key may repeat)
//
// A profile's name is its file name without the final ".cfg". Files are
// written in one step and removed only when they lie in the per-user folder.
class ProfileFile
{
public:
    // What a profile file holds.
    struct Contents
    {
        bool isProfile = false;                 // one line is exactly "[Profile]"
        QString modelLine;                      // the model line as it stands ("[...]"), or empty
        QString description;                    // with real line breaks
        QList<QPair<QString, QString>> entries; // key/value lines after the header, in order
    };

    // The most profiles the directory holds, for all printers together.
    static constexpr int maxProfiles = 25;

    // userDirectory() + name + ".cfg".
    static QString profilePath(const QString& name);
    // The file name without its final ".cfg"; empty when it does not end so.
    static QString nameFromFileName(const QString& fileName);

    // The text of a profile file. Line breaks in the model name become blanks
    // and in the description "\n", so neither adds a line.
    static QByteArray profileText(const QString& modelName,
                                  const QMultiHash<QString, QString>& settings,
                                  const QString& description);
    // Writes the profile atomically: a failed write keeps the file as it was.
    static bool write(const QString& path, const QString& modelName,
                      const QMultiHash<QString, QString>& settings, const QString& description);

    // Reads any text without harm.
    static Contents parse(const QByteArray& content);
    // False for a file that cannot be read as one of the user's own.
    static bool read(const QString& path, Contents* contents);
    static bool isProfileFile(const QString& path);

    // The names of the profiles in the directory, in directory order.
    static QStringList profileNames();
    // The regular files of the directory whose text contains "[Profile]".
    static int profileCount();

    // The names a profile must not take: the queues that have a PPD in the
    // CUPS configuration folder (CUPS_SERVERROOT, "/etc/cups" by default)
    // and every queue the scheduler lists.
    static QStringList queueNames();

    // The model's PPD for a model line: "/usr/share/solvane/ppd9/<name>.ppd";
    // empty when the line names no model or the name could leave that folder.
    static QString modelPpdPath(const QString& modelLine);
    // True for a model line of one of the maker's models.
    static bool isModelLine(const QString& line);

    // Removes a profile file of the per-user folder; refuses any other path.
    static bool remove(const QString& path);
    // Gives the profile `oldName` the name `newName` and the description:
    // the new file is written first and the old one removed only after
    // that succeeded. Only the "ProfileDescription" line changes.
    static bool rename(const QString& oldName, const QString& newName, const QString& description);

    // "\n" pairs as line breaks, and back.
    static QString unescapeDescription(const QString& stored);
    static QString escapeDescription(const QString& description);

private:
    static bool liesInUserDirectory(const QString& path);
};
