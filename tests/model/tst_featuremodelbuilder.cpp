/*
 * Tests FeatureModelBuilder, which turns a queue's PPD into a PrinterOptionSet. The set holds the
 * PPD's options plus synthetic ones: finishing, cover, job, watermark and print-management
 * switches. Each option gets a level, a default and conflict rules. Most tests open a sample queue
 * through the private scheduler with build(), which returns null when the PPD does not open.
 * conflicts() asks whether one choice lists another as a conflict, and describe() flattens a whole
 * set into sorted text so that two builds can be compared. initTestCase must succeed first,
 * because every queue lookup depends on the scheduler environment it applies.
 */
#include "model/FeatureModelBuilder.h"
#include "model/PrinterOptionSet.h"
#include "model/QueuePpd.h"
#include "tests/support/SchedulerEnvironment.h"

#include <QtTest>

#include <memory>
#include <thread>

#include <clocale>

// SOL_TEST_NEEDS_SCHEDULER: the sets are built from the sample queues'
// PPDs as the scheduler hands them out (fetchQueuePpd + ppdOpenFile).
class tst_featuremodelbuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPpdOptionIsRead();
    void defaultsAreMarked();
    void customPageSizeDefault_data();
    void customPageSizeDefault();
    void subgroupOptionsAreNotRead();
    void filterFlags_data();
    void filterFlags();
    void conflictingDefaultsConstrainEachOther();
    void foldModes_data();
    void foldModes();
    void foldConflictsAreCopied();
    void punchAndStapleShareOnlyCommonConflicts();
    void punchWithoutPunchChoices();
    void coverOptions_data();
    void coverOptions();
    void jobOptions_data();
    void jobOptions();
    void superWatermark();
    void printManagementAlwaysPresent_data();
    void printManagementAlwaysPresent();
    void syntheticOptionsHaveNoDefault();
    void levelsAndLaterSourcesSeeTheSyntheticOptions();
    void buildingTwiceGivesEqualSets_data();
    void buildingTwiceGivesEqualSets();
    void missingQueueBuildsNothing();
    void textsAreLocalised();

private:
    static std::unique_ptr<PrinterOptionSet> build(const QString& queue);
    static bool conflicts(const PrinterOptionSet& set, const QString& keyword,
                          const QString& choice, const QString& otherKeyword,
                          const QString& otherChoice);
    static QString describe(const PrinterOptionSet& set);
};

void tst_featuremodelbuilder::initTestCase()
{
    // Every later test looks queues up through this environment, so the whole run stops here if it
    // cannot be applied.
    QVERIFY2(SchedulerEnvironment::apply(), "no private scheduler: run this test through ctest");
}

std::unique_ptr<PrinterOptionSet> tst_featuremodelbuilder::build(const QString& queue)
{
    // A queue unknown to the scheduler, or one without a PPD, leaves the QueuePpd closed, and
    // build then returns null.
    const QueuePpd ppd(queue);
    if (!ppd.isOpen())
        return nullptr;
    auto set = std::make_unique<PrinterOptionSet>();
    FeatureModelBuilder::buildOptionSet(ppd.ppd(), set.get());
    // The name is set after the options are built, on the finished set.
    set->setPrinterName(queue);
    return set;
}

bool tst_featuremodelbuilder::conflicts(const PrinterOptionSet& set, const QString& keyword,
                                        const QString& choice, const QString& otherKeyword,
                                        const QString& otherChoice)
{
    // Returns false when either option or either choice is missing. A check that a conflict is
    // absent therefore also passes when the option itself does not exist.
    const kOption* option = set.option(keyword);
    const kOption* other = set.option(otherKeyword);
    if (!option || !other || !option->choiceByKeyword(choice) ||
        !other->choiceByKeyword(otherChoice))
        return false;
    // OptionChoicePair holds non-const pointers, hence the cast. The lookup matches only this
    // exact option-and-choice pair in the first choice's conflict list.
    const OptionChoicePair pair{const_cast<kOption*>(other), other->choiceByKeyword(otherChoice)};
    return option->choiceByKeyword(choice)->conflicts().contains(pair);
}

