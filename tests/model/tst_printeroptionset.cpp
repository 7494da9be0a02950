/*
 * Tests of PrinterOptionSet, covering storage and replacement of kOption records, the program-wide
 * current set, and levels assigned by keyword. They also cover each source of constraints:
 * explicit pairs, condition groups, PPD UIConstraints and cupsUIConstraints fixtures, built-in
 * rules and derived rules. Helpers in the anonymous namespace build records (addOption, or
 * loadGroup and loadPpd for a whole PPD with synthetic finishing switches, levels and default
 * marks). Other helpers flatten the result into sorted strings (conflictNetwork, groupList) so a
 * whole network compares in one QCOMPARE. Where the outcome depends on levels, the tests call
 * assignLevels before adding rules.
 */
#include "model/CupsHandles.h"
#include "model/PrinterOptionSet.h"
#include "tests/support/TestPaths.h"

#include <QSet>
#include <QtTest>

#include <memory>

// The option set: levels, the constraint sources and the program-wide set.
class tst_printeroptionset : public QObject
{
    Q_OBJECT

private slots:
    void installedOptionsOrder();
    void insertReplacesAndForgets();
    void currentOptionSet();
    void markOptionChoice();
    void levels_data();
    void levels();
    void addConstraint_data();
    void addConstraint();
    void groupOrder_data();
    void groupOrder();
    void groupNeedsThreeResolvedPairs_data();
    void groupNeedsThreeResolvedPairs();
    void ppdConstraints();
    void ppdConstraintGroups();
    void ppdConstraintGroupsAct();
    void fixedGroups_data();
    void fixedGroups();
    void syntheticKeywords_data();
    void syntheticKeywords();
    void builtInRows_data();
    void builtInRows();
    void builtInMediaTypeRule();
    void builtInRulesFollowMeaning_data();
    void builtInRulesFollowMeaning();
    void derivedFromUncollated();
    void derivedForManagedDuplex();
    void derivedForCollationAndFinisher();
    void withdrawAllConstraints();
};

namespace {

// The path is converted with QFile::encodeName for the C API of ppdOpenFile. PpdFilePtr holds the
// result, and callers check it with QVERIFY because a missing file gives null.
PpdFilePtr openFixture(const QString& name)
{
    const QByteArray path =
        QFile::encodeName(TestPaths::testData(QStringLiteral("ppd/constraints/") + name));
    return PpdFilePtr(ppdOpenFile(path.constData()));
}

// The keyword doubles as the display text, and each choice name doubles as its keyword and text.
// The record is returned so a test can adjust it, for example with setLevel.
kOption* addOption(PrinterOptionSet& set, const QString& keyword, const QStringList& choices)
{
    auto* option = new kOption(keyword, keyword);
    for (const QString& choice : choices)
        option->addChoice(choice, choice);
    set.insertOption(option);
    return option;
}

// A small stand-in for the model builder: one kOption per PPD option, then
// the feature switches that PPD rules map to, then the levels.
void loadGroup(ppd_group_t* group, PrinterOptionSet& set)
{
    // Keywords are read as UTF-8 and display texts as Latin-1. Every option is flagged as coming
    // from the PPD.
    for (int i = 0; i < group->num_options; ++i) {
        ppd_option_t* ppdOption = &group->options[i];
        auto* option = new kOption(QString::fromUtf8(ppdOption->keyword),
                                   QString::fromLatin1(ppdOption->text));
        option->setFromPpd(true);
        for (int c = 0; c < ppdOption->num_choices; ++c)
            option->addChoice(QString::fromUtf8(ppdOption->choices[c].choice),
                              QString::fromLatin1(ppdOption->choices[c].text));
        // If defchoice names no choice, choiceByKeyword yields null, and setDefaultChoice leaves
        // the default unset.
        option->setDefaultChoice(option->choiceByKeyword(QString::fromUtf8(ppdOption->defchoice)));
        set.insertOption(option);
    }
    // Subgroups are loaded recursively, so nested options end up in the same flat set.
    for (int i = 0; i < group->num_subgroups; ++i)
        loadGroup(&group->subgroups[i], set);
}

void loadPpd(ppd_file_t* ppd, PrinterOptionSet& set)
{
    for (int i = 0; i < ppd->num_groups; ++i)
        loadGroup(&ppd->groups[i], set);
    // The synthetic finishing switches are added after the PPD options so that cupsUIConstraints
    // groups can name them. Levels are assigned only once every option exists.
    for (const char* keyword : {"cStpl", "cHole", "cBiFld", "cTriFld", "cTriFldZ", "cEngrFld"})
        addOption(set, QLatin1String(keyword), {"False", "True"});
    set.assignLevels();
    // Each option marks its default. An option with no default marks null, which leaves it without
    // a mark.
    for (kOption* option : set.allOptions())
        option->markChoice(option->defaultChoice());
}

QString pairText(const OptionChoicePair& pair)
{
    return pair.option->keyword() + QLatin1Char(':') + pair.choice->keyword();
}

// Every conflict of every choice as "Option:choice>Other:choice", sorted.
QStringList conflictNetwork(const PrinterOptionSet& set)
{
    // A mutual conflict appears twice, once from each side. Sorting makes the list independent of
    // insertion order.
    QStringList result;
    for (kOption* option : set.allOptions()) {
        for (OptionChoice* choice : option->choices()) {
            for (const OptionChoicePair& conflict : choice->conflicts())
                result << pairText({option, choice}) + QLatin1Char('>') + pairText(conflict);
        }
    }
    result.sort();
    return result;
}

// Every distinct group as its members in group order, the target last.
QStringList groupList(const PrinterOptionSet& set)
{
    // Each group is registered on every member, so the QSet collapses those copies into one string
    // per group while keeping member order.
    QSet<QString> groups;
    for (kOption* option : set.allOptions()) {
        for (OptionChoice* choice : option->choices()) {
            for (const ConstraintGroup& group : choice->conditionGroups()) {
                QStringList members;
                for (const OptionChoicePair& member : group)
                    members << pairText(member);
                groups.insert(members.join(QLatin1Char(' ')));
            }
        }
    }
    QStringList result = groups.values();
    result.sort();
    return result;
}

// The result is true only if each choice lists the other. A missing option or choice gives false
// instead of a crash.
bool conflicts(const PrinterOptionSet& set, const QString& keyword1, const QString& choice1,
               const QString& keyword2, const QString& choice2)
{
    kOption* option1 = set.option(keyword1);
    kOption* option2 = set.option(keyword2);
    OptionChoice* first = option1 ? option1->choiceByKeyword(choice1) : nullptr;
    OptionChoice* second = option2 ? option2->choiceByKeyword(choice2) : nullptr;
    if (!first || !second)
        return false;
    const bool forward = first->conflicts().contains({option2, second});
    const bool backward = second->conflicts().contains({option1, first});
    return forward && backward;
}

// Nothing here is checked for null, so it is only called with names that exist.
bool constrained(const PrinterOptionSet& set, const QString& keyword, const QString& choice)
{
    return set.option(keyword)->choiceByKeyword(choice)->isConstrained();
}

} // namespace

