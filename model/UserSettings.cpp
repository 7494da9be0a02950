#include "model/UserSettings.h"

#include <QSaveFile>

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