static QString pairText(const OptionChoicePair& pair)
{
    // Gives "keyword:choice", for example "Duplex:DuplexTumble".
    return pair.option->keyword() + QLatin1Char(':') + pair.choice->keyword();
}

static QString groupsText(const QList<ConstraintGroup>& groups)
{
    // Puts each group in parentheses with its members separated by blanks. A three-member group
    // prints as "(PageSize:A3 Duplex:DuplexTumble cTriFld:True)".
    QStringList parts;
    for (const ConstraintGroup& group : groups) {
        QStringList members;
        for (const OptionChoicePair& pair : group)
            members << pairText(pair);
        parts << QLatin1Char('(') + members.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return parts.join(QLatin1Char(' '));
}

QString tst_featuremodelbuilder::describe(const PrinterOptionSet& set)
{
    // One line per option and one per choice. Options are sorted by keyword so that the order of
    // allOptions does not matter, but each choice's conflict and group lists keep their stored
    // order. Two builds therefore compare equal only if they store those lists in the same order.
    QStringList lines;
    QList<kOption*> options = set.allOptions();
    std::sort(options.begin(), options.end(),
              [](const kOption* a, const kOption* b) { return a->keyword() < b->keyword(); });
    for (const kOption* option : options) {
        lines << QStringLiteral("%1 \"%2\" ppd=%3 level=%4 default=%5 marked=%6")
                     .arg(option->keyword(), option->text())
                     .arg(option->isFromPpd())
                     .arg(option->level())
                     .arg(option->defaultChoiceKeyword(),
                          option->markedChoice() ? option->markedChoice()->keyword() : QString());
        for (const OptionChoice* choice : option->choices()) {
            QStringList conflictList, activeList;
            for (const OptionChoicePair& pair : choice->conflicts())
                conflictList << pairText(pair);
            for (const OptionChoicePair& pair : choice->activeConflicts())
                activeList << pairText(pair);
            lines << QStringLiteral("  %1 \"%2\" conflicts=[%3] active=[%4] groups=[%5] "
                                    "activeGroups=[%6]")
                         .arg(choice->keyword(), choice->text(),
                              conflictList.join(QLatin1Char(' ')),
                              activeList.join(QLatin1Char(' ')),
                              groupsText(choice->conditionGroups()),
                              groupsText(choice->activeConditionGroups()));
        }
    }
    // QHash iteration order is unspecified and can differ between two hashes with the same
    // contents, so the defaults are sorted before joining.
    QStringList defaults;
    const QHash<QString, QString> ppdDefaults = set.ppdDefaults();
    for (auto it = ppdDefaults.cbegin(); it != ppdDefaults.cend(); ++it)
        defaults << it.key() + QLatin1Char('=') + it.value();
    defaults.sort();
    // The last line records the model name and both filter flags, so a difference in those also
    // shows up in the text.
    lines << defaults.join(QLatin1Char(' '))
          << QStringLiteral("model=%1 raster/pdf=%2 spsl=%3")
                 .arg(set.modelName())
                 .arg(set.usesRasterOrPdfFilter())
                 .arg(set.usesSpslFilter());
    return lines.join(QLatin1Char('\n'));
}

void tst_featuremodelbuilder::everyPpdOptionIsRead()
{
    const QueuePpd ppd(QStringLiteral("Velora_C6020"));
    QVERIFY(ppd.isOpen());
    PrinterOptionSet set;
    // Builds straight into a local set rather than through build(), so no printer name is set
    // here.
    FeatureModelBuilder::buildOptionSet(ppd.ppd(), &set);
    int ppdOptions = 0;
    for (const kOption* option : set.allOptions())
        ppdOptions += option->isFromPpd() ? 1 : 0;
    // Counts only the options listed directly in the top-level groups, which matches
    // subgroupOptionsAreNotRead.
    int expected = 0;
    for (int g = 0; g < ppd.ppd()->num_groups; ++g)
        expected += ppd.ppd()->groups[g].num_options;
    QCOMPARE(ppdOptions, expected);
    QCOMPARE(set.modelName(), QStringLiteral("Solvane Velora C6020 MFP"));

    const kOption* duplex = set.option(QStringLiteral("Duplex"));
    QVERIFY(duplex && duplex->isFromPpd());
    QCOMPARE(duplex->text(), QStringLiteral("Duplex"));
    QCOMPARE(duplex->choiceCount(), 3);
    QCOMPARE(duplex->choices().at(1)->keyword(), QStringLiteral("DuplexNoTumble"));
    QCOMPARE(duplex->choices().at(1)->text(), QStringLiteral("Long edge"));
    // libcups adds the "Custom" choice of a PPD with a custom page size.
    QVERIFY(set.option(QStringLiteral("PageSize"))->hasChoice(QStringLiteral("Custom")));
}

// Every PPD option must have a default, be marked with that default, and have the default's
// keyword recorded in ppdDefaults.
void tst_featuremodelbuilder::defaultsAreMarked()
{
    const auto set = build(QStringLiteral("Velora_C6020"));
    QVERIFY(set);
    for (const kOption* option : set->allOptions()) {
        if (!option->isFromPpd())
            continue;
        QVERIFY2(option->defaultChoice(), qPrintable(option->keyword()));
        QCOMPARE(option->markedChoice(), option->defaultChoice());
        QCOMPARE(set->ppdDefaults().value(option->keyword()), option->defaultChoice()->keyword());
    }
    QCOMPARE(set->ppdDefaults().value(QStringLiteral("PageSize")), QStringLiteral("A4"));
    QCOMPARE(set->ppdDefaults().value(QStringLiteral("Tnlt")), QStringLiteral("Off"));
}

void tst_featuremodelbuilder::customPageSizeDefault_data()
{
    QTest::addColumn<QString>("queue");
    // The expected column names the default that both PageSize and PageRegion end up with.
    QTest::addColumn<QString>("expected"); // empty: no default
    QTest::newRow("custom default with Letter") << "Test_EdgeLetter"
                                                << "Letter";
    QTest::newRow("custom default without Letter") << "Test_EdgeA4"
                                                   << "";
}

void tst_featuremodelbuilder::customPageSizeDefault()
{
    QFETCH(QString, queue);
    QFETCH(QString, expected);
    const auto set = build(queue);
    QVERIFY(set);
    for (const QString& keyword : {QStringLiteral("PageSize"), QStringLiteral("PageRegion")}) {
        const kOption* option = set->option(keyword);
        QVERIFY(option);
        if (expected.isEmpty()) {
            QVERIFY(!option->defaultChoice());
            QVERIFY(!option->markedChoice());
            QVERIFY(!set->ppdDefaults().contains(keyword));
            // With no default choice, defaultChoiceKeyword reports the option keyword followed by
            // NULL, for example "PageSizeNULL".
            QCOMPARE(option->defaultChoiceKeyword(), keyword + QStringLiteral("NULL"));
        } else {
            QCOMPARE(option->defaultChoiceKeyword(), expected);
            // When a default is found it is also the marked choice and the value in ppdDefaults.
            QCOMPARE(option->markedChoice()->keyword(), expected);
            QCOMPARE(set->ppdDefaults().value(keyword), expected);
        }
    }
}

void tst_featuremodelbuilder::subgroupOptionsAreNotRead()
{
    // libcups files the options of *OpenSubGroup sections under their group,
    // so a hand-made record shows the rule: a group's subgroups are skipped.
    ppd_choice_t choices[2] = {};
    qstrcpy(choices[0].choice, "A");
    qstrcpy(choices[0].text, "Choice A");
    qstrcpy(choices[1].choice, "B");
    qstrcpy(choices[1].text, "Choice B");
    ppd_option_t options[2] = {};
    qstrcpy(options[0].keyword, "Direct");
    qstrcpy(options[0].text, "Direct option");
    qstrcpy(options[0].defchoice, "B");
    options[0].num_choices = 2;
    options[0].choices = choices;
    // The copy shares the same two-choice array and default B, so the two options differ only in
    // their keyword.
    options[1] = options[0];
    qstrcpy(options[1].keyword, "SubOnly");
    ppd_group_t subgroup = {};
    qstrcpy(subgroup.name, "Extra");
    subgroup.num_options = 1;
    subgroup.options = &options[1];
    ppd_group_t group = {};
    qstrcpy(group.name, "General");
    group.num_options = 1;
    group.options = &options[0];
    group.num_subgroups = 1;
    group.subgroups = &subgroup;
    ppd_file_t ppd = {};
    ppd.num_groups = 1;
    ppd.groups = &group;

    PrinterOptionSet set;
    // readPpdOptions adds no synthetic options. That is why the set must hold exactly one option:
    // the top-level one, not the one in the subgroup.
    FeatureModelBuilder::readPpdOptions(&ppd, &set);
    QCOMPARE(set.allOptions().size(), 1);
    const kOption* direct = set.option(QStringLiteral("Direct"));
    QVERIFY(direct && direct->isFromPpd());
    QCOMPARE(direct->text(), QStringLiteral("Direct option"));
    QCOMPARE(direct->defaultChoiceKeyword(), QStringLiteral("B"));
    QCOMPARE(direct->choices().at(0)->text(), QStringLiteral("Choice A"));
    QVERIFY(!set.option(QStringLiteral("SubOnly")));
}

void tst_featuremodelbuilder::filterFlags_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("rasterOrPdf");
    QTest::addColumn<bool>("spsl");
    QTest::newRow("PostScript filter lines only") << "Velora_C6020" << false << false;
    QTest::newRow("SPSL filter") << "Velora_M2010" << false << true;
    QTest::newRow("raster filter") << "Brio_C3" << true << false;
    // The row name says this queue's PPD has no maker. It still reports the raster filter.
    QTest::newRow("raster filter, no maker") << "Test_EdgeA4" << true << false;
}