// installedOptions lists only the "Option" keywords, not Duplex. The expected order is neither
// insertion order nor numeric order.
void tst_printeroptionset::installedOptionsOrder()
{
    PrinterOptionSet set;
    addOption(set, "Option24", {"False", "True"});
    addOption(set, "Duplex", {"None"});
    addOption(set, "Option17", {"False", "True"});
    QList<kOption*> expected{set.option("Option17"), set.option("Option24")};
    QCOMPARE(set.installedOptions(), expected);

    addOption(set, "Option01", {"False", "True"});
    addOption(set, "Option8", {"False", "True"});
    expected = {set.option("Option17"), set.option("Option8"), set.option("Option01"),
                set.option("Option24")};
    QCOMPARE(set.installedOptions(), expected);
}

void tst_printeroptionset::insertReplacesAndForgets()
{
    PrinterOptionSet set;
    kOption* a = addOption(set, "A", {"x", "x2"});
    kOption* b = addOption(set, "B", {"y"});
    kOption* c = addOption(set, "C", {"z"});
    kOption* d = addOption(set, "D", {"w"});
    set.addConstraint("A", "x", "B", "y");
    set.addConstraint("A", "x", "C", "z");
    set.addConstraintGroup({{"B", "y"}, {"C", "z"}, {"D", "w"}});
    set.markOptionChoice("B", "y");
    set.markOptionChoice("C", "z");
    set.markOptionChoice("A", "x");
    QVERIFY(a->choiceByKeyword("x")->isConstrained());
    QVERIFY(d->choiceByKeyword("w")->isConstrained());

    // Inserting the same record again keeps it.
    set.insertOption(b);
    QCOMPARE(set.option("B"), b);
    QCOMPARE(b->choiceByKeyword("y")->keyword(), QStringLiteral("y"));

    // A new B replaces the old one; nothing refers to the old choices any more.
    kOption* newB = new kOption("B", "New B");
    newB->addChoice("y", "y");
    set.insertOption(newB);
    QCOMPARE(set.option("B"), newB);
    // The replacement takes the old B's place, so the count stays at four.
    QCOMPARE(set.allOptions().size(), 4);
    OptionChoice* x = a->choiceByKeyword("x");
    // x keeps only its conflict with C. The entry for the old B:y is gone from both the full and
    // the active list.
    QCOMPARE(x->conflicts(), (QList<OptionChoicePair>{{c, c->choiceByKeyword("z")}}));
    QCOMPARE(x->activeConflicts(), (QList<OptionChoicePair>{{c, c->choiceByKeyword("z")}}));
    // The group that contained the old B:y is dropped from D:w entirely, not merely deactivated.
    QVERIFY(!d->choiceByKeyword("w")->isConstrained());
    QVERIFY(d->choiceByKeyword("w")->conditionGroups().isEmpty());
    // After fresh marks, the new B:y is still free, so no constraint carried over to the
    // replacement record.
    set.markOptionChoice("A", "x2");
    set.markOptionChoice("C", "z");
    QVERIFY(!newB->choiceByKeyword("y")->isConstrained());

    // A null record is ignored.
    set.insertOption(nullptr);
    QCOMPARE(set.allOptions().size(), 4);
}

