#pragma once

#include "model/OwnFiles.h"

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
    static QString userDirectory() { return OwnFiles::userDirectory(); }
    // The global settings file that holds the usage-data consent.
    static QString globalSettingsPath();

    // The rules for files of the user's own, as OwnFiles gives them (see
    // there): trusted locations, reading an own file, replacing a file in
    // one step with the mode its content needs.
    static bool isTrustedLocation(const QString& path) { return OwnFiles::isTrustedLocation(path); }
    static bool writeFileAtomically(const QString& path, const QByteArray& content)
    {
        return OwnFiles::writeFileAtomically(path, content);
    }
    static bool holdsSecret(const QByteArray& content) { return OwnFiles::holdsSecret(content); }
    static constexpr qint64 maxFileSize = OwnFiles::maxFileSize;
    static bool readOwnFile(const QString& path, QByteArray* content)
    {
        return OwnFiles::readOwnFile(path, content);
    }
    static bool isForeign(const QString& path) { return OwnFiles::isForeign(path); }

    // The settings file of the selected queue (or of a loaded profile);
    // empty while no queue is selected.
    static QString printerSettingsPath();
    static void setPrinterSettingsPath(const QString& path);

    static void ensureUserDirectory() { OwnFiles::ensureUserDirectory(); }
    static bool printerSettingsExists(const QString& queueName);
    static bool writePrinterSettings(const QString& path,
                                     const QMultiHash<QString, QString>& settings);
    // The entry lines (see SettingsLines); `withDefaults` adds the selected
    // queue's PPD defaults.
    static void writeEntries(QTextStream& stream, const QMultiHash<QString, QString>& settings,
                             bool withDefaults);
    // Writes a profile of the selected queue's model (see ProfileFile::write).
    static bool writeProfileFile(const QString& path, const QMultiHash<QString, QString>& settings,
                                 const QString& description);
    static QString storedValue(const QString& keyword);
    static QStringList storedValues(const QString& keyword);
    // The keys of the selected settings file, each once, in file order.
    static QStringList storedKeys();
    static void refreshStoredDefaults(const QString& path);
    static QString rotate180Text();
    // The same text for a locale name such as "pt_BR".
    static QString rotate180TextFor(const QString& localeName);
};