void tst_featuremodelbuilder::filterFlags()
{
    QFETCH(QString, queue);
    QFETCH(bool, rasterOrPdf);
    QFETCH(bool, spsl);
    const auto set = build(queue);
    QVERIFY(set);
    QCOMPARE(set->usesRasterOrPdfFilter(), rasterOrPdf);
    QCOMPARE(set->usesSpslFilter(), spsl);
}

void tst_featuremodelbuilder::conflictingDefaultsConstrainEachOther()
{
    // MediaType (level 3) and Duplex (level 5) defaults conflict; the
    // defaults are marked before levels exist, so both stay constrained.
    const auto set = build(QStringLiteral("Test_EdgeLetter"));
    QVERIFY(set);
    const kOption* media = set->option(QStringLiteral("MediaType"));
    const kOption* duplex = set->option(QStringLiteral("Duplex"));
    QCOMPARE(media->markedChoice()->keyword(), QStringLiteral("Transparency"));
    QCOMPARE(duplex->markedChoice()->keyword(), QStringLiteral("DuplexNoTumble"));
    QVERIFY(media->markedChoice()->isConstrained());
    QVERIFY(duplex->markedChoice()->isConstrained());
    // The ordering shows that the two marked choices are constrained by options on different
    // levels.
    QVERIFY(media->level() < duplex->level());
}