void tst_printeroptionset::currentOptionSet()
{
    // No slot before this one sets a current set, so it starts null.
    QVERIFY(!PrinterOptionSet::currentOptionSet());
    auto* first = new PrinterOptionSet;
    first->setPrinterName("first");
    PrinterOptionSet::setCurrentOptionSet(first);
    PrinterOptionSet::setCurrentOptionSet(first); // same set: kept, not deleted
    QCOMPARE(PrinterOptionSet::currentOptionSet(), first);
    QCOMPARE(first->printerName(), QStringLiteral("first"));

    auto* second = new PrinterOptionSet;
    PrinterOptionSet::setCurrentOptionSet(second); // deletes the first
    QCOMPARE(PrinterOptionSet::currentOptionSet(), second);

    // Deleting the current set directly leaves no dangling reference.
    delete second;
    QVERIFY(!PrinterOptionSet::currentOptionSet());

    PrinterOptionSet::setCurrentOptionSet(new PrinterOptionSet);
    // Passing nullptr clears the program-wide set.
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    QVERIFY(!PrinterOptionSet::currentOptionSet());
}

void tst_printeroptionset::markOptionChoice()
{
    PrinterOptionSet set;
    kOption* duplex = addOption(set, "Duplex", {"None", "DuplexTumble"});
    set.markOptionChoice("Duplex", "DuplexTumble");
    QCOMPARE(duplex->markedChoice()->keyword(), QStringLiteral("DuplexTumble"));
    // Lookup is case-sensitive. A wrong-case choice, an empty choice and an unknown option all
    // leave the existing mark unchanged.
    set.markOptionChoice("Duplex", "duplextumble");
    set.markOptionChoice("Duplex", QString());
    set.markOptionChoice("Stpl", "None");
    QCOMPARE(duplex->markedChoice()->keyword(), QStringLiteral("DuplexTumble"));
}

void tst_printeroptionset::levels_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("level");
    // Levels are keyed by exact keyword. "option17" and "WTyp" differ from listed keywords only by
    // case and get 99, like keywords missing from the table.
    const QList<QPair<const char*, int>> rows = {
        {"Option17", 0}, {"GWLToggle", 0},      {"GWLTonerlite", 1}, {"Option01", 1},
        {"Option28", 1}, {"InputSlot", 2},      {"Wren", 2},         {"PageSize", 3},
        {"Wang", 3},     {"GWLDuplex", 4},      {"SVBooklet", 4},    {"Duplex", 5},
        {"RCM", 5},      {"cStpl", 6},          {"Stpl", 6},         {"cHole", 6},
        {"cPnch", 6},    {"Rotate", 6},         {"SVCollate1", 7},   {"cJobStore", 7},
        {"cSuper", 8},   {"cCovTRad", 8},       {"OutputBin", 9},    {"SVSuperWatermark", 9},
        {"Coll", 10},    {"cPrivatePrint", 99}, {"option17", 99},    {"Quality", 99},
        {"Wtyp", 6},     {"WTyp", 99},          {"Wclr", 3},         {"Wflg", 5}};
    for (const auto& row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first) << row.second;
}

void tst_printeroptionset::levels()
{
    QFETCH(QString, keyword);
    QFETCH(int, level);
    PrinterOptionSet set;
    kOption* option = addOption(set, keyword, {"False", "True"});
    QCOMPARE(option->level(), 99);
    set.assignLevels();
    QCOMPARE(option->level(), level);

    // setOptionLevel overrides an assigned level, and an unknown keyword changes nothing.
    set.setOptionLevel(keyword, 42);
    QCOMPARE(option->level(), 42);
    set.setOptionLevel("NoSuchOption", 1); // ignored
}

void tst_printeroptionset::addConstraint_data()
{
    QTest::addColumn<QString>("keyword1");
    QTest::addColumn<QString>("choice1");
    QTest::addColumn<QString>("keyword2");
    QTest::addColumn<QString>("choice2");
    QTest::addColumn<QStringList>("network");
    // A resolved pair is stored in both directions. The call is made twice below, and the network
    // still holds exactly these two entries, so duplicates are not added.
    const QStringList pair{"Coll:False>Duplex:DuplexTumble", "Duplex:DuplexTumble>Coll:False"};
    QTest::newRow("both exist") << "Coll"
                                << "False"
                                << "Duplex"
                                << "DuplexTumble" << pair;
    QTest::newRow("reversed") << "Duplex"
                              << "DuplexTumble"
                              << "Coll"
                              << "False" << pair;
    QTest::newRow("missing option") << "Coll"
                                    << "False"
                                    << "Stpl"
                                    << "None" << QStringList();
    QTest::newRow("missing choice") << "Coll"
                                    << "Maybe"
                                    << "Duplex"
                                    << "None" << QStringList();
    QTest::newRow("empty first choice") << "Coll"
                                        << ""
                                        << "Duplex"
                                        << "None" << QStringList();
    QTest::newRow("empty second choice") << "Coll"
                                         << "True"
                                         << "Duplex"
                                         << "" << QStringList();
    // Two choices of one option are not recorded as a conflict.
    QTest::newRow("same option") << "Duplex"
                                 << "None"
                                 << "Duplex"
                                 << "DuplexTumble" << QStringList();
}

