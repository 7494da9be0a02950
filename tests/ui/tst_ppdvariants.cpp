/*
 * Drives the main window against three scheduler queues whose PPDs are written otherwise than the
 * usual fixtures, and checks which keywords Apply stores for each widget. The queues are added
 * once in initTestCase and removed in cleanupTestCase. Each test starts from a fresh user folder
 * and an open window whose last tab is a FakeFeatureTab, and the window is closed after each test.
 * A test picks a queue with select, works widgets found by object name, calls apply and reads the
 * result back through queueDefaults or settingsLines. The texts m_watcher collected serve as
 * failure messages.
 */
#include "model/PrinterOptionSet.h"
#include "model/kOption.h"
#include "tabs/PrinterTab.h"
#include "tests/support/FakeFeatureTab.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowFixture.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolDialog.h"
#include "ui/Tab.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: the main window and Apply on PPDs that other
// authors wrote otherwise than our usual fixtures: choice texts that are not
// the button texts (in English and in Dutch), "True" listed before "False",
// single-choice options, and a group that a choice forbids entirely.
class tst_ppdvariants : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void everyEnabledButtonChangesWhatApplyWrites_data();
    void everyEnabledButtonChangesWhatApplyWrites();
    void trueListedFirstIsNotForcedIntoTheForbiddenChoice();
    void groupWithEveryChoiceForbiddenSettles();
    void extraSettingsReachLpoptions();
    void repeatedKeysKeepTheirOrder();
    void appliedMessageIsAtLeast100Square();

private:
    // Created anew in every init. Tests reset its passes counter to count constraint passes, and
    // fill its extras with settings that Apply must write.
    FakeFeatureTab* m_fake = nullptr;
};

namespace {
// Queue names shared by initTestCase, cleanupTestCase and the tests, each tied to one PPD under
// ppd/variants.
const QString worded = QStringLiteral("Variant_Worded");
const QString dutch = QStringLiteral("Variant_Dutch");
const QString forbidden = QStringLiteral("Variant_AllForbidden");
} // namespace

void tst_ppdvariants::initTestCase()
{
    // As root the window refuses to run, so the whole case is skipped before any queue is added;
    // cleanupTestCase returns early on the same check.
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    // A failed setup ends initTestCase here, before any queue exists.
    QVERIFY(setUpEnvironment());
    QVERIFY(SchedulerEnvironment::addQueue(
        worded, TestPaths::testData(QStringLiteral("ppd/variants/worded-otherwise.ppd"))));
    QVERIFY(SchedulerEnvironment::addQueue(
        dutch, TestPaths::testData(QStringLiteral("ppd/variants/dutch.ppd"))));
    QVERIFY(SchedulerEnvironment::addQueue(
        forbidden, TestPaths::testData(QStringLiteral("ppd/variants/all-forbidden.ppd"))));
}

void tst_ppdvariants::cleanupTestCase()
{
    // Mirrors the skip in initTestCase: as root nothing was added, so nothing is removed.
    if (geteuid() == 0)
        return;
    // The results are not checked, so a queue that is already gone does not stop the others from
    // being removed.
    for (const QString& queue : {worded, dutch, forbidden})
        SchedulerEnvironment::removeQueue(queue);
}

void tst_ppdvariants::init()
{
    QVERIFY(freshUserFolder());
    openWindow();
    // Appended after the window opens, so the fake tab joins the constraint passes and the Apply
    // of every test.
    m_fake = new FakeFeatureTab(m_dialog, QStringLiteral("Last"));
    m_dialog->appendTab(m_fake);
}

void tst_ppdvariants::cleanup()
{
    closeWindow();
}

