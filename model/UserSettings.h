#pragma once

#include <QByteArray>
#include <QMultiHash>
#include <QString>
#include <QStringList>

class QTextStream;

// The per-user directory and the files the panel keeps in it: the global
// settings file (consent), one settings file per queue and the profiles.
class UserSettings
{
public:
    // "/usr/share/solvane/<USER>/"; SOLVANE_DATA_DIR replaces "/usr/share/solvane".
    static QString userDirectory();
    // The global settings file that holds the usage-data consent.
    static QString globalSettingsPath();
    // False for a path inside the per-user directory when that directory is a
    // symbolic link or belongs to someone else; true for any other path.
    static bool isTrustedLocation(const QString& path);
    // Replaces the file's content in one step: a failure or a crash leaves
    // either the old or the new content, never a mix. Refuses untrusted
    // locations (see isTrustedLocation).
    // The mode follows the new content (see SecretFileMode): a content that
    // holds an encrypted secret (see holdsSecret) is readable by the user and
    // the print system's filter user only, any other the ordinary way.
    static bool writeFileAtomically(const QString& path, const QByteArray& content);
    // Whether a settings or profile text holds an encrypted secret: an
    // access code, a box password or a login name or password.
    static bool holdsSecret(const QByteArray& content);
    // The largest file the panel reads as its own settings (1 MiB); a
    // settings file of a few hundred lines is a few kilobytes.
    static constexpr qint64 maxFileSize = 1024 * 1024;
    // The whole content of a regular file of the user's own in a trusted
    // location, of at most maxFileSize bytes. False, without blocking or
    // reading further, for anything else: a missing file, a FIFO, a device,
    // a directory, a larger file, or a file or folder of someone else.
    static bool readOwnFile(const QString& path, QByteArray* content);
    // True when `path` cannot be a file of the user's own: it lies in a
    // per-user folder that is not the user's own, or it exists and is not a
    // regular file belonging to the user.
    static bool isForeign(const QString& path);

    // The settings file of the selected queue (or of a loaded profile);
    // empty while no queue is selected.
    static QString printerSettingsPath();
    static void setPrinterSettingsPath(const QString& path);

    static void ensureUserDirectory();
    static bool printerSettingsExists(const QString& queueName);
    static bool writePrinterSettings(const QString& path,
                                     const QMultiHash<QString, QString>& settings);
    static void writeEntries(QTextStream& stream, const QMultiHash<QString, QString>& settings,
                             bool withDefaults);
    static bool writeProfileFile(const QString& path, const QMultiHash<QString, QString>& settings,
                                 const QString& description);
    static QString storedValue(const QString& keyword);
    static QStringList storedValues(const QString& keyword);
    static void refreshStoredDefaults(const QString& path);
    static QString rotate180Text();
    // The same text for a locale name such as "pt_BR".
    static QString rotate180TextFor(const QString& localeName);
};
