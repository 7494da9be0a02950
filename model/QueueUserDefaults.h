#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The user's default options of a queue as libcups sees them: the options of
// the named destination with the user's lpoptions file applied. Used after
// lpoptions ran, to check that the defaults really took.
class QueueUserDefaults
{
public:
    // Every option of the destination (server attributes and the user's
    // defaults); empty when the queue does not exist.
    static QHash<QString, QString> read(const QString& queueName);

    // The keywords of `expected` whose value in `actual` differs (a missing
    // keyword differs from every value); empty values in `expected` are not
    // checked. An expected value is compared as CUPS stores it: after its
    // quotes and backslashes are taken the way lpoptions takes them.
    static QStringList mismatches(const QHash<QString, QString>& expected,
                                  const QHash<QString, QString>& actual);
    // The value that libcups should read back after lpoptions stored
    // "keyword=value": quotes and backslashes removed as lpoptions takes
    // them; a backslash that lpoptions keeps before the first "#" goes too,
    // as the defaults file's reader removes it. Empty when it makes none.
    static QString parsedValue(const QString& keyword, const QString& value);
};
