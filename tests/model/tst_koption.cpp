/*
 * Unit tests for kOption and OptionChoice: how records are built with addChoice, how defaults and
 * lookups behave, and what constraint state markChoice keeps current. Two fixtures build small
 * networks. ConflictPair holds a pairwise conflict registered on both choices, and Group holds a
 * three-member condition group registered on every member. The tests mark choices in varying
 * orders, then read isConstrained, activeConflicts and activeConditionGroups. The level of each
 * option decides which side of a conflict is forbidden, and marking null or a foreign choice is
 * expected to withdraw constraints while keeping the mark.
 */
#include "model/kOption.h"

#include <QtTest>

#include <memory>

// Option records and the constraint bookkeeping that marking keeps current.
class tst_koption : public QObject
{
    Q_OBJECT

private slots:
    void validity_data();
    void validity();
    void defaultChoice();
    void choiceLookup();
    void conflictFollowsLevels_data();
    void conflictFollowsLevels();
    void remarkingLiftsConflict();
    void markingTwiceAddsOneEntry();
    void markingNothingWithdrawsButKeepsMark_data();
    void markingNothingWithdrawsButKeepsMark();
    void groupConditions_data();
    void groupConditions();
    void groupConditionComparesKeywords();
    void groupTargetStaysForbiddenWhenRemarked();
    void noDuplicateConflictsOrGroups();
};

void tst_koption::validity_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // The two fields are equal to the KNULL sentinel only in this row, and only this row is
    // invalid; the lower-case row shows that the sentinel match is case-sensitive.
    QTest::newRow("empty record") << "KNULL"
                                  << "KNULL" << false;
    QTest::newRow("keyword KNULL, other text") << "KNULL"
                                               << "Paper" << true;
    QTest::newRow("text KNULL, other keyword") << "PageSize"
                                               << "KNULL" << true;
    QTest::newRow("lower-case sentinel") << "knull"
                                         << "KNULL" << true;
}

void tst_koption::validity()
{
    QFETCH(QString, keyword);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(kOption(keyword, text).isValid(), valid);
}

void tst_koption::defaultChoice()
{
    // A default-constructed record has level 99, the same value the option-set level table gives
    // keywords it does not list.
    const kOption empty;
    QCOMPARE(empty.keyword(), QStringLiteral("KNULL"));
    QCOMPARE(empty.text(), QStringLiteral("KNULL"));
    QVERIFY(!empty.isValid());
    QCOMPARE(empty.level(), 99);
    QVERIFY(!empty.isFromPpd());

    kOption staple("cStpl", "Staple");
    OptionChoice* off = staple.addChoice("False", "Off");
    OptionChoice* on = staple.addChoice("True", "On");
    // With no default set, defaultChoiceKeyword returns the option keyword followed by "NULL",
    // here "cStpl" + "NULL".
    QCOMPARE(staple.defaultChoiceKeyword(), QStringLiteral("cStplNULL"));

    kOption other("Coll", "Collate");
    OptionChoice* foreign = other.addChoice("True", "On");
    // Neither a choice owned by another option nor nullptr is accepted as the default, so
    // defaultChoice stays null after both calls.
    staple.setDefaultChoice(foreign);
    QVERIFY(!staple.defaultChoice());
    staple.setDefaultChoice(nullptr);
    QVERIFY(!staple.defaultChoice());

    staple.setDefaultChoice(on);
    QCOMPARE(staple.defaultChoice(), on);
    QCOMPARE(staple.defaultChoiceKeyword(), QStringLiteral("True"));
    // Once a default is set, a foreign choice leaves it in place, and setting a default does not
    // mark it: markedChoice is still null.
    staple.setDefaultChoice(foreign);
    QCOMPARE(staple.defaultChoice(), on);
    QVERIFY(!staple.markedChoice());
    // addChoice records the owning option in every choice it creates.
    QCOMPARE(off->option(), &staple);
}

