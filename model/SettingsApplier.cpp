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

namespace {

// The option keywords of the queue's PPD, which the option set was read
// from, sorted: lpoptions takes only these.
QStringList ppdKeywords(const PrinterOptionSet& set)
{
    QStringList keywords;
    for (const kOption* option : set.allOptions()) {
        if (option->isFromPpd())
            keywords.append(option->keyword());
    }
    keywords.sort();
    return keywords;
}

} // namespace

QList<QPair<QString, QString>>
SettingsApplier::ppdOptionValues(const PrinterOptionSet& set,
                                 const QMultiHash<QString, QString>& settings)
{
    // The pairs PrintQueues::lpoptionsArguments() makes "-o" parts of.
    const QHash<QString, QString> values = latestValues(settings);
    QList<QPair<QString, QString>> pairs;
    for (const QString& keyword : ppdKeywords(set)) {
        const QString value = values.value(keyword);
        if (!value.isEmpty())
            pairs.append({keyword, value});
    }
    return pairs;
}

SettingsApplier::Result SettingsApplier::apply(const PrinterOptionSet& set,
                                               const QMultiHash<QString, QString>& settings)
{
    const QString name = set.printerName();
    const QHash<QString, QString> values = latestValues(settings);
    if (!UserSettings::writePrinterSettings(
            UserSettings::userDirectory() + name + QStringLiteral(".cfg"), settings))
        return Result::SettingsNotSaved;

    // lpoptions may exit with success and still store nothing, so the
    // defaults are read back.
    if (!PrintQueues::setQueueDefaults(name, ppdKeywords(set), values))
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
