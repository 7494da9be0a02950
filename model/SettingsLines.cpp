#include "model/SettingsLines.h"

#include <QStringList>
#include <QTextStream>

bool SettingsLines::doublesBackslashes(const QString& key)
{
    return key == QLatin1String("CustomJobName") || key == QLatin1String("CustomWatermarkStore") ||
           key == QLatin1String("CustomWatermarkSet");
}

QString SettingsLines::storedForm(const QString& key, const QString& value)
{
    if (!doublesBackslashes(key))
        return value;
    QString result = value;
    result.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    return result;
}

void SettingsLines::write(QTextStream& stream, const QMultiHash<QString, QString>& settings,
                          const QHash<QString, QString>& defaults)
{
    // The values of one key lie together in the hash, the latest inserted
    // first; they are written in the order they were inserted.
    for (auto it = settings.cbegin(); it != settings.cend();) {
        const QString key = it.key();
        QStringList values;
        for (; it != settings.cend() && it.key() == key; ++it)
            values.prepend(it.value());
        const QString suffix =
            defaults.contains(key) ? QLatin1Char(';') + defaults.value(key) : QString();
        for (QString value : qAsConst(values)) {
            if (doublesBackslashes(key))
                value.replace(QLatin1String("\\"), QLatin1String("\\\\"));
            // A line break would end the entry early and start another one.
            value.replace(QLatin1String("\r\n"), QLatin1String(" "));
            value.replace(QLatin1Char('\n'), QLatin1Char(' '));
            value.replace(QLatin1Char('\r'), QLatin1Char(' '));
            stream << key << '=' << value << suffix << '\n';
        }
    }
}