void tst_koption::choiceLookup()
{
    kOption tray("InputSlot", "Paper Source");
    OptionChoice* first = tray.addChoice("Tray1", "Tray");
    OptionChoice* second = tray.addChoice("Tray2", "Tray");
    // A duplicate keyword is stored as a separate third record. Lookups by keyword and by text
    // return the first match in insertion order, compare case-sensitively, and find nothing for an
    // empty keyword.
    OptionChoice* duplicate = tray.addChoice("Tray1", "Tray 1 again");

    QCOMPARE(tray.choiceCount(), 3);
    QCOMPARE(tray.choices(), (QList<OptionChoice*>{first, second, duplicate}));
    QCOMPARE(tray.choiceByText("Tray"), first);
    QCOMPARE(tray.choiceByKeyword("Tray1"), first);
    QCOMPARE(tray.choiceByKeyword("Tray2"), second);
    QVERIFY(!tray.choiceByKeyword("tray1"));
    QVERIFY(!tray.choiceByText("tray"));
    QVERIFY(!tray.choiceByKeyword(QString()));
    QVERIFY(tray.hasChoice("Tray2"));
    QVERIFY(!tray.hasChoice("TRAY2"));
}

// Two options A (choices x, x2) and B (choices y, y2) with the conflict x/y.
struct ConflictPair
{
    // Levels are set before any marking, because marking reads them to decide the direction of
    // each conflict.
    ConflictPair(int levelA, int levelB) : a("A", "A"), b("B", "B")
    {
        x = a.addChoice("x", "x");
        x2 = a.addChoice("x2", "x2");
        y = b.addChoice("y", "y");
        y2 = b.addChoice("y2", "y2");
        a.setLevel(levelA);
        b.setLevel(levelB);
        // The conflict is recorded on both sides so that a mark on either x or y can reach its
        // partner; levels then pick which directions apply.
        x->addConflict(&b, y);
        y->addConflict(&a, x);
    }
    kOption a;
    kOption b;
    OptionChoice* x;
    OptionChoice* x2;
    OptionChoice* y;
    OptionChoice* y2;
};

void tst_koption::conflictFollowsLevels_data()
{
    QTest::addColumn<int>("levelA");
    QTest::addColumn<int>("levelB");
    QTest::addColumn<bool>("aForbidsB");
    QTest::addColumn<bool>("bForbidsA");
    // A lower level number is stronger. A marked choice forbids its partner when its level is at
    // most the partner's. For example, with A=2 and B=5, marking x constrains y because 2 <= 5,
    // but marking y leaves x free because 5 > 2.
    QTest::newRow("A stronger") << 2 << 5 << true << false;
    QTest::newRow("B stronger") << 5 << 2 << false << true;
    QTest::newRow("equal levels") << 5 << 5 << true << true;
    QTest::newRow("both strongest") << 0 << 0 << true << true;
    QTest::newRow("unassigned against level 0") << 99 << 0 << false << true;
}

void tst_koption::conflictFollowsLevels()
{
    QFETCH(int, levelA);
    QFETCH(int, levelB);
    QFETCH(bool, aForbidsB);
    QFETCH(bool, bForbidsA);

    ConflictPair p(levelA, levelB);
    p.a.markChoice(p.x);
    QCOMPARE(p.y->isConstrained(), aForbidsB);
    // Only the choice named in the conflict is constrained. The sibling y2 and the marked choice
    // itself stay free.
    QVERIFY(!p.y2->isConstrained());
    QVERIFY(!p.x->isConstrained());

    // Re-marking A away from x withdraws x's entry from y.
    p.a.markChoice(p.x2);
    QVERIFY(!p.y->isConstrained());

    // A now marks x2, not x. So if x becomes constrained here, the conflict forbids the partner
    // choice whether or not that choice is marked.
    p.b.markChoice(p.y);
    QCOMPARE(p.x->isConstrained(), bForbidsA);
    QVERIFY(!p.x2->isConstrained());
    if (bForbidsA)
        QCOMPARE(p.x->activeConflicts(), (QList<OptionChoicePair>{{&p.b, p.y}}));
}

