/*
 * Adds the panel's own two-choice switches to a printer option set, each one only when the PPD
 * shows the feature behind it, and writes constraints between those switches and the PPD's
 * options. Each group checks the PPD with hasPpdOption or hasPpdAttribute, creates its switches
 * with addSwitch, then calls addConstraint on the set. The fold, punch and staple switches take
 * over constraints that the set already holds for the matching PPD choices. Those constraints are
 * read from the set's options, so they are copied only when the set holds those options. Four
 * groups take the PPD, which may be null; the Gatewell group needs none.
 */
#include "model/SyntheticOptions.h"

#include "model/ChoiceMeaning.h"
#include "model/PrinterOptionSet.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The choice keywords, and texts, of every switch that addSwitch makes; also the two
// SupportsPrivatePrint values that addJobOptions tells apart.
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// False on a null PPD, so without a PPD no PPD-gated switch is added.
bool hasPpdOption(ppd_file_t* ppd, const char* keyword)
{
    return ppd && ppdFindOption(ppd, keyword) != nullptr;
}

bool hasPpdAttribute(ppd_file_t* ppd, const char* name)
{
    return ppd && ppdFindAttr(ppd, name, nullptr) != nullptr;
}

} // namespace

// Choices are added False first, then True, each with its keyword as its text, so these exact
// keywords are what every constraint below names.
void SyntheticOptions::addSwitch(PrinterOptionSet* set, const QString& keyword, const QString& text)
{
    auto* option = new kOption(keyword, text);
    option->addChoice(kFalse, kFalse);
    option->addChoice(kTrue, kTrue);
    set->insertOption(option);
}

// Example: if the option's non-off choices are a and b, a conflicts with X=1 and Y=2, and b
// conflicts only with X=1, the switch gets a single constraint, True against X=1. The conflicts
// come from the set's option, so nothing is copied when the set lacks it.
void SyntheticOptions::copySharedConflicts(PrinterOptionSet* set, const QString& ppdKeyword,
                                           const QString& keyword)
{
    const kOption* option = set->option(ppdKeyword);
    if (!option)
        return;
    QList<OptionChoice*> choices;
    // Every choice but the off one (None, Off, False... as the PPD keys it).
    for (OptionChoice* choice : option->choices()) {
        if (!ChoiceMeaning::isOff(choice))
            choices.append(choice);
    }
    // An option whose choices are all off choices gives its switch no constraint.
    if (choices.isEmpty())
        return;
    // The conflicts of the first choice that every other choice has as well.
    for (const OptionChoicePair& pair : choices.first()->conflicts()) {
        bool shared = true;
        // Stops at the first choice that lacks the pair; a single non-off choice passes on all of
        // its conflicts.
        for (int i = 1; i < choices.size() && shared; ++i)
            shared = choices.at(i)->conflicts().contains(pair);
        if (shared)
            set->addConstraint(keyword, kTrue, pair.option->keyword(), pair.choice->keyword());
    }
}