void tst_featuremodelbuilder::foldModes_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("foldUnit");
    // Option24 decides whether the Z-fold and engineering-fold switches are added. A Zfold choice
    // alone, as in Test_EdgeLetter, is not enough.
    QTest::newRow("with Option24") << "Velora_C6020" << true;
    QTest::newRow("without Option24") << "Brio_C3" << false;
    QTest::newRow("Zfold choice but no Option24") << "Test_EdgeLetter" << false;
}

void tst_featuremodelbuilder::foldModes()
{
    QFETCH(QString, queue);
    QFETCH(bool, foldUnit);
    const auto set = build(queue);
    QVERIFY(set);
    QVERIFY(set->option(QStringLiteral("cBiFld")));
    QVERIFY(set->option(QStringLiteral("cTriFld")));
    QCOMPARE(set->option(QStringLiteral("cTriFldZ")) != nullptr, foldUnit);
    QCOMPARE(set->option(QStringLiteral("cEngrFld")) != nullptr, foldUnit);
    // The bi-fold and tri-fold switches are always present and exclude each other in both
    // directions.
    QVERIFY(conflicts(*set, "cTriFld", "True", "cBiFld", "True"));
    QVERIFY(conflicts(*set, "cBiFld", "True", "cTriFld", "True"));
    // With the fold unit, each of the four mode switches conflicts with each of the other three
    // but not with itself. That makes 16 checks, of which 12 expect a conflict.
    if (foldUnit) {
        const QStringList modes{"cBiFld", "cTriFld", "cTriFldZ", "cEngrFld"};
        for (const QString& a : modes) {
            for (const QString& b : modes)
                QCOMPARE(conflicts(*set, a, "True", b, "True"), a != b);
        }
    }
    // The fold switches are synthetic, not read from the PPD.
    QVERIFY(!set->option(QStringLiteral("cBiFld"))->isFromPpd());
}

