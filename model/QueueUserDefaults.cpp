#include "model/QueueUserDefaults.h"

#include "model/CupsHandles.h"

QHash<QString, QString> QueueUserDefaults::read(const QString& queueName)
{
    QHash<QString, QString> options;
    if (queueName.isEmpty())
        return options;
    // cupsGetNamedDest reads the lpoptions files (the system's, then the
    // user's in $HOME/.cups) on top of the scheduler's destination.
    const DestsOwner dest = DestsOwner::named(queueName.toUtf8().constData());
    if (!dest)
        return options;
    for (int i = 0; i < dest->num_options; ++i) {
        options.insert(QString::fromUtf8(dest->options[i].name),
                       QString::fromUtf8(dest->options[i].value));
    }
    return options;
}

QStringList QueueUserDefaults::mismatches(const QHash<QString, QString>& expected,
                                          const QHash<QString, QString>& actual)
{
    QStringList result;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        const auto found = actual.constFind(it.key());
        if (found == actual.cend() || found.value() != parsedValue(it.key(), it.value()))
            result.append(it.key());
    }
    result.sort();
    return result;
}

QString QueueUserDefaults::parsedValue(const QString& keyword, const QString& value)
{
    const QByteArray name = keyword.toUtf8();
    const QByteArray text = name + '=' + value.toUtf8();
    const OptionsOwner options(text.constData());
    const char* parsed = options.value(name.constData());
    QString result = parsed ? QString::fromUtf8(parsed) : QString();

    // lpoptions stores the value in the user's defaults file, whose reader
    // takes the line's first "#" for the start of a comment unless a
    // backslash stands before it; that backslash it removes. (A "#" without
    // one cuts the value off: it then differs from what was meant.)
    const int hash = result.indexOf(QLatin1Char('#'));
    if (hash > 0 && result.at(hash - 1) == QLatin1Char('\\'))
        result.remove(hash - 1, 1);
    return result;
}