// Each row gives a queue, a button group's object name, the PPD keyword it sets, and for each
// button in order the choice Apply must store. An empty entry marks a button that has no choice
// and must stay disabled.
void tst_ppdvariants::everyEnabledButtonChangesWhatApplyWrites_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QStringList>("written");

    QTest::newRow("worded otherwise: duplex")
        << worded << "butGroupDuplex"
        << "Duplex" << QStringList{"None", "DuplexNoTumble", "DuplexTumble"};
    QTest::newRow("worded otherwise: colour") << worded << "butGroupColorModelGeneral"
                                              << "ColorModel" << QStringList{"RGB", "Gray"};
    // The PPD lists True before False, yet the buttons still map to False, then True.
    QTest::newRow("worded otherwise: collate, True first")
        << worded << "butGroupCol"
        << "Coll" << QStringList{"False", "True"};
    QTest::newRow("worded otherwise: booklet")
        << worded << "butGroupSVBooklet"
        << "SVBooklet" << QStringList{"None", "Left", "Right"};
    // Dutch has no short-edge duplex: that button stands for nothing.
    QTest::newRow("Dutch: duplex") << dutch << "butGroupDuplex"
                                   << "Duplex" << QStringList{"None", "DuplexNoTumble", ""};
    QTest::newRow("Dutch: colour") << dutch << "butGroupColorModelGeneral"
                                   << "ColorModel" << QStringList{"CMYK", "Gray"};
    QTest::newRow("Dutch: collate") << dutch << "butGroupCol"
                                    << "Coll" << QStringList{"False", "True"};
}

// For each button in turn, the test clicks it, checks that it became the checked one, applies, and
// compares the stored default at once. Apply therefore runs once per enabled button.
void tst_ppdvariants::everyEnabledButtonChangesWhatApplyWrites()
{
    QFETCH(QString, queue);
    QFETCH(QString, group);
    QFETCH(QString, keyword);
    QFETCH(QStringList, written);

    select(queue);
    auto* buttons = widget<SolButtonGroup>(group);
    QVERIFY(buttons);
    // The list must match the buttons one to one; otherwise an index would compare a button with
    // another button's keyword.
    QCOMPARE(buttons->count(), written.size());
    for (int i = 0; i < buttons->count(); ++i) {
        QPushButton* button = buttons->button(i);
        // For example, in the Dutch duplex row the third entry is empty, so that button is only
        // checked for being disabled and carrying the shared tooltip.
        if (written.at(i).isEmpty()) {
            QVERIFY2(!button->isEnabled(), qPrintable(button->accessibleName()));
            QCOMPARE(button->toolTip(), Tab::noSuchSettingToolTip());
            continue;
        }
        QVERIFY2(button->isEnabled(), qPrintable(button->accessibleName()));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(buttons->checkedIndex(), i);
        // On failure, the texts of the message boxes are joined with '|', so a refused Apply shows
        // why.
        QVERIFY2(apply(), qPrintable(m_watcher->texts().join(QLatin1Char('|'))));
        // For example, in the worded duplex row, clicking button 2 must leave DuplexTumble stored
        // under Duplex.
        QCOMPARE(queueDefaults(queue).value(keyword), written.at(i));
    }
}