void tst_featuremodelbuilder::foldConflictsAreCopied()
{
    const auto set = build(QStringLiteral("Velora_C6020"));
    QVERIFY(set);
    // FldA Bifold / Trifold against MediaType Transparency in the PPD.
    QVERIFY(conflicts(*set, "cBiFld", "True", "MediaType", "Transparency"));
    QVERIFY(conflicts(*set, "cTriFld", "True", "MediaType", "Transparency"));
    // FldA Zfold against Option24 False.
    QVERIFY(conflicts(*set, "cTriFldZ", "True", "Option24", "False"));
    // The Z-fold switch does not take over the Bifold and Trifold rule against transparencies.
    QVERIFY(!conflicts(*set, "cTriFldZ", "True", "MediaType", "Transparency"));
}

void tst_featuremodelbuilder::punchAndStapleShareOnlyCommonConflicts()
{
    const auto set = build(QStringLiteral("Velora_C6020"));
    QVERIFY(set);
    // Every punch choice conflicts with transparencies; only 4Hole with A5.
    QVERIFY(conflicts(*set, "cHole", "True", "MediaType", "Transparency"));
    QVERIFY(!conflicts(*set, "cHole", "True", "PageSize", "A5"));
    // Only 2Hole needs the punch unit.
    QVERIFY(!conflicts(*set, "cHole", "True", "Option23", "False"));
    QVERIFY(conflicts(*set, "cStpl", "True", "MediaType", "Transparency"));
    QVERIFY(!conflicts(*set, "cStpl", "True", "PageSize", "A6"));
    // The staple switch does not take over a rule against Coll False.
    QVERIFY(!conflicts(*set, "cStpl", "True", "Coll", "False"));
}

void tst_featuremodelbuilder::punchWithoutPunchChoices()
{
    const auto set = build(QStringLiteral("Test_EdgeLetter"));
    QVERIFY(set);
    const kOption* hole = set->option(QStringLiteral("cHole"));
    QVERIFY(hole);
    // With no punch choices in the PPD, there is nothing to copy, and the punch switch's True
    // choice has no conflicts at all.
    QVERIFY(hole->choiceByKeyword(QStringLiteral("True"))->conflicts().isEmpty());
    // Staple choices Front and Rear share the duplex rule, Center does not.
    QVERIFY(!conflicts(*set, "cStpl", "True", "Duplex", "DuplexTumble"));
}

void tst_featuremodelbuilder::coverOptions_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("inserter");
    QTest::newRow("with Option28") << "Velora_C6020" << true;
    QTest::newRow("without Option28") << "Brio_C3" << false;
    // This queue has Inserter choices but no Option28, so it still gets no inserter conflicts.
    QTest::newRow("inserter choices without Option28") << "Test_EdgeLetter" << false;
}

