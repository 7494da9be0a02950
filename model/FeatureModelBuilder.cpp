/*
 * Builds a PrinterOptionSet from a queue's PPD. buildForQueue() checks that the destination
 * exists, opens its PPD through QueuePpd, and passes it to buildOptionSet(). buildOptionSet()
 * localizes the PPD, reads its facts and options, and imports its constraints. It then marks
 * defaults and adds the synthetic options. Last it adds the built-in constraints, assigns levels,
 * imports constraint groups and adds derived constraints, in that fixed order.
 */
#include "model/FeatureModelBuilder.h"

#include "model/CupsHandles.h"
#include "model/PrintQueues.h"
#include "model/PrinterOptionSet.h"
#include "model/QueuePpd.h"
#include "model/SyntheticOptions.h"

void FeatureModelBuilder::buildOptionSet(ppd_file_t* ppd, PrinterOptionSet* set)
{
    // Localizing first means the option and choice texts read below are already in the user's
    // language.
    ppdLocalize(ppd);
    readPpdFacts(ppd, set);
    readPpdOptions(ppd, set);
    set->importPpdConstraints(ppd);
    // Levels are still 99 here, so conflicting defaults constrain each other.
    markDefaults(set);

    SyntheticOptions::addFinishingOptions(ppd, set);
    SyntheticOptions::addPublishingOptions(ppd, set);
    SyntheticOptions::addJobOptions(ppd, set);
    SyntheticOptions::addSuperWatermarkOption(ppd, set);
    SyntheticOptions::addGatewellOptions(set);

    set->addBuiltInConstraints();
    set->assignLevels();
    set->importConstraintGroups(ppd);
    set->addDerivedConstraints();

    // A last pass over the filter lines, once the model is complete, sets the flag for one
    // specific filter.
    for (const QString& line : PrintQueues::filterLines(ppd)) {
        if (line.contains(QLatin1String("solfilter_spsl_H")))
            set->setUsesSpslFilter(true);
    }
}

PrinterOptionSet* FeatureModelBuilder::buildForQueue(const QString& queueName)
{
    // The temporary DestsOwner is freed at once, since only its existence matters. An unknown
    // queue therefore returns before any PPD is fetched.
    if (!DestsOwner::named(queueName.toUtf8().constData()))
        return nullptr;

    const QueuePpd ppd(queueName);
    if (!ppd.isOpen())
        return nullptr;
    auto* set = new PrinterOptionSet;
    buildOptionSet(ppd.ppd(), set);
    set->setPrinterName(queueName);
    return set;
}

void FeatureModelBuilder::readPpdFacts(ppd_file_t* ppd, PrinterOptionSet* set)
{
    for (const QString& line : PrintQueues::filterLines(ppd)) {
        // This is a substring match: a filter line that mentions "ras" or "pdf" anywhere sets the
        // flag.
        if (line.contains(QLatin1String("ras")) || line.contains(QLatin1String("pdf")))
            set->setUsesRasterOrPdfFilter(true);
    }
    set->setModelName(QString::fromUtf8(ppd->modelname));
}

void FeatureModelBuilder::readPpdOptions(ppd_file_t* ppd, PrinterOptionSet* set)
{
    // Only the options directly in a group; subgroups are not read.
    for (int g = 0; g < ppd->num_groups; ++g) {
        const ppd_group_t& group = ppd->groups[g];
        for (int o = 0; o < group.num_options; ++o) {
            const ppd_option_t& ppdOption = group.options[o];
            const QString keyword = QString::fromUtf8(ppdOption.keyword);
            auto* option = new kOption(keyword, QString::fromUtf8(ppdOption.text));
            for (int c = 0; c < ppdOption.num_choices; ++c) {
                option->addChoice(QString::fromUtf8(ppdOption.choices[c].choice),
                                  QString::fromUtf8(ppdOption.choices[c].text));
            }

            QString defaultKeyword = QString::fromUtf8(ppdOption.defchoice);
            // A custom page-size default has no fixed choice to mark, so Letter is used instead. A
            // PPD without a Letter choice leaves that option with no default.
            if ((keyword.contains(QLatin1String("PageSize")) ||
                 keyword.contains(QLatin1String("PageRegion"))) &&
                defaultKeyword.contains(QLatin1String("Custom"), Qt::CaseInsensitive))
                defaultKeyword = QStringLiteral("Letter");
            // A default that names no existing choice is ignored. Neither the option's default nor
            // the set's PPD default is recorded.
            if (OptionChoice* choice = option->choiceByKeyword(defaultKeyword)) {
                option->setDefaultChoice(choice);
                set->setPpdDefault(keyword, defaultKeyword);
            }

            option->setFromPpd(true);
            set->insertOption(option);
        }
    }
}

void FeatureModelBuilder::markDefaults(PrinterOptionSet* set)
{
    // Options without a default are left with nothing marked.
    for (kOption* option : set->allOptions()) {
        if (option->defaultChoice())
            option->markChoice(option->defaultChoice());
    }
}