// The finisher is not fitted, so the saddle stitcher cannot be; bond paper
// does not fold. Both Boolean options list "True" first.
void tst_ppdvariants::trueListedFirstIsNotForcedIntoTheForbiddenChoice()
{
    select(worded);
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    auto* stitcher =
        qobject_cast<QCheckBox*>(m_dialog->printerPage()->optionWidget(QStringLiteral("Option19")));
    QVERIFY(stitcher);
    QVERIFY(!stitcher->isChecked());
    QVERIFY(!stitcher->isEnabled());
    // The option set agrees with the box: it marks False even though True comes first in the PPD.
    QCOMPARE(set->option(QStringLiteral("Option19"))->markedChoice()->keyword(),
             QStringLiteral("False"));
    // Forcing an installed option off must not count as a change to the installed options.
    QVERIFY(!m_dialog->printerPage()->isInstalledOptionsChanged());

    auto* fold = widget<QCheckBox>(QStringLiteral("chkBxFold"));
    auto* media = widget<ComboBoxEx>(QStringLiteral("cmbBxMediaType"));
    QVERIFY(fold && media);
    QVERIFY(fold->isChecked() && fold->isEnabled()); // the default, True
    // Bond Paper forbids folding, so the pass must move Fold from its default True to False and
    // disable the box.
    media->setCurrentIndex(media->findText(QStringLiteral("Bond Paper")));
    QVERIFY(!fold->isChecked());
    QVERIFY(!fold->isEnabled());
    QCOMPARE(set->option(QStringLiteral("Fold"))->markedChoice()->keyword(),
             QStringLiteral("False"));
    // The forced change is not a conflict, so Apply stays available.
    QVERIFY(m_dialog->buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(apply());
    QCOMPARE(queueDefaults(worded).value(QStringLiteral("Fold")), QStringLiteral("False"));
    // The stored keyword is Bond, while the combo box shows the text Bond Paper.
    QCOMPARE(queueDefaults(worded).value(QStringLiteral("MediaType")), QStringLiteral("Bond"));
}

void tst_ppdvariants::groupWithEveryChoiceForbiddenSettles()
{
    select(forbidden);
    auto* media = widget<ComboBoxEx>(QStringLiteral("cmbBxMediaType"));
    auto* duplex = widget<SolButtonGroup>(QStringLiteral("butGroupDuplex"));
    QVERIFY(media && duplex);
    // Short edge is the PPD's default, which the media choice below forbids together with every
    // other choice of the group.
    QCOMPARE(duplex->checkedName(), QStringLiteral("Short edge")); // the PPD's default

    // Reset so that only the passes caused by the media change are counted.
    m_fake->passes = 0;
    media->setCurrentIndex(media->findText(QStringLiteral("Envelope")));
    // One pass moves the group to its first choice, the next finds it settled.
    QCOMPARE(m_fake->passes, 2);
    QVERIFY(!duplex->isEnabled());
    QCOMPARE(duplex->checkedName(), QStringLiteral("Off"));

    // A further change elsewhere runs one pass only.
    m_fake->passes = 0;
    // Invoked by name through the meta-object system. With the group already settled, the pass
    // changes nothing and so does not repeat.
    QMetaObject::invokeMethod(m_dialog, "setConstraints");
    QCOMPARE(m_fake->passes, 1);
}

// A tab's further settings that are options of the PPD go to lpoptions,
// the latest value winning; a quoted value is read back as CUPS stores it.
void tst_ppdvariants::extraSettingsReachLpoptions()
{
    select(worded);
    // The value carries its own quotes, as a tab would pass them.
    m_fake->extras.insert(QStringLiteral("SVNote"), QStringLiteral("\"Top secret\""));
    m_fake->extras.insert(QStringLiteral("MediaType"), QStringLiteral("Bond"));
    QVERIFY2(apply(), qPrintable(m_watcher->texts().join(QLatin1Char('|'))));
    // The window's record of the last Apply is checked as well as apply()'s result.
    QVERIFY(m_dialog->lastApplySucceeded());

    const QHash<QString, QString> stored = queueDefaults(worded);
    // Read back through the scheduler, the value comes without its quotes.
    QCOMPARE(stored.value(QStringLiteral("SVNote")), QStringLiteral("Top secret"));
    QCOMPARE(stored.value(QStringLiteral("MediaType")), QStringLiteral("Bond"));
    const QStringList lines = settingsLines(worded);
    // The settings file keeps the quotes and adds the PPD default after the ';'.
    QVERIFY2(lines.contains(QStringLiteral("SVNote=\"Top secret\";None")),
             qPrintable(lines.join(QLatin1Char(' '))));
}

void tst_ppdvariants::repeatedKeysKeepTheirOrder()
{
    select(worded);
    const QStringList notes{QStringLiteral("first"), QStringLiteral("second"),
                            QStringLiteral("third")};
    // One key, three values inserted in this order.
    for (const QString& note : notes)
        m_fake->extras.insert(QStringLiteral("cNote"), note);

    // The merged settings hold the values as the tab inserted them.
    const QMultiHash<QString, QString> merged = SolDialog::collectAllSettings(m_dialog->allTabs());
    // QMultiHash::values lists the most recently inserted value first, so the merged settings read
    // third, second, first.
    QCOMPARE(
        merged.values(QStringLiteral("cNote")),
        QStringList({QStringLiteral("third"), QStringLiteral("second"), QStringLiteral("first")}));

    // Written in that order, and again in that order by the next Apply.
    for (int round = 0; round < 2; ++round) {
        // Each round applies again; a second Apply must neither reverse the order nor add more
        // cNote lines.
        QVERIFY(apply());
        QStringList written;
        for (const QString& line : settingsLines(worded)) {
            if (line.startsWith(QLatin1String("cNote=")))
                written.append(line.mid(6));
        }
        // The file holds first, second, third, the reverse of the merged list.
        QCOMPARE(written, notes);
    }
}

void tst_ppdvariants::appliedMessageIsAtLeast100Square()
{
    select(dutch);
    QVERIFY(apply());
    // The first message box the watcher saw during Apply is the one measured.
    const QSize size = m_watcher->seen.constFirst().size;
    QVERIFY2(size.width() >= 100 && size.height() >= 100,
             qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
}

QTEST_MAIN(tst_ppdvariants)
#include "tst_ppdvariants.moc"