void tst_featuremodelbuilder::coverOptions()
{
    QFETCH(QString, queue);
    QFETCH(bool, inserter);
    const auto set = build(queue);
    QVERIFY(set);
    // All twelve cover and insert switches exist on every queue in the table, whatever its
    // hardware.
    for (const char* keyword :
         {"cCovBut", "cCovTRad", "cCovBRad", "cCovPOFO", "cCovPOFI", "cCovPOBO", "cCovPOBI",
          "cInsBut", "cInsPrnF", "cInsPrnB", "cIntBut", "cIntPrn"})
        QVERIFY2(set->option(QLatin1String(keyword)), keyword);
    QVERIFY(conflicts(*set, "cCovBut", "False", "cCovPOFI", "True"));
    QVERIFY(conflicts(*set, "cCovBRad", "False", "cCovPOBO", "True"));
    QVERIFY(conflicts(*set, "cIntBut", "False", "cIntPrn", "True"));
    // Insert and interleave are mutually exclusive when both are switched on.
    QVERIFY(conflicts(*set, "cInsBut", "True", "cIntBut", "True"));
    QCOMPARE(conflicts(*set, "CvrM", "Inserter1", "cCovPOFI", "True"), inserter);
    QCOMPARE(conflicts(*set, "CvrM", "Inserter2", "cCovPOFO", "True"), inserter);
    QCOMPARE(conflicts(*set, "Tmed", "Inserter2", "cIntPrn", "True"), inserter);
    QCOMPARE(conflicts(*set, "BackCvrM", "Inserter1", "cCovPOBI", "True"), inserter);
}

void tst_featuremodelbuilder::jobOptions_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // Each row lists the job switches that the queue's PPD attributes should produce and those it
    // should not. The private-print value decides between cPrivatePrint, ePrivatePrint or neither.
    QTest::newRow("all job features, private print True")
        << "Velora_C6020" << QStringList{"cJobStore", "cJobAccount",   "cUserLogin", "cEmail",
                                         "cJobName",  "cPrivatePrint", "cCustomBox"}
        << QStringList{"ePrivatePrint"};
    QTest::newRow("private print False")
        << "Velora_M2010" << QStringList{"cEmail"}
        << QStringList{"cJobStore",     "cJobAccount",   "cUserLogin", "cJobName",
                       "cPrivatePrint", "ePrivatePrint", "cCustomBox"};
    QTest::newRow("private print other value")
        << "Brio_C3" << QStringList{"cJobStore", "cUserLogin", "ePrivatePrint"}
        << QStringList{"cPrivatePrint", "cJobAccount", "cEmail", "cCustomBox"};
    QTest::newRow("custom box with any value")
        << "Test_EdgeLetter" << QStringList{"cJobAccount", "cCustomBox"}
        << QStringList{"cPrivatePrint", "ePrivatePrint", "cJobStore", "cUserLogin"};
}

void tst_featuremodelbuilder::jobOptions()
{
    QFETCH(QString, queue);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const auto set = build(queue);
    QVERIFY(set);
    for (const QString& keyword : present)
        QVERIFY2(set->option(keyword), qPrintable(keyword));
    for (const QString& keyword : absent)
        QVERIFY2(!set->option(keyword), qPrintable(keyword));
    // In the table only the Velora_C6020 row has both switches, so only that row checks that
    // account and user login exclude each other.
    if (set->option("cJobAccount") && set->option("cUserLogin"))
        QVERIFY(conflicts(*set, "cJobAccount", "True", "cUserLogin", "True"));
}

void tst_featuremodelbuilder::superWatermark()
{
    // Only Velora_C6020 gets the super-watermark switch.
    QVERIFY(build(QStringLiteral("Velora_C6020"))->option(QStringLiteral("cSuper")));
    QVERIFY(!build(QStringLiteral("Brio_C3"))->option(QStringLiteral("cSuper")));
}

void tst_featuremodelbuilder::printManagementAlwaysPresent_data()
{
    QTest::addColumn<QString>("queue");
    for (const char* queue :
         {"Velora_C6020", "Velora_M2010", "Brio_C3", "Quillon_P400", "Test_EdgeA4"})
        QTest::newRow(queue) << queue;
}

void tst_featuremodelbuilder::printManagementAlwaysPresent()
{
    QFETCH(QString, queue);
    const auto set = build(queue);
    QVERIFY(set);
    // The four print-management switches are added for every queue, including Test_EdgeA4. Each
    // has exactly Off then On, and neither is marked.
    for (const char* keyword : {"GWLToggle", "GWLDuplex", "GWLTonerlite", "GWLColorMode"}) {
        const kOption* option = set->option(QLatin1String(keyword));
        QVERIFY2(option, keyword);
        QCOMPARE(option->choiceCount(), 2);
        QCOMPARE(option->choices().at(0)->keyword(), QStringLiteral("Off"));
        QCOMPARE(option->choices().at(0)->text(), QStringLiteral("Off"));
        QCOMPARE(option->choices().at(1)->keyword(), QStringLiteral("On"));
        QVERIFY(!option->markedChoice());
    }
    // The master toggle sits on level 0, and its Off choice rules out GWLDuplex On.
    QCOMPARE(set->option(QStringLiteral("GWLToggle"))->level(), 0);
    QVERIFY(conflicts(*set, "GWLToggle", "Off", "GWLDuplex", "On"));
}