void tst_printeroptionset::addConstraint()
{
    QFETCH(QString, keyword1);
    QFETCH(QString, choice1);
    QFETCH(QString, keyword2);
    QFETCH(QString, choice2);
    QFETCH(QStringList, network);

    PrinterOptionSet set;
    addOption(set, "Coll", {"True", "False"});
    addOption(set, "Duplex", {"None", "DuplexTumble"});
    set.addConstraint(keyword1, choice1, keyword2, choice2);
    set.addConstraint(keyword1, choice1, keyword2, choice2);
    QCOMPARE(conflictNetwork(set), network);
}

void tst_printeroptionset::groupOrder_data()
{
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QString>("expected");
    // Options A, B and C at the given levels, named in that order by the rule.
    QTest::newRow("5,2,5") << QList<int>{5, 2, 5} << "B:b A:a C:c";
    QTest::newRow("equal levels") << QList<int>{6, 6, 6} << "A:a B:b C:c";
    QTest::newRow("descending") << QList<int>{9, 4, 1} << "C:c B:b A:a";
    QTest::newRow("two equal stronger") << QList<int>{3, 7, 3} << "A:a C:c B:b";
    QTest::newRow("strong target first named") << QList<int>{8, 1, 1} << "B:b C:c A:a";
}

void tst_printeroptionset::groupOrder()
{
    QFETCH(QList<int>, levels);
    QFETCH(QString, expected);

    PrinterOptionSet set;
    const QStringList names{"A", "B", "C"};
    for (int i = 0; i < 3; ++i)
        addOption(set, names[i], {names[i].toLower(), "other"})->setLevel(levels[i]);
    set.addConstraintGroup({{"A", "a"}, {"B", "b"}, {"C", "c"}});

    QCOMPARE(groupList(set), QStringList{expected});
    // The group is registered on each named choice and on no other choice of the same option.
    for (const QString& name : names) {
        const OptionChoice* choice = set.option(name)->choiceByKeyword(name.toLower());
        QCOMPARE(choice->conditionGroups().size(), 1);
        QVERIFY(set.option(name)->choiceByKeyword("other")->conditionGroups().isEmpty());
    }
}

void tst_printeroptionset::groupNeedsThreeResolvedPairs_data()
{
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<bool>("created");
    // A group is created only from exactly three pairs that all resolve. Four resolved pairs are
    // rejected too.
    QTest::newRow("three") << QStringList{"A:a", "B:b", "C:c"} << true;
    QTest::newRow("two") << QStringList{"A:a", "B:b"} << false;
    QTest::newRow("four") << QStringList{"A:a", "B:b", "C:c", "D:d"} << false;
    QTest::newRow("missing choice") << QStringList{"A:a", "B:x", "C:c"} << false;
    QTest::newRow("empty choice") << QStringList{"A:a", "B:", "C:c"} << false;
    QTest::newRow("missing option") << QStringList{"A:a", "E:e", "C:c"} << false;
    QTest::newRow("missing option after four") << QStringList{"A:a", "B:b", "C:c", "E:e"} << false;
    QTest::newRow("none") << QStringList() << false;
}

void tst_printeroptionset::groupNeedsThreeResolvedPairs()
{
    QFETCH(QStringList, pairs);
    QFETCH(bool, created);

    PrinterOptionSet set;
    for (const QString& name : QStringList{"A", "B", "C", "D"})
        addOption(set, name, {name.toLower()});
    QList<PrinterOptionSet::KeywordChoice> rule;
    // section(':', 1) takes everything after the first colon, so "B:" yields an empty choice
    // keyword.
    for (const QString& pair : pairs)
        rule.append({pair.section(':', 0, 0), pair.section(':', 1)});
    set.addConstraintGroup(rule);
    QCOMPARE(groupList(set).size(), created ? 1 : 0);
}

void tst_printeroptionset::ppdConstraints()
{
    PpdFilePtr ppd = openFixture("uiconstraints.ppd");
    QVERIFY(ppd);
    // Nine UIConstraints entries in this fixture are expected to yield just two mutual pairs.
    QCOMPARE(ppd->num_consts, 9);
    PrinterOptionSet set;
    loadPpd(ppd.get(), set);
    set.importPpdConstraints(ppd.get());

    const QStringList expected{
        "Coll:False>Duplex:DuplexTumble", "Duplex:DuplexNoTumble>MediaType:Labels",
        "Duplex:DuplexTumble>Coll:False", "MediaType:Labels>Duplex:DuplexNoTumble"};
    QCOMPARE(conflictNetwork(set), expected);

    // A null PPD leaves the network unchanged.
    set.importPpdConstraints(nullptr); // no PPD, nothing to do
    QCOMPARE(conflictNetwork(set), expected);
}

