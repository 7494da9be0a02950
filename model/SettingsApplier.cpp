#include "model/SettingsApplier.h"

#include "model/PrintQueues.h"
#include "model/PrinterOptionSet.h"
#include "model/QueueUserDefaults.h"
#include "model/UserSettings.h"
#include "model/kOption.h"

#include <QStringList>

QHash<QString, QString> SettingsApplier::latestValues(const QMultiHash<QString, QString>& settings)
{
    // A further setting that is an option of the PPD replaces a collected
    // value of the same key: the value inserted last wins.
    QHash<QString, QString> values;
    for (const QString& key : settings.uniqueKeys())
        values.insert(key, settings.value(key));
    return values;
}

QString SettingsApplier::pageSize(const QMultiHash<QString, QString>& settings)
{
    return settings.value(QStringLiteral("PageSize"));
}

SettingsApplier::Result SettingsApplier::apply(const PrinterOptionSet& set,
                                               const QMultiHash<QString, QString>& settings)
{
    const QString name = set.printerName();
    const QHash<QString, QString> values = latestValues(settings);
    if (!UserSettings::writePrinterSettings(
            UserSettings::userDirectory() + name + QStringLiteral(".cfg"), settings))
        return Result::SettingsNotSaved;

    // lpoptions takes only the options of the queue's PPD, which the option
    // set was read from. It may exit with success and still store nothing,
    // so the defaults are read back.
    QStringList ppdKeywords;
    for (const kOption* option : set.allOptions()) {
        if (option->isFromPpd())
            ppdKeywords.append(option->keyword());
    }
    ppdKeywords.sort();
    if (!PrintQueues::setQueueDefaults(name, ppdKeywords, values))
        return Result::DefaultsNotApplied;
    QHash<QString, QString> expected;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const kOption* option = set.option(it.key());
        if (option && option->isFromPpd())
            expected.insert(it.key(), it.value());
    }
    if (!QueueUserDefaults::mismatches(expected, QueueUserDefaults::read(name)).isEmpty())
        return Result::DefaultsNotApplied;
    return Result::Applied;
}
