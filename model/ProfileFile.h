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
    // The longest file name the file system takes, in bytes; a profile's
    // name holds this less the four bytes of ".cfg".
    static constexpr int maxFileNameBytes = 255;
    // Whether the name with ".cfg" fits a file name (UTF-8 bytes, not characters).
    static bool fitsFileName(const QString& name);
    // The names of the "Factory Default" row in every language.
    static bool isReservedName(const QString& name);
    // Whether `name` may name a profile: not empty, not reserved, no queue's
    // name, no leading ".", fits a file name, and without "/", quotes, ";"
    // or control characters.
    static bool isAcceptableName(const QString& name, const QStringList& queueNames);

    // What stands at a path of the per-user folder.
    enum class Occupant
    {
        Nothing, // no directory entry at all
        Profile, // a regular profile file of the user's own
        Other    // anything else: a symbolic link (even a dangling one), a
                 // FIFO, a folder, a queue's settings file, a file of
                 // someone else
    };
    static Occupant occupant(const QString& path);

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
    // Only a free name or an existing profile is written; the directory
    // entry is replaced, never the target of a link.
    static bool write(const QString& path, const QString& modelName,
                      const QMultiHash<QString, QString>& settings, const QString& description);

    // Reads any text without harm.
    static Contents parse(const QByteArray& content);
    // False for a file that cannot be read as one of the user's own; in the
    // per-user folder a symbolic link is never followed.
    static bool read(const QString& path, Contents* contents);
    static bool isProfileFile(const QString& path);

    // The names of the profiles in the directory, in directory order.
    static QStringList profileNames();
    // The regular files of the directory whose text contains "[Profile]";
    // links and the temporary files of unfinished writes do not count.
    static int profileCount();
    // Whether a file name is that of the temporary file of an atomic write
    // of a ".cfg" file ("<name>.cfg.XXXXXX").
    static bool isTemporaryFileName(const QString& fileName);
    // Removes the user's own temporary files that writes interrupted long
    // ago (by a crash or a kill) left in the folder.
    static void removeStaleTemporaryFiles();

    // The names a profile must not take: the queues that have a PPD in the
    // CUPS configuration folder (CUPS_SERVERROOT, "/etc/cups" by default)
    // and every queue the scheduler lists.
    static QStringList queueNames();

    // The model's PPD for a model line: "/usr/share/solvane/ppd9/<name>.ppd";
    // empty when the line names no model or the name could leave that folder.
    static QString modelPpdPath(const QString& modelLine);
    // True for a model line of one of the maker's models.
    static bool isModelLine(const QString& line);
    // The model line a profile saved for this PPD ModelName carries.
    static QString modelLineFor(const QString& modelName);
    // The model name of a model line: the text between the brackets.
    static QString modelNameOf(const QString& modelLine);

    // Removes a profile file of the per-user folder; refuses any other path.
    static bool remove(const QString& path);
    // Gives the profile `oldName` the name `newName` and the description:
    // the new file is written first and the old one removed only after
    // that succeeded. Only the "ProfileDescription" line changes. A new
    // name must be free: nothing, not even a dangling link, stands there.
    static bool rename(const QString& oldName, const QString& newName, const QString& description);

    // The stored form of a description and back: a line break is written
    // as backslash and "n", a backslash as two backslashes.
    static QString unescapeDescription(const QString& stored);
    static QString escapeDescription(const QString& description);

private:
    static bool liesInUserDirectory(const QString& path);
};