void tst_printeroptionset::ppdConstraintGroups()
{
    PpdFilePtr ppd = openFixture("cupsuiconstraints.ppd");
    QVERIFY(ppd);
    int attributes = 0;
    for (ppd_attr_t* attr = ppdFindAttr(ppd.get(), "cupsUIConstraints", nullptr); attr;
         attr = ppdFindNextAttr(ppd.get(), "cupsUIConstraints", nullptr))
        ++attributes;
    // Eleven cupsUIConstraints attributes are expected to yield five groups, each listed in level
    // order with its target last.
    QCOMPARE(attributes, 11);

    PrinterOptionSet set;
    loadPpd(ppd.get(), set);
    // Several expected groups name synthetic switches such as cStpl, which exist only because
    // loadPpd added them.
    set.importConstraintGroups(ppd.get());

    const QStringList expected{
        "ColorModel:CMYK Duplex:None Sep:True",
        "ColorModel:Gray Duplex:DuplexTumble Resolution:1200dpi",
        "Duplex:DuplexNoTumble cTriFldZ:True cEngrFld:True",
        "Option22:True cHole:True cBiFld:True",
        "Sep:True cTriFld:True cStpl:True",
    };
    QCOMPARE(groupList(set), expected);
}

void tst_printeroptionset::ppdConstraintGroupsAct()
{
    PpdFilePtr ppd = openFixture("cupsuiconstraints.ppd");
    QVERIFY(ppd);
    PrinterOptionSet set;
    loadPpd(ppd.get(), set);
    set.importConstraintGroups(ppd.get());

    // This exercises the group ColorModel:Gray, Duplex:DuplexTumble, Resolution:1200dpi. One
    // condition alone leaves the target free.
    set.markOptionChoice("Duplex", "DuplexTumble");
    QVERIFY(!constrained(set, "Resolution", "1200dpi"));
    set.markOptionChoice("ColorModel", "Gray");
    QVERIFY(constrained(set, "Resolution", "1200dpi"));
    // Condition choices are not constrained by the group they belong to.
    QVERIFY(!constrained(set, "Duplex", "DuplexTumble"));
    set.markOptionChoice("Duplex", "None");
    QVERIFY(!constrained(set, "Resolution", "1200dpi"));

    // Marking both conditions of the cTriFld/Sep group forbids stapling, the group's last member.
    set.markOptionChoice("cTriFld", "True");
    set.markOptionChoice("Sep", "True");
    QVERIFY(constrained(set, "cStpl", "True"));
}

void tst_printeroptionset::fixedGroups_data()
{
    QTest::addColumn<QString>("booklet");
    QTest::addColumn<QString>("option22");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<bool>("stapleForbidden");
    QTest::newRow("left, no booklet stapler") << "Left"
                                              << "False"
                                              << "Letter" << true;
    QTest::newRow("right, no booklet stapler") << "Right"
                                               << "False"
                                               << "A4" << true;
    QTest::newRow("left, booklet stapler") << "Left"
                                           << "True"
                                           << "Letter" << false;
    QTest::newRow("off, Statement") << "None"
                                    << "True"
                                    << "Statement" << true;
    QTest::newRow("off, A5") << "None"
                             << "False"
                             << "A5" << true;
    QTest::newRow("off, Letter") << "None"
                                 << "False"
                                 << "Letter" << false;
    QTest::newRow("left, A5 with stapler") << "Left"
                                           << "True"
                                           << "A5" << false;
}

void tst_printeroptionset::fixedGroups()
{
    QFETCH(QString, booklet);
    QFETCH(QString, option22);
    QFETCH(QString, pageSize);
    QFETCH(bool, stapleForbidden);

    PrinterOptionSet set;
    addOption(set, "SVBooklet", {"None", "Left", "Right"});
    addOption(set, "Option22", {"False", "True"});
    addOption(set, "PageSize", {"Letter", "A4", "A5", "Statement"});
    addOption(set, "cStpl", {"False", "True"});
    set.assignLevels();
    // Even without a PPD, four groups are installed, which the next line counts. They rely on the
    // levels assigned just above.
    set.importConstraintGroups(nullptr);
    QCOMPARE(groupList(set).size(), 4);

    // The target is marked first. The later marks on the conditions must update it.
    set.markOptionChoice("cStpl", "True");
    // Per the table, stapling is forbidden when the booklet side is Left or Right without Option22
    // True, or when the booklet is off with Statement or A5.
    set.markOptionChoice("SVBooklet", booklet);
    set.markOptionChoice("Option22", option22);
    set.markOptionChoice("PageSize", pageSize);
    QCOMPARE(constrained(set, "cStpl", "True"), stapleForbidden);
    // Only the True choice of cStpl is ever forbidden here.
    QVERIFY(!constrained(set, "cStpl", "False"));
}

void tst_printeroptionset::syntheticKeywords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("keyword");
    QTest::newRow("Bifold") << "Bifold"
                            << "cBiFld";
    QTest::newRow("Trifold") << "Trifold"
                             << "cTriFld";
    QTest::newRow("Zfold") << "Zfold"
                           << "cTriFldZ";
    QTest::newRow("EngrFold") << "EngrFold"
                              << "cEngrFld";
    QTest::newRow("Stpl") << "Stpl"
                          << "cStpl";
    QTest::newRow("Pnch") << "Pnch"
                          << "cHole";
    QTest::newRow("Fold") << "Fold"
                          << "";
    // Matching is case-sensitive, and a word without a mapping returns an empty QString.
    QTest::newRow("lower case") << "trifold"
                                << "";
}