void tst_featuremodelbuilder::syntheticOptionsHaveNoDefault()
{
    const auto set = build(QStringLiteral("Velora_C6020"));
    QVERIFY(set);
    int synthetic = 0;
    // Synthetic options behave like PPD options without a default. They have no default or marked
    // choice, their default keyword is keyword plus NULL, and they have no ppdDefaults entry.
    for (const kOption* option : set->allOptions()) {
        if (option->isFromPpd())
            continue;
        ++synthetic;
        QVERIFY(!option->defaultChoice());
        QVERIFY(!option->markedChoice());
        QCOMPARE(option->defaultChoiceKeyword(), option->keyword() + QStringLiteral("NULL"));
        QVERIFY(!set->ppdDefaults().contains(option->keyword()));
    }
    // 6 finishing, 12 cover, 7 job (one private-print variant), 1 super
    // watermark, 4 print management.
    QCOMPARE(synthetic, 6 + 12 + 7 + 1 + 4);
    const kOption* staple = set->option(QStringLiteral("cStpl"));
    // Checks one synthetic option's text and its False-then-True choice order.
    QCOMPARE(staple->text(), QStringLiteral("Staple Mode"));
    QCOMPARE(staple->choices().at(0)->keyword(), QStringLiteral("False"));
    QCOMPARE(staple->choices().at(1)->keyword(), QStringLiteral("True"));
}

void tst_featuremodelbuilder::levelsAndLaterSourcesSeeTheSyntheticOptions()
{
    const auto set = build(QStringLiteral("Velora_C6020"));
    QVERIFY(set);
    // Synthetic options get fixed levels: staple 6, cover and job store 7, super watermark 8, and
    // e-mail 99, the highest here.
    QCOMPARE(set->option(QStringLiteral("cStpl"))->level(), 6);
    QCOMPARE(set->option(QStringLiteral("cCovBut"))->level(), 7);
    QCOMPARE(set->option(QStringLiteral("cJobStore"))->level(), 7);
    QCOMPARE(set->option(QStringLiteral("cSuper"))->level(), 8);
    QCOMPARE(set->option(QStringLiteral("cEmail"))->level(), 99);

    // Fixed rules name synthetic options.
    QVERIFY(conflicts(*set, "cCovPOFI", "True", "Duplex", "None"));
    QVERIFY(conflicts(*set, "GWLToggle", "On", "cJobStore", "True"));

    // cupsUIConstraints fold and finishing words map to the synthetic
    // switches: (FldA Trifold, PageSize A3, Duplex DuplexTumble) targets the
    // tri-fold switch, ordered by level.
    const OptionChoice* triFold = set->option(QStringLiteral("cTriFld"))->choiceByKeyword("True");
    // The group lists the PPD options first, then the synthetic switch, in level order.
    QCOMPARE(groupsText(triFold->conditionGroups()),
             QStringLiteral("(PageSize:A3 Duplex:DuplexTumble cTriFld:True)"));
    const OptionChoice* hole = set->option(QStringLiteral("cHole"))->choiceByKeyword("True");
    // The constraint group for the punch switch also names the staple switch. This shows that a
    // group can join two synthetic switches.
    QVERIFY(groupsText(hole->conditionGroups())
                .contains(QLatin1String("(MediaType:Transparency cStpl:True cHole:True)")));
    // The two-option entry makes no group.
    QVERIFY(
        set->option(QStringLiteral("Fold"))->choiceByKeyword("True")->conditionGroups().isEmpty());

    // Derived rules come last and copy Coll False's conflicts to Option18
    // None: the PPD's staple rule and the fixed cover rule.
    QVERIFY(conflicts(*set, "Option18", "None", "Stpl", "Front"));
    QVERIFY(conflicts(*set, "Option18", "None", "cCovBut", "True"));
    QVERIFY(conflicts(*set, "Option18", "None", "cPrivatePrint", "True"));
    QVERIFY(conflicts(*set, "Option18", "None", "SVCollate1", "JobStorage"));
    // The PPD's Coll/SVCollate1 entry is skipped.
    QVERIFY(!conflicts(*set, "Coll", "False", "SVCollate1", "JobStorage"));
    // GWLDuplex On takes over the duplex choices' weaker conflicts.
    QVERIFY(conflicts(*set, "GWLDuplex", "On", "SVGlossmode", "True"));
    // Only the weaker conflicts move to GWLDuplex On; the transparency conflict is not taken over.
    QVERIFY(!conflicts(*set, "GWLDuplex", "On", "MediaType", "Transparency"));
}