void tst_koption::remarkingLiftsConflict()
{
    ConflictPair p(5, 5);
    p.a.markChoice(p.x);
    p.b.markChoice(p.y);
    QVERIFY(p.x->isConstrained());
    QVERIFY(p.y->isConstrained());

    // With equal levels, each choice forbids the other. Re-marking A clears y's entry, and x stays
    // constrained until B also moves off y.
    p.a.markChoice(p.x2);
    QCOMPARE(p.a.markedChoice(), p.x2);
    QVERIFY(p.y->activeConflicts().isEmpty());
    QVERIFY(p.x->isConstrained()); // B still marks y

    p.b.markChoice(p.y2);
    QVERIFY(!p.x->isConstrained());
}

void tst_koption::markingTwiceAddsOneEntry()
{
    ConflictPair p(3, 3);
    p.a.markChoice(p.x);
    // The second mark of the same choice must not add a second entry. The single re-mark below
    // then has to clear y completely.
    p.a.markChoice(p.x);
    QCOMPARE(p.y->activeConflicts().size(), 1);
    p.a.markChoice(p.x2);
    QVERIFY(!p.y->isConstrained());
}

void tst_koption::markingNothingWithdrawsButKeepsMark_data()
{
    QTest::addColumn<bool>("foreignChoice");
    QTest::newRow("null") << false;
    QTest::newRow("choice of another option") << true;
}

void tst_koption::markingNothingWithdrawsButKeepsMark()
{
    QFETCH(bool, foreignChoice);

    ConflictPair p(1, 1);
    kOption c("C", "C");
    kOption e("E", "E");
    OptionChoice* z = c.addChoice("z", "z");
    OptionChoice* t = e.addChoice("t", "t");
    // In group order, A:x and C:z are the conditions and E:t, the last member, is the target.
    const ConstraintGroup group{{&p.a, p.x}, {&c, z}, {&e, t}};
    for (const OptionChoicePair& member : group)
        member.choice->addConditionGroup(group);

    // Both conditions are marked, so the target t is constrained alongside the ordinary conflict
    // on y.
    c.markChoice(z);
    p.a.markChoice(p.x);
    QVERIFY(p.y->isConstrained());
    QVERIFY(t->isConstrained());

    // Both a null choice and y, which belongs to B, are expected to withdraw every constraint that
    // A's mark imposed while leaving x marked.
    p.a.markChoice(foreignChoice ? p.y : nullptr);
    QCOMPARE(p.a.markedChoice(), p.x);
    QVERIFY(!p.y->isConstrained());
    QVERIFY(!t->isConstrained());
    QVERIFY(p.y->activeConflicts().isEmpty());
    QVERIFY(t->activeConditionGroups().isEmpty());
}

// The group (C:z1, D:z2, E:t): C and D are conditions, E:t is the target.
struct Group
{
    // Each option gets a second choice so that a condition can be re-marked away from the group
    // member.
    Group() : c("C", "C"), d("D", "D"), e("E", "E")
    {
        z1 = c.addChoice("z1", "z1");
        c.addChoice("c2", "c2");
        z2 = d.addChoice("z2", "z2");
        d.addChoice("d2", "d2");
        t = e.addChoice("t", "t");
        e.addChoice("e2", "e2");
        group = {{&c, z1}, {&d, z2}, {&e, t}};
        // The same group is registered on every member, so marking any of the three can
        // re-evaluate it.
        for (const OptionChoicePair& member : qAsConst(group))
            member.choice->addConditionGroup(group);
    }
    // Steps have the form "Option:choice". Any prefix other than C or D selects E. For "C:-"
    // choiceByKeyword finds no choice, so markChoice receives null.
    void mark(const QString& step)
    {
        const QStringList parts = step.split(':');
        kOption* target = parts[0] == "C" ? &c : parts[0] == "D" ? &d : &e;
        target->markChoice(target->choiceByKeyword(parts[1]));
    }
    kOption c;
    kOption d;
    kOption e;
    OptionChoice* z1;
    OptionChoice* z2;
    OptionChoice* t;
    ConstraintGroup group;
};