void SyntheticOptions::addFinishingOptions(ppd_file_t* ppd, PrinterOptionSet* set)
{
    if (hasPpdOption(ppd, "FldA")) {
        // Option24 in the PPD gates the Z-fold and engineering-fold switches, their copied
        // conflicts and their exclusions.
        const bool foldUnit = hasPpdOption(ppd, "Option24");
        addSwitch(set, QStringLiteral("cBiFld"), QStringLiteral("Bi-fold Mode"));
        addSwitch(set, QStringLiteral("cTriFld"), QStringLiteral("Tri-fold Mode"));
        if (foldUnit) {
            addSwitch(set, QStringLiteral("cTriFldZ"), QStringLiteral("Z-fold Mode"));
            addSwitch(set, QStringLiteral("cEngrFld"), QStringLiteral("Engineering-fold Mode"));
        }

        // The PPD's own constraints of each fold choice apply to its switch.
        struct FoldRow
        {
            const char* choice;
            const char* keyword;
            bool needsFoldUnit;
        };
        // Maps each FldA choice keyword to its switch. Rows that need Option24 are skipped without
        // it, because their switches were never added.
        static const FoldRow rows[] = {{"Bifold", "cBiFld", false},
                                       {"Trifold", "cTriFld", false},
                                       {"Zfold", "cTriFldZ", true},
                                       {"EngrFold", "cEngrFld", true}};
        const kOption* fold = set->option(QStringLiteral("FldA"));
        for (const FoldRow& row : rows) {
            // FldA may be in the PPD but not in the set; the switches then exist with no copied
            // conflicts.
            if (!fold || (row.needsFoldUnit && !foldUnit))
                continue;
            const OptionChoice* choice = fold->choiceByKeyword(QLatin1String(row.choice));
            if (!choice)
                continue;
            for (const OptionChoicePair& pair : choice->conflicts()) {
                set->addConstraint(QLatin1String(row.keyword), kTrue, pair.option->keyword(),
                                   pair.choice->keyword());
            }
        }

        // The fold modes exclude each other.
        QStringList modes{QStringLiteral("cBiFld"), QStringLiteral("cTriFld")};
        if (foldUnit)
            modes << QStringLiteral("cTriFldZ") << QStringLiteral("cEngrFld");
        // With four modes this adds six pairs, each mode's True against every later mode's True;
        // without Option24 only the two basic modes exclude each other.
        if (foldUnit) {
            for (int i = 0; i < modes.size(); ++i) {
                for (int j = i + 1; j < modes.size(); ++j)
                    set->addConstraint(modes.at(i), kTrue, modes.at(j), kTrue);
            }
        } else {
            set->addConstraint(QStringLiteral("cTriFld"), kTrue, QStringLiteral("cBiFld"), kTrue);
        }
    }

    // Both the PPD and the set must hold Pnch, because copySharedConflicts reads the set's option.
    if (hasPpdOption(ppd, "Pnch") && set->option(QStringLiteral("Pnch"))) {
        addSwitch(set, QStringLiteral("cHole"), QStringLiteral("Punch Mode"));
        copySharedConflicts(set, QStringLiteral("Pnch"), QStringLiteral("cHole"));
    }

    if (hasPpdOption(ppd, "Stpl") && set->option(QStringLiteral("Stpl"))) {
        addSwitch(set, QStringLiteral("cStpl"), QStringLiteral("Staple Mode"));
        copySharedConflicts(set, QStringLiteral("Stpl"), QStringLiteral("cStpl"));
    }
}

void SyntheticOptions::addPublishingOptions(ppd_file_t* ppd, PrinterOptionSet* set)
{
    // All twelve switches and their constraints depend on CvrM alone.
    if (!hasPpdOption(ppd, "CvrM"))
        return;

    static const char* const options[][2] = {
        {"cCovBut", "Cover mode"},
        {"cCovTRad", "Cover mode front"},
        {"cCovBRad", "Cover mode front and back"},
        {"cCovPOFO", "Cover mode front outside"},
        {"cCovPOFI", "Cover mode front inside"},
        {"cCovPOBO", "Cover mode back outside"},
        {"cCovPOBI", "Cover mode back inside"},
        {"cInsBut", "Page insert mode"},
        {"cInsPrnF", "Page insert print onto front"},
        {"cInsPrnB", "Page insert print onto back"},
        {"cIntBut", "Transparency interleaving mode"},
        {"cIntPrn", "Transparency print onto backing"},
    };
    for (const auto& option : options)
        addSwitch(set, QLatin1String(option[0]), QLatin1String(option[1]));

    // A print-onto choice needs its mode; interleaving excludes covers and
    // inserts.
    static const char* const constraints[][4] = {
        {"cCovBut", "False", "cCovPOFI", "True"},  {"cCovBut", "False", "cCovPOFO", "True"},
        {"cCovBut", "False", "cCovPOBI", "True"},  {"cCovBut", "False", "cCovPOBO", "True"},
        {"cCovBRad", "False", "cCovPOBI", "True"}, {"cCovBRad", "False", "cCovPOBO", "True"},
        {"cInsBut", "False", "cInsPrnF", "True"},  {"cInsBut", "False", "cInsPrnB", "True"},
        {"cIntBut", "False", "cIntPrn", "True"},   {"cCovBut", "True", "cIntBut", "True"},
        {"cInsBut", "True", "cIntBut", "True"},
    };
    // A mode's False against a print-onto switch's True forbids printing onto a cover or insert
    // while its mode is off; cCovBRad False also forbids the two back-cover targets. The last two
    // rows forbid the cover and insert modes together with interleaving.
    for (const auto& c : constraints) {
        set->addConstraint(QLatin1String(c[0]), QLatin1String(c[1]), QLatin1String(c[2]),
                           QLatin1String(c[3]));
    }

    // Sheets fed from an inserter cannot be printed on.
    if (!hasPpdOption(ppd, "Option28"))
        return;
    // Each row pairs a PPD option with a switch: that option's Inserter1 choice and its Inserter2
    // choice each forbid the switch's True, which makes 14 constraints. They are added only when
    // Option28 is in the PPD.
    static const char* const inserterTargets[][2] = {
        {"CvrM", "cCovPOFI"},     {"CvrM", "cCovPOFO"}, {"BackCvrM", "cCovPOBI"},
        {"BackCvrM", "cCovPOBO"}, {"Pmed", "cInsPrnF"}, {"Pmed", "cInsPrnB"},
        {"Tmed", "cIntPrn"},
    };
    for (const auto& target : inserterTargets) {
        for (const char* inserter : {"Inserter1", "Inserter2"}) {
            set->addConstraint(QLatin1String(target[0]), QLatin1String(inserter),
                               QLatin1String(target[1]), kTrue);
        }
    }
}

