#pragma once

#include <QHash>
#include <QMultiHash>
#include <QString>

class QTextStream;

// The entry lines that the settings files of the queues and the profile
// files share: "key=value", one line per value, a key may repeat.
class SettingsLines
{
public:
    // Keys whose values may hold backslashes typed by the user
    // ("CustomJobName", "CustomWatermarkStore", "CustomWatermarkSet"); they
    // are written with every backslash doubled.
    static bool doublesBackslashes(const QString& key);
    // A value as it was written: only the keys that double their backslashes
    // on writing undouble them on reading.
    static QString storedForm(const QString& key, const QString& value);
    // Writes one line per value to the stream, the values of one key in the
    // order they were inserted. A key that `defaults` holds gets ";" and its
    // default after the value. A line break in a value becomes a blank.
    static void write(QTextStream& stream, const QMultiHash<QString, QString>& settings,
                      const QHash<QString, QString>& defaults);
};