void tst_printeroptionset::syntheticKeywords()
{
    QFETCH(QString, word);
    QFETCH(QString, keyword);
    QCOMPARE(PrinterOptionSet::syntheticKeywordFor(word), keyword);
}

void tst_printeroptionset::builtInRows_data()
{
    QTest::addColumn<QString>("keyword1");
    QTest::addColumn<QString>("choice1");
    QTest::addColumn<QString>("keyword2");
    QTest::addColumn<QString>("choice2");
    // Each row must be a mutual conflict after addBuiltInConstraints and absent before it.
    const QList<QStringList> rows = {
        {"cCovPOFI", "True", "Duplex", "None"},      {"cCovPOBO", "True", "Duplex", "None"},
        {"cInsPrnB", "True", "Duplex", "None"},      {"cCovBut", "True", "Coll", "False"},
        {"cInsBut", "True", "Coll", "False"},        {"cIntBut", "True", "Coll", "False"},
        {"cJobStore", "True", "Coll", "False"},      {"cSuper", "True", "Coll", "False"},
        {"GWLToggle", "Off", "GWLDuplex", "On"},     {"GWLToggle", "Off", "GWLTonerlite", "On"},
        {"GWLToggle", "Off", "GWLColorMode", "On"},  {"GWLDuplex", "On", "Duplex", "None"},
        {"GWLTonerlite", "On", "Tnlt", "Off"},       {"GWLColorMode", "On", "ColorModel", "CMYK"},
        {"GWLColorMode", "On", "ColorModel", "RGB"}, {"GWLToggle", "On", "cJobAccount", "True"},
        {"GWLToggle", "On", "cUserLogin", "True"},   {"GWLToggle", "On", "cJobStore", "True"},
        {"GWLToggle", "On", "cCovBut", "True"},      {"GWLToggle", "On", "cInsBut", "True"},
        {"GWLToggle", "On", "cIntBut", "True"},      {"Wren", "False", "Wflg", "True"},
        {"ColorModel", "Gray", "Wclr", "Red"},       {"ColorModel", "Gray", "Wclr", "Green"},
        {"ColorModel", "Gray", "Wclr", "Blue"}};
    for (const QStringList& row : rows)
        QTest::newRow(qPrintable(row.join(' '))) << row[0] << row[1] << row[2] << row[3];
}

// Every option any fixed rule names, with the choices the rules need plus one.
static void addRuleOptions(PrinterOptionSet& set)
{
    const QStringList onOff{"False", "True"};
    for (const char* keyword : {"cCovPOFI", "cCovPOBO", "cInsPrnB", "cCovBut", "cInsBut", "cIntBut",
                                "cJobStore", "cSuper", "cJobAccount", "cUserLogin", "Wren", "Wflg"})
        addOption(set, QLatin1String(keyword), onOff);
    for (const char* keyword : {"GWLToggle", "GWLDuplex", "GWLTonerlite", "GWLColorMode", "Tnlt"})
        addOption(set, QLatin1String(keyword), {"Off", "On"});
    addOption(set, "Duplex", {"None", "DuplexNoTumble", "DuplexTumble"});
    addOption(set, "Coll", {"True", "False"});
    addOption(set, "ColorModel", {"CMYK", "RGB", "Gray"});
    addOption(set, "Wclr", {"Black", "Red", "Green", "Blue"});
    set.assignLevels();
}

void tst_printeroptionset::builtInRows()
{
    QFETCH(QString, keyword1);
    QFETCH(QString, choice1);
    QFETCH(QString, keyword2);
    QFETCH(QString, choice2);

    PrinterOptionSet set;
    addRuleOptions(set);
    // The setup alone adds no conflict, so the assertion after the call is caused by the built-in
    // rules.
    QVERIFY(!conflicts(set, keyword1, choice1, keyword2, choice2));
    set.addBuiltInConstraints();
    QVERIFY(conflicts(set, keyword1, choice1, keyword2, choice2));
}

void tst_printeroptionset::builtInMediaTypeRule()
{
    PrinterOptionSet set;
    addRuleOptions(set);
    kOption* media = addOption(set, "MediaType", {"Plain", "Transparency", "Glossy"});
    set.assignLevels();
    set.addBuiltInConstraints();

    QVERIFY(conflicts(set, "MediaType", "Plain", "cIntBut", "True"));
    QVERIFY(conflicts(set, "MediaType", "Glossy", "cIntBut", "True"));
    // The rule singles out Plain and Glossy; Transparency stays compatible with interleaving.
    QVERIFY(!conflicts(set, "MediaType", "Transparency", "cIntBut", "True"));
    kOption* interleave = set.option("cIntBut");
    // The expected list also fixes the order of entries. Coll's choices()[1] is "False" because
    // addRuleOptions adds True first.
    const QList<OptionChoicePair> expected{
        {media, media->choiceByKeyword("Plain")},
        {media, media->choiceByKeyword("Glossy")},
        {set.option("Coll"), set.option("Coll")->choices()[1]},
        {set.option("GWLToggle"), set.option("GWLToggle")->choiceByKeyword("On")}};
    QCOMPARE(interleave->choiceByKeyword("True")->conflicts(), expected);

    // Media (level 3) is stronger than interleaving (level 7).
    set.markOptionChoice("MediaType", "Plain");
    // Plain forbids interleaving once marked, and re-marking to Transparency withdraws it.
    QVERIFY(constrained(set, "cIntBut", "True"));
    set.markOptionChoice("MediaType", "Transparency");
    QVERIFY(!constrained(set, "cIntBut", "True"));
}