void tst_koption::groupConditions_data()
{
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<bool>("targetConstrained");
    // The target is constrained exactly when C marks z1 and D marks z2 at the same time, in either
    // order. Re-marking either condition away lifts the constraint, and re-marking it back
    // restores it.
    QTest::newRow("D then C") << QStringList{"D:z2", "C:z1"} << true;
    QTest::newRow("C then D") << QStringList{"C:z1", "D:z2"} << true;
    QTest::newRow("only C") << QStringList{"C:z1"} << false;
    QTest::newRow("D other") << QStringList{"D:d2", "C:z1"} << false;
    QTest::newRow("C re-marked away") << QStringList{"D:z2", "C:z1", "C:c2"} << false;
    QTest::newRow("D re-marked away") << QStringList{"D:z2", "C:z1", "D:d2"} << false;
    QTest::newRow("C re-marked back") << QStringList{"D:z2", "C:z1", "C:c2", "C:z1"} << true;
    // Marking the target alone satisfies no condition, so t stays free.
    QTest::newRow("target marked itself") << QStringList{"E:t"} << false;
    // "C:-" withdraws C's mark without changing it.
    QTest::newRow("condition withdrawn") << QStringList{"C:z1", "D:z2", "C:-"} << false;
    // After C's mark is withdrawn, marking E:t evaluates the group again with C's kept mark z1 and
    // D's z2, so the constraint returns.
    QTest::newRow("target marked while conditions hold")
        << QStringList{"C:z1", "D:z2", "C:-", "E:t"} << true;
}

void tst_koption::groupConditions()
{
    QFETCH(QStringList, marks);
    QFETCH(bool, targetConstrained);

    Group g;
    for (const QString& step : marks)
        g.mark(step);
    QCOMPARE(g.t->isConstrained(), targetConstrained);
    QCOMPARE(g.t->activeConditionGroups().size(), targetConstrained ? 1 : 0);
    // A group constrains only its last member. The condition choices stay free in every row.
    QVERIFY(!g.z1->isConstrained());
    QVERIFY(!g.z2->isConstrained());
}

void tst_koption::groupConditionComparesKeywords()
{
    Group g;
    // A second record with the keyword z2: the condition compares keywords.
    OptionChoice* twin = g.d.addChoice("z2", "z2 twin");
    // The twin is a different record from z2 but shares its keyword, and it satisfies the
    // condition.
    g.d.markChoice(twin);
    g.c.markChoice(g.z1);
    QVERIFY(g.t->isConstrained());
}

void tst_koption::groupTargetStaysForbiddenWhenRemarked()
{
    Group g;
    g.mark("C:z1");
    g.mark("D:z2");
    g.mark("E:t");
    QVERIFY(g.t->isConstrained());
    g.mark("E:e2"); // the target's own option moves on; the conditions still hold
    QVERIFY(g.t->isConstrained());
    // Moving D off z2 breaks one condition, which releases t.
    g.mark("D:d2");
    QVERIFY(!g.t->isConstrained());
}

void tst_koption::noDuplicateConflictsOrGroups()
{
    Group g;
    // Adding the same conflict twice, or a group equal in value to one already held (the copy),
    // stores only one entry.
    g.z1->addConflict(&g.e, g.t);
    g.z1->addConflict(&g.e, g.t);
    g.z1->addConditionGroup(g.group);
    ConstraintGroup copy = g.group;
    g.z1->addConditionGroup(copy);
    QCOMPARE(g.z1->conflicts().size(), 1);
    QCOMPARE(g.z1->conditionGroups().size(), 1);

    // Same members in another order is another group.
    std::swap(copy[0], copy[1]);
    g.z1->addConditionGroup(copy);
    QCOMPARE(g.z1->conditionGroups().size(), 2);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_koption)
#include "tst_koption.moc"