void tst_featuremodelbuilder::buildingTwiceGivesEqualSets_data()
{
    QTest::addColumn<QString>("queue");
    // These four queues cover every sample PPD used by the other tests except Quillon_P400 and
    // Test_EdgeA4.
    for (const char* queue : {"Velora_C6020", "Velora_M2010", "Brio_C3", "Test_EdgeLetter"})
        QTest::newRow(queue) << queue;
}

void tst_featuremodelbuilder::buildingTwiceGivesEqualSets()
{
    QFETCH(QString, queue);
    const auto first = build(queue);
    const auto second = build(queue);
    QVERIFY(first && second);
    // Compares the whole description as text, so a mismatch prints both full descriptions.
    QCOMPARE(describe(*second), describe(*first));
}

void tst_featuremodelbuilder::missingQueueBuildsNothing()
{
    // buildForQueue returns null for a queue the scheduler does not know. Otherwise it returns a
    // set that the caller owns, hence the unique_ptr.
    QVERIFY(!FeatureModelBuilder::buildForQueue(QStringLiteral("No_Such_Queue")));
    std::unique_ptr<PrinterOptionSet> set(FeatureModelBuilder::buildForQueue("Velora_M2010"));
    QVERIFY(set);
    QCOMPARE(set->printerName(), QStringLiteral("Velora_M2010"));
    // Velora_M2010 offers a single colour model and no Duplex option.
    QCOMPARE(set->option(QStringLiteral("ColorModel"))->choiceCount(), 1);
    QVERIFY(!set->option(QStringLiteral("Duplex")));
}

void tst_featuremodelbuilder::textsAreLocalised()
{
    // libcups picks the language once per thread, from LC_MESSAGES or, when
    // that is "C", from the environment.
    const QByteArray savedAll = qgetenv("LC_ALL");
    // setlocale returns a pointer that a later setlocale call may overwrite, so the current value
    // is copied before it is changed.
    const QByteArray savedMessages = setlocale(LC_MESSAGES, nullptr);
    // With LC_MESSAGES set to C, libcups falls back to the environment, where LC_ALL asks for
    // French.
    setlocale(LC_MESSAGES, "C");
    qputenv("LC_ALL", "fr_FR.UTF-8");
    QString pageSize, duplex, letter;
    // A new thread is used because libcups has already picked its language on the main thread
    // during earlier tests.
    std::thread worker([&] {
        const auto set = build(QStringLiteral("Velora_C6020"));
        if (!set)
            return;
        pageSize = set->option(QStringLiteral("PageSize"))->text();
        duplex = set->option(QStringLiteral("Duplex"))->text();
        letter = set->option(QStringLiteral("PageSize"))->choiceByKeyword("Letter")->text();
    });
    // The worker must finish before both settings are restored. The restore comes before the
    // comparisons, so a failing QCOMPARE leaves no changed locale behind.
    worker.join();
    qputenv("LC_ALL", savedAll);
    setlocale(LC_MESSAGES, savedMessages.constData());
    QCOMPARE(pageSize, QStringLiteral("Format du papier"));
    QCOMPARE(duplex, QStringLiteral("Recto verso"));
    QCOMPARE(letter, QStringLiteral("Lettre US"));
}

QTEST_GUILESS_MAIN(tst_featuremodelbuilder)
#include "tst_featuremodelbuilder.moc"
