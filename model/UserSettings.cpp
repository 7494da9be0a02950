#include "model/UserSettings.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

QString UserSettings::userDirectory()
{
    QString base = qEnvironmentVariable("SOLVANE_DATA_DIR");
    if (base.isEmpty())
        base = QStringLiteral("/usr/share/solvane");
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/%1/").arg(qEnvironmentVariable("USER"));
}

QString UserSettings::globalSettingsPath()
{
    return userDirectory() + QStringLiteral("Settings");
}

bool UserSettings::writeFileAtomically(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// ---------------------------------------------------------------------------
// Placeholders until the settings store lands; they behave as "nothing stored".

static QString s_printerSettingsPath;

QString UserSettings::printerSettingsPath()
{
    return s_printerSettingsPath;
}

void UserSettings::setPrinterSettingsPath(const QString& path)
{
    s_printerSettingsPath = path;
}

void UserSettings::ensureUserDirectory() {}

bool UserSettings::printerSettingsExists(const QString& queueName)
{
    return QFile::exists(userDirectory() + queueName + QStringLiteral(".cfg"));
}

bool UserSettings::writePrinterSettings(const QString&, const QMultiHash<QString, QString>&)
{
    return false;
}

void UserSettings::writeEntries(QTextStream&, const QMultiHash<QString, QString>&, bool) {}

bool UserSettings::writeProfileFile(const QString&, const QMultiHash<QString, QString>&,
                                    const QString&)
{
    return false;
}

QString UserSettings::storedValue(const QString&)
{
    return QString();
}

QStringList UserSettings::storedValues(const QString&)
{
    return {};
}

void UserSettings::refreshStoredDefaults(const QString&) {}

QString UserSettings::rotate180Text()
{
    return QStringLiteral("Rotate 180°");
}