void tst_printeroptionset::builtInRulesFollowMeaning_data()
{
    QTest::addColumn<QStringList>("toner");
    QTest::addColumn<QStringList>("colorModels");
    QTest::addColumn<QString>("tonerOff");
    QTest::addColumn<QStringList>("colour");
    QTest::addColumn<QStringList>("grey");

    // Each row names the toner and colour-mode choices differently, together with which of them
    // count as off, colour or grey.
    QTest::newRow("maker's keywords")
        << QStringList{"Off", "On"} << QStringList{"CMYK", "RGB", "Gray"} << "Off"
        << QStringList{"CMYK", "RGB"} << QStringList{"Gray"};
    QTest::newRow("True before False, KCMY and Mono")
        << QStringList{"True", "False"} << QStringList{"Mono", "KCMY"} << "False"
        << QStringList{"KCMY"} << QStringList{"Mono"};
    QTest::newRow("levels with None, RGBW and Grayscale")
        << QStringList{"Level2", "None", "Level1"} << QStringList{"Grayscale", "RGBW", "CMY"}
        << "None" << QStringList{"RGBW", "CMY"} << QStringList{"Grayscale"};
}

// Managed toner saving forbids the printer's own off choice, managed grey
// printing every colour mode, and a grey mode every coloured watermark,
// whatever the keywords of this printer's PPD.
void tst_printeroptionset::builtInRulesFollowMeaning()
{
    QFETCH(QStringList, toner);
    QFETCH(QStringList, colorModels);
    QFETCH(QString, tonerOff);
    QFETCH(QStringList, colour);
    QFETCH(QStringList, grey);

    PrinterOptionSet set;
    for (const char* keyword : {"GWLToggle", "GWLTonerlite", "GWLColorMode"})
        addOption(set, QLatin1String(keyword), {"Off", "On"});
    addOption(set, "Tnlt", toner);
    addOption(set, "ColorModel", colorModels);
    addOption(set, "Wclr", {"Black", "Red", "Green", "Blue"});
    set.assignLevels();
    set.addBuiltInConstraints();

    // Managed toner saving conflicts only with the off choice, whatever the order of the choices.
    for (const QString& choice : toner)
        QCOMPARE(conflicts(set, "GWLTonerlite", "On", "Tnlt", choice), choice == tonerOff);
    for (const QString& mode : colorModels) {
        QCOMPARE(conflicts(set, "GWLColorMode", "On", "ColorModel", mode), colour.contains(mode));
        // A grey mode conflicts with each coloured watermark ink, and a colour mode with none.
        // Black is never in conflict.
        for (const char* ink : {"Red", "Green", "Blue"})
            QCOMPARE(conflicts(set, "ColorModel", mode, "Wclr", QLatin1String(ink)),
                     grey.contains(mode));
        QVERIFY(!conflicts(set, "ColorModel", mode, "Wclr", "Black"));
    }
}

void tst_printeroptionset::derivedFromUncollated()
{
    PrinterOptionSet set;
    addOption(set, "Coll", {"True", "False"});
    addOption(set, "Option18", {"None", "Finisher"});
    addOption(set, "Duplex", {"None", "DuplexTumble"});
    addOption(set, "GWLToggle", {"Off", "On"});
    addOption(set, "Option19", {"False", "True"});
    set.assignLevels();
    set.addConstraint("Coll", "False", "Duplex", "DuplexTumble");
    // The copy goes only from Coll:False to Option18:None, and only for the Duplex partner, as the
    // checks below show.
    set.addConstraint("Coll", "False", "GWLToggle", "On");  // level 0: not copied
    set.addConstraint("Coll", "False", "Option19", "True"); // same level 1: not copied
    set.addDerivedConstraints();

    QVERIFY(conflicts(set, "Option18", "None", "Duplex", "DuplexTumble"));
    QVERIFY(!conflicts(set, "Option18", "None", "GWLToggle", "On"));
    QVERIFY(!conflicts(set, "Option18", "None", "Option19", "True"));
    QCOMPARE(set.option("Option18")->choiceByKeyword("None")->conflicts().size(), 1);
    // The Finisher choice receives nothing, so only Option18:None is a target of copying.
    QVERIFY(set.option("Option18")->choiceByKeyword("Finisher")->conflicts().isEmpty());

    // Without Coll's "False" nothing is copied.
    PrinterOptionSet noFalse;
    addOption(noFalse, "Coll", {"True"});
    addOption(noFalse, "Option18", {"None"});
    addOption(noFalse, "Duplex", {"None", "DuplexTumble"});
    noFalse.assignLevels();
    noFalse.addConstraint("Coll", "True", "Duplex", "DuplexTumble");
    noFalse.addDerivedConstraints();
    // With no False choice on Coll there is no source to copy from.
    QVERIFY(noFalse.option("Option18")->choiceByKeyword("None")->conflicts().isEmpty());
}