// Each switch is added only when the PPD holds the option or attribute that its test names.
void SyntheticOptions::addJobOptions(ppd_file_t* ppd, PrinterOptionSet* set)
{
    if (hasPpdOption(ppd, "SVCollate1"))
        addSwitch(set, QStringLiteral("cJobStore"), QStringLiteral("Job storage"));
    if (hasPpdOption(ppd, "VrManagment"))
        addSwitch(set, QStringLiteral("cJobAccount"), QStringLiteral("Job accounting"));
    if (hasPpdAttribute(ppd, "SupportsUserLogin"))
        addSwitch(set, QStringLiteral("cUserLogin"), QStringLiteral("User login"));
    if (hasPpdAttribute(ppd, "JobFinishNotice"))
        addSwitch(set, QStringLiteral("cEmail"), QStringLiteral("Email notification"));
    if (hasPpdAttribute(ppd, "SupportsCustomJobName"))
        addSwitch(set, QStringLiteral("cJobName"), QStringLiteral("Custom job name"));
    // SupportsPrivatePrint picks the switch by value. True adds cPrivatePrint, False adds none,
    // and any other value, a missing one included, adds ePrivatePrint.
    if (ppd_attr_t* attr = ppd ? ppdFindAttr(ppd, "SupportsPrivatePrint", nullptr) : nullptr) {
        const QString value = attr->value ? QString::fromUtf8(attr->value) : QString();
        if (value == kTrue)
            addSwitch(set, QStringLiteral("cPrivatePrint"), QStringLiteral("Private print"));
        else if (value != kFalse)
            addSwitch(set, QStringLiteral("ePrivatePrint"), QStringLiteral("Private print"));
    }
    if (hasPpdAttribute(ppd, "SupportsCustomBox"))
        addSwitch(set, QStringLiteral("cCustomBox"), QStringLiteral("Custom box"));

    // Job accounting and user login exclude each other.
    set->addConstraint(QStringLiteral("cJobAccount"), kTrue, QStringLiteral("cUserLogin"), kTrue);
}

void SyntheticOptions::addSuperWatermarkOption(ppd_file_t* ppd, PrinterOptionSet* set)
{
    if (hasPpdOption(ppd, "SVSuperWatermark"))
        addSwitch(set, QStringLiteral("cSuper"), QStringLiteral("Super Watermark"));
}

// These four options are added with no PPD check. Their choice keywords are Off and On with
// translated texts, unlike the False/True switches from addSwitch.
void SyntheticOptions::addGatewellOptions(PrinterOptionSet* set)
{
    static const char* const options[][2] = {{"GWLToggle", "Gatewell"},
                                             {"GWLDuplex", "Net Duplex"},
                                             {"GWLTonerlite", "Net Tonerlite"},
                                             {"GWLColorMode", "Net Color Mode"}};
    for (const auto& entry : options) {
        auto* option = new kOption(QLatin1String(entry[0]), QLatin1String(entry[1]));
        option->addChoice(QStringLiteral("Off"), QCoreApplication::translate("QObject", "Off"));
        option->addChoice(QStringLiteral("On"), QCoreApplication::translate("QObject", "On"));
        set->insertOption(option);
    }
}
