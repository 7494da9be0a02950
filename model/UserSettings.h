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
    // Replaces the file's content in one step: a failure or a crash leaves
    // either the old or the new content, never a mix.
    static bool writeFileAtomically(const QString& path, const QByteArray& content);

    // The settings file of the selected queue (or of a loaded profile);
    // empty while no queue is selected.
    static QString printerSettingsPath();
    static void setPrinterSettingsPath(const QString& path);

    static void ensureUserDirectory();
    static bool printerSettingsExists(const QString& queueName);
    static bool writePrinterSettings(const QString& path, const QMultiHash<QString, QString>& settings);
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