void tst_printeroptionset::derivedForManagedDuplex()
{
    PrinterOptionSet set;
    addOption(set, "Duplex", {"None", "DuplexNoTumble", "DuplexTumble"});
    addOption(set, "GWLDuplex", {"Off", "On"});
    addOption(set, "Stpl", {"None", "TopLeft"});
    addOption(set, "InputSlot", {"Tray1", "Envelope"});
    addOption(set, "Pnch", {"None", "2Hole"});
    addOption(set, "Resolution", {"600dpi", "1200dpi"});
    set.assignLevels();
    set.addConstraint("Duplex", "DuplexTumble", "Stpl", "TopLeft");         // level 6: copied
    set.addConstraint("Duplex", "DuplexNoTumble", "Pnch", "2Hole");         // level 6: copied
    set.addConstraint("Duplex", "DuplexNoTumble", "InputSlot", "Envelope"); // level 2: not
    set.addConstraint("Duplex", "None", "Resolution", "1200dpi");           // not a duplex choice
    set.addDerivedConstraints();

    const QStringList expected{"GWLDuplex:On>Pnch:2Hole", "GWLDuplex:On>Stpl:TopLeft"};
    // conflictNetwork also holds the original Duplex pairs and the mirrored entries, so only lines
    // starting with GWLDuplex are kept.
    QStringList managed;
    for (const QString& entry : conflictNetwork(set)) {
        if (entry.startsWith("GWLDuplex"))
            managed << entry;
    }
    QCOMPARE(managed, expected);
    // In order: the short-edge conflicts first.
    const QList<OptionChoicePair> order =
        set.option("GWLDuplex")->choiceByKeyword("On")->conflicts();
    QCOMPARE(order.size(), 2);
    QCOMPARE(order[0].option->keyword(), QStringLiteral("Stpl"));
}

void tst_printeroptionset::derivedForCollationAndFinisher()
{
    PrinterOptionSet set;
    addOption(set, "Option18", {"None", "Finisher"});
    addOption(set, "SVCollate1", {"None", "Collate", "Group"});
    addOption(set, "cPrivatePrint", {"False", "True"});
    addOption(set, "cCustomBox", {"False", "True"});
    set.assignLevels();
    set.addDerivedConstraints();

    // Option18:None must conflict with the Collate and Group choices but not SVCollate1:None, and
    // with the True choices of the two other options.
    const QStringList finisherOff{"Option18:None>SVCollate1:Collate",
                                  "Option18:None>SVCollate1:Group", "Option18:None>cCustomBox:True",
                                  "Option18:None>cPrivatePrint:True"};
    QStringList fromFinisher;
    for (const QString& entry : conflictNetwork(set)) {
        if (entry.startsWith("Option18"))
            fromFinisher << entry;
    }
    QCOMPARE(fromFinisher, finisherOff);
    // Eight entries are the four mutual pairs above, so the rules add nothing else.
    QCOMPARE(conflictNetwork(set).size(), 8);

    // Without Option18 the rules have nothing to attach to.
    PrinterOptionSet noFinisher;
    addOption(noFinisher, "SVCollate1", {"None", "Collate"});
    addOption(noFinisher, "cPrivatePrint", {"False", "True"});
    // No levels are assigned here, and still nothing is added.
    noFinisher.addDerivedConstraints();
    QVERIFY(conflictNetwork(noFinisher).isEmpty());
}

void tst_printeroptionset::withdrawAllConstraints()
{
    PpdFilePtr ppd = openFixture("cupsuiconstraints.ppd");
    QVERIFY(ppd);
    PrinterOptionSet set;
    loadPpd(ppd.get(), set);
    // Duplex (level 5) is stronger than Stpl (level 6), so marking DuplexTumble forbids Stpl:Dual.
    set.addConstraint("Duplex", "DuplexTumble", "Stpl", "Dual");
    set.importConstraintGroups(ppd.get());
    set.markOptionChoice("Duplex", "DuplexTumble");
    set.markOptionChoice("ColorModel", "Gray");
    QVERIFY(constrained(set, "Stpl", "Dual"));
    QVERIFY(constrained(set, "Resolution", "1200dpi"));

    // Marks are saved by keyword so they can be compared after the withdrawal.
    QHash<QString, OptionChoice*> marks;
    for (kOption* option : set.allOptions())
        marks.insert(option->keyword(), option->markedChoice());

    // Every choice must end free, from both pairs and groups, while every mark stays as it was.
    set.withdrawAllConstraints();
    for (kOption* option : set.allOptions()) {
        QCOMPARE(option->markedChoice(), marks.value(option->keyword()));
        for (OptionChoice* choice : option->choices())
            QVERIFY2(!choice->isConstrained(), qPrintable(pairText({option, choice})));
    }

    // Marking again restores the state.
    set.markOptionChoice("Duplex", "DuplexTumble");
    // Marking Duplex alone restores both constraints, because ColorModel's kept Gray mark still
    // satisfies the other group condition.
    QVERIFY(constrained(set, "Stpl", "Dual"));
    QVERIFY(constrained(set, "Resolution", "1200dpi"));
}

QTEST_GUILESS_MAIN(tst_printeroptionset)
#include "tst_printeroptionset.moc"
