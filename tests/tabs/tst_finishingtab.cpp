/*
 * Tests the finishing tab against option sets that FeatureModelBuilder builds from queues
 * registered with the scheduler, with stored settings written per test into a temporary folder.
 * initTestCase points the scheduler and the per-user data folder at test locations and adds four
 * queues from PPD files; cleanupTestCase removes them. makeTab builds the set, writes any stored
 * settings, creates the tab under DialogStub and connects constraintPassRequested to it, so each
 * pass the tab asks for runs the stub's repeated constraint pass. The tests check which fold,
 * staple, punch, separation and rotate widgets are shown, enabled and checked, the choices marked
 * in the model, and the values collectValues sends. The last test builds the whole dialog and
 * checks the tab in its tab strip.
 */
#include "model/ChoiceMeaning.h"
#include "model/FeatureModelBuilder.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/FinishingTab.h"
#include "tabs/PrinterTab.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowFixture.h"
#include "ui/CaptionMark.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SolDialog.h"
#include "ui/SolTabWidget.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: the Finishing tab on option sets built from the
// fixture queues of the private scheduler, as the panel builds them when a
// queue is selected.

namespace {

// Queue names as the scheduler lists them. initTestCase adds only the staple-and-punch,
// fold-without-unit, off-keyed and German queues, each from a PPD under ppd/finishing/.
const QString fullQueue = QStringLiteral("Velora_C6020");
const QString staplePunchQueue = QStringLiteral("Fin_StaplePunch");
const QString foldNoUnitQueue = QStringLiteral("Fin_FoldNoUnit");
// Other authors: every off choice keyed "Off" (English texts), or keyed
// "False" with German texts; staple and punch positions named their own way,
// off choices listed between the others, no staple method, and film that can
// be neither stapled nor punched.
const QString offKeyedQueue = QStringLiteral("Fin_OffKeyed");
const QString germanQueue = QStringLiteral("Fin_FalseKeyedGerman");
const QString noFinishingQueue = QStringLiteral("Quillon_P400");
// A maker's queue (listed by the main window) without any finishing option.
const QString plainMakerQueue = QStringLiteral("Velora_M2010");

// Stands in for the main dialog: counts the constraint passes the tab asks
// for (and those asked for while one runs) and runs the tab's part of each,
// again while a widget had to change, as the main dialog does.
class DialogStub : public QWidget
{
    Q_OBJECT

public:
    // Null until makeTab assigns it after connecting; a request made before that is counted in
    // passes but runs nothing.
    FinishingTab* tab = nullptr;
    // When false, requests are still counted but the tab's part is skipped, so a test can set
    // switches that the model's exclusions would otherwise undo.
    bool runPasses = true;
    // Top-level requests, counted whether or not they ran. Tests compare it to 0 to show that
    // refresh did its work without asking for a pass.
    int passes = 0;
    // Requests made while a pass is running. They are dropped rather than queued, so a nonzero
    // count means the tab's own changes during a pass asked for another pass.
    int nested = 0;

public slots:
    // Repeats the tab's steps while enableOptions reports a change, for at most 11 rounds (repeat
    // 0 through 10). For example, if the first two rounds change something and the third doesn't,
    // the loop runs three times.
    void setConstraints()
    {
        if (inPass) {
            ++nested;
            return;
        }
        ++passes;
        if (!tab || !runPasses)
            return;
        inPass = true;
        for (int repeat = 0; repeat <= 10; ++repeat) {
            // Cleared before each round, as allFourFoldsMarkTheirCaptions does by hand before it
            // marks again.
            tab->constraintShown = false;
            const bool changed = tab->enableOptions();
            tab->updateCustomConstraints();
            // Old marks are cleared before new ones are set, so a caption stays marked only while
            // the current round still finds its constraint.
            tab->clearConstraintMarks();
            tab->markCustomConstraints();
            if (!changed)
                break;
        }
        inPass = false;
    }

private:
    // Guards against re-entry: widget changes made inside enableOptions can emit
    // constraintPassRequested again, and those calls land in nested.
    bool inPass = false;
};

QString marked(const QString& keyword)
{
    kOption* option = PrinterOptionSet::currentOptionSet()->option(keyword);
    return option && option->markedChoice() ? option->markedChoice()->keyword() : QString();
}

// Renders an icon at 50x50 into an image, so two icons are compared by their pixels; QIcon itself
// has no equality operator.
QImage picture(const QIcon& icon)
{
    return icon.pixmap(QSize(50, 50)).toImage();
}

} // namespace

class tst_finishingtab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void widgetsAndBindings();
    void availability_data();
    void availability();
    void noFoldOption();
    void foldWithoutFoldingUnit();
    void storedFoldChecksOnlyItsButton_data();
    void storedFoldChecksOnlyItsButton();
    void twoFoldsLeaveFoldAlone();
    void noFoldMarksNone();
    void storedFoldWinsOverStoredSwitches();
    void zFoldOffResetsBiFoldSettings();
    void allFourFoldsMarkTheirCaptions();
    void constraintSwitchesFeatureOff_data();
    void constraintSwitchesFeatureOff();
    void stapleMethod_data();
    void stapleMethod();
    void storedStapleAndPunch_data();
    void storedStapleAndPunch();
    void anyStoredChoiceSwitchesOn_data();
    void anyStoredChoiceSwitchesOn();
    void featuresOffInAnyWording_data();
    void featuresOffInAnyWording();
    void mediaForbiddingEveryChoiceSwitchesOff_data();
    void mediaForbiddingEveryChoiceSwitchesOff();
    void separationWithoutRotateCopies();
    void rotateGroup();
    void translatedButtonsFindEnglishChoices();
    void switchedOffFeaturesCollect_data();
    void switchedOffFeaturesCollect();
    void chosenFoldIsCollected();
    void switchPictureFollowsState();
    void inTheStripBetweenLayoutAndImaging();

private:
    void makeTab(const QString& queue, const QByteArray& stored = QByteArray());
    SolCheckBoxButton* button(const QString& keyword) const;
    ComboBoxEx* combo(const QString& keyword) const;
    SolButtonGroup* group(const QString& keyword) const;

    // Holds the per-user data folder and the stored settings files, and is removed together with
    // the test object.
    QTemporaryDir m_dir;
    DialogStub* dialog = nullptr;
    FinishingTab* tab = nullptr;
};

void tst_finishingtab::initTestCase()
{
    // The same check in cleanupTestCase keeps it from removing queues that were never added.
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    QVERIFY(SchedulerEnvironment::apply());
    QVERIFY(m_dir.isValid());
    // The main window's per-user folder, with the consent already given.
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    QVERIFY(WindowFixture::freshUserFolder());
    const QString data = TestPaths::testData(QStringLiteral("ppd/finishing/"));
    // Each PPD becomes a queue that later tests build option sets from, through
    // FeatureModelBuilder, as the panel does.
    QVERIFY(SchedulerEnvironment::addQueue(staplePunchQueue,
                                           data + QStringLiteral("staple-punch-only.ppd")));
    QVERIFY(
        SchedulerEnvironment::addQueue(foldNoUnitQueue, data + QStringLiteral("fold-no-unit.ppd")));
    QVERIFY(
        SchedulerEnvironment::addQueue(offKeyedQueue, data + QStringLiteral("off-keyed-off.ppd")));
    QVERIFY(SchedulerEnvironment::addQueue(germanQueue,
                                           data + QStringLiteral("off-keyed-false-german.ppd")));
}

void tst_finishingtab::cleanupTestCase()
{
    if (geteuid() == 0)
        return;
    SchedulerEnvironment::removeQueue(staplePunchQueue);
    SchedulerEnvironment::removeQueue(foldNoUnitQueue);
    SchedulerEnvironment::removeQueue(offKeyedQueue);
    SchedulerEnvironment::removeQueue(germanQueue);
}

void tst_finishingtab::init()
{
    UserSettings::setPrinterSettingsPath(QString()); // no stored values
}

void tst_finishingtab::cleanup()
{
    delete dialog;
    dialog = nullptr;
    tab = nullptr;
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    // Also cleared here, because makeTab points the path at a settings file and the next test may
    // store nothing.
    UserSettings::setPrinterSettingsPath(QString());
}

// Selects `queue` as the panel does: the set is built from the queue's PPD,
// the settings file holds `stored`, and the tab refreshes.
void tst_finishingtab::makeTab(const QString& queue, const QByteArray& stored)
{
    delete dialog; // a test may select another queue
    dialog = nullptr;
    PrinterOptionSet* set = FeatureModelBuilder::buildForQueue(queue);
    QVERIFY2(set, qPrintable(queue));
    PrinterOptionSet::setCurrentOptionSet(set);
    // A null array means nothing is stored, and the path stays as init left it. An empty but
    // non-null array would still write a file.
    if (!stored.isNull()) {
        // One file per queue name inside m_dir, e.g. Fin_StaplePunch.cfg.
        const QString path = m_dir.filePath(queue + QStringLiteral(".cfg"));
        QVERIFY(UserSettings::writeFileAtomically(path, stored));
        UserSettings::setPrinterSettingsPath(path);
    }
    dialog = new DialogStub;
    tab = new FinishingTab(dialog);
    // Connected before refresh, with tab assigned only afterwards, so passes counts any request
    // made during refresh; several tests expect it to stay 0.
    QObject::connect(tab, &Tab::constraintPassRequested, dialog, &DialogStub::setConstraints);
    dialog->tab = tab;
    tab->refresh();
}

// qobject_cast gives null when the keyword has no widget or its widget is of another type; the
// combo and group helpers work the same way.
SolCheckBoxButton* tst_finishingtab::button(const QString& keyword) const
{
    return qobject_cast<SolCheckBoxButton*>(tab->optionWidget(keyword));
}

ComboBoxEx* tst_finishingtab::combo(const QString& keyword) const
{
    return qobject_cast<ComboBoxEx*>(tab->optionWidget(keyword));
}

SolButtonGroup* tst_finishingtab::group(const QString& keyword) const
{
    return qobject_cast<SolButtonGroup*>(tab->optionWidget(keyword));
}

void tst_finishingtab::widgetsAndBindings()
{
    makeTab(fullQueue);
    QCOMPARE(tab->tabName(), QStringLiteral("Finishing"));

    // Maps each keyword to its object name; several don't follow the keyword, e.g. cEngrFld is
    // chkButHalfZFld and BFpS is cmbBxFldA.
    const QList<QPair<QString, QString>> bound = {
        {"Sep", "butGroupSep"},         {"cTriFld", "chkButTriFld"}, {"FldB", "cmbBxFldB"},
        {"FldC", "cmbBxFldC"},          {"FldD", "cmbBxFldD"},       {"cTriFldZ", "chkButTriFldZ"},
        {"cEngrFld", "chkButHalfZFld"}, {"cBiFld", "chkButBiFld"},   {"BiFldB", "cmbBxBiFld"},
        {"BFpS", "cmbBxFldA"},          {"cHole", "chkButPnch"},     {"Pnch", "cmbBxPnch"},
        {"cStpl", "chkButStpl"},        {"Stpl", "cmbBxStpl"},       {"Scnt", "cmbBxScnt"},
        {"Rotate", "butGroupRot"}};
    for (const auto& pair : bound) {
        QWidget* widget = tab->optionWidget(pair.first);
        QVERIFY2(widget, qPrintable(pair.first));
        QCOMPARE(widget->objectName(), pair.second);
    }
    for (const char* keyword : {"FldB", "FldC", "FldD", "BiFldB", "BFpS"})
        QCOMPARE(combo(keyword)->width(), 200);
    // Screen readers hear the captions, not the look-up keys.
    QCOMPARE(tab->optionWidget("Sep")->accessibleName(), QStringLiteral("Separation"));
    QCOMPARE(button("cTriFld")->checkBoxWidget()->accessibleName(), QStringLiteral("Tri-Fold"));
    QCOMPARE(button("cTriFld")->imageButtonWidget()->accessibleName(), QStringLiteral("Tri-Fold"));
    QCOMPARE(button("cEngrFld")->checkBoxWidget()->accessibleName(),
             QStringLiteral("Engineering Fold"));
    QCOMPARE(combo("FldC")->accessibleName(), QStringLiteral("Direction of fold"));
    // The punch label is a QLabel whose buddy is the punch box, so the label's mnemonic moves
    // focus to the box.
    QCOMPARE(qobject_cast<QLabel*>(tab->optionLabel("Pnch"))->buddy(),
             static_cast<QWidget*>(combo("Pnch")));
    // Button groups are their own labels. The staple and staple method labels are separate
    // widgets, and the Scnt label is the staple method caption.
    QCOMPARE(tab->optionLabel("Sep"), tab->optionWidget("Sep"));
    QCOMPARE(tab->optionLabel("Rotate"), tab->optionWidget("Rotate"));
    QCOMPARE(tab->optionLabel("Pnch")->objectName(), QStringLiteral("lblPnch"));
    QCOMPARE(tab->optionLabel("Stpl")->objectName(), QStringLiteral("lblStaple"));
    QCOMPARE(tab->optionLabel("Scnt"), tab->stapleMethodCaption());

    // Two captions share a name; each is its own widget.
    QLabel* triFoldSide = qobject_cast<QLabel*>(button("cTriFld")->dependents().at(0));
    QVERIFY(triFoldSide);
    QCOMPARE(triFoldSide->objectName(), QStringLiteral("lblFldB"));
    QCOMPARE(tab->biFoldSheetsCaption()->objectName(), QStringLiteral("lblFldB"));
    QVERIFY(triFoldSide != tab->biFoldSheetsCaption());

    QList<QWidget*> biFoldDependents = {tab->biFoldPrintSideCaption(), combo("BiFldB"),
                                        tab->biFoldSheetsCaption(), combo("BFpS")};
    // Order counts here: the print side caption and box come first, then the sheets caption and
    // box.
    QCOMPARE(button("cBiFld")->dependents(), biFoldDependents);
    QCOMPARE(button("cStpl")->dependents(),
             (QList<QWidget*>{tab->stapleMethodCaption(), combo("Scnt"),
                              tab->findChild<QLabel*>("lblStpl"), combo("Stpl")}));
    // Z-fold and engineering fold have no settings of their own, so their switches control no
    // other widgets.
    QVERIFY(button("cTriFldZ")->dependents().isEmpty());
    QVERIFY(button("cEngrFld")->dependents().isEmpty());
    // The order is punch, staple, then the four folds; switchedOffFeaturesCollect walks this list.
    QCOMPARE(tab->checkButtons(),
             (QList<SolCheckBoxButton*>{button("cHole"), button("cStpl"), button("cTriFld"),
                                        button("cBiFld"), button("cEngrFld"), button("cTriFldZ")}));

    // A switched-off feature's "off" choice is the switch itself.
    QCOMPARE(combo("Pnch")->findText(QStringLiteral("Off")), -1);
    QVERIFY(combo("Pnch")->findText(QStringLiteral("2 holes")) >= 0);
    // The separation group, unlike the punch box, keeps its Off button.
    QCOMPARE(group("Sep")->buttonNames(), QStringList({"Off", "Offset jobs", "Rotate copies"}));
}

void tst_finishingtab::availability_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("available");
    QTest::newRow("full") << fullQueue << true;
    QTest::newRow("staple and punch only") << staplePunchQueue << true;
    QTest::newRow("no finishing") << noFinishingQueue << false;
    // A queue counts only when it has a finishing option.
    QTest::newRow("maker's, no finishing") << plainMakerQueue << false;
}

void tst_finishingtab::availability()
{
    QFETCH(QString, queue);
    QFETCH(bool, available);
    makeTab(queue);
    QCOMPARE(tab->isAvailable(), available);

    // isAvailable follows the current set, so clearing the set makes the built tab unavailable.
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    QVERIFY(!tab->isAvailable());
}

void tst_finishingtab::noFoldOption()
{
    // The staple-and-punch queue has no fold option, so the stored bi-fold switch and FldA are
    // ignored: every fold switch and caption stays disabled and unchecked, and FldA is not
    // collected.
    makeTab(staplePunchQueue, "FldA=Bifold\ncBiFld=True\n");
    for (SolCheckBoxButton* fold :
         {button("cTriFld"), button("cBiFld"), button("cTriFldZ"), button("cEngrFld")}) {
        QVERIFY(!fold->isEnabled());
        QVERIFY(!fold->isChecked());
    }
    for (QLabel* caption : {tab->triFoldCaption(), tab->biFoldCaption(), tab->zFoldCaption(),
                            tab->engineeringFoldCaption()})
        QVERIFY(!caption->isEnabled());
    QVERIFY(!tab->collectValues().contains(QStringLiteral("FldA")));
}

void tst_finishingtab::foldWithoutFoldingUnit()
{
    // On this queue the Z-fold and engineering fold switches, their captions and the separator are
    // hidden and disabled, while bi-fold and tri-fold stay usable.
    makeTab(foldNoUnitQueue, "FldA=Zfold\n");
    for (QWidget* widget : std::initializer_list<QWidget*>{
             tab->zFoldCaption(), button("cTriFldZ"), tab->engineeringFoldCaption(),
             button("cEngrFld"), tab->engineeringFoldSeparator()}) {
        QVERIFY(widget->isHidden());
    }
    QVERIFY(!button("cTriFldZ")->isEnabled());
    QVERIFY(!button("cEngrFld")->isEnabled());
    // The stored Z-fold is not switched on unseen, nor sent to the printer.
    QVERIFY(!button("cTriFldZ")->isChecked());
    QCOMPARE(marked("FldA"), QStringLiteral("None"));
    QCOMPARE(tab->collectValues().value("FldA"), QStringLiteral("None"));
    QVERIFY(button("cBiFld")->isEnabled());
    QVERIFY(button("cTriFld")->isEnabled());

    // No bi-fold print side: the number of sheets moves up beside the switch.
    QVERIFY(tab->biFoldPrintSideCaption()->isHidden());
    QVERIFY(combo("BiFldB")->isHidden());
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    QGridLayout* grid = tab->leftGrid();
    grid->getItemPosition(grid->indexOf(tab->biFoldSheetsCaption()), &row, &column, &rowSpan,
                          &columnSpan);
    // Rows count from 0 in the left grid: without a print side, the sheets caption sits at row 12
    // in column 1, beside the bi-fold switch, and its box at row 13.
    QCOMPARE(row, 12);
    QCOMPARE(column, 1);
    grid->getItemPosition(grid->indexOf(combo("BFpS")), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(row, 13);

    // The full fixture has both: the print side comes first.
    cleanup();
    makeTab(fullQueue);
    QVERIFY(!tab->biFoldPrintSideCaption()->isHidden());
    QVERIFY(!tab->engineeringFoldSeparator()->isHidden());
    grid = tab->leftGrid();
    grid->getItemPosition(grid->indexOf(tab->biFoldSheetsCaption()), &row, &column, &rowSpan,
                          &columnSpan);
    // With the print side present, the sheets caption moves down two rows to 14 and its box to 15.
    QCOMPARE(row, 14);
    grid->getItemPosition(grid->indexOf(combo("BFpS")), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(row, 15);
}

void tst_finishingtab::storedFoldChecksOnlyItsButton_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("checked"); // the switch's keyword, empty for none
    // The match on the stored fold is case-sensitive, so zfold checks no switch at all.
    QTest::newRow("Z-fold") << QByteArray("FldA=Zfold;None\n") << "cTriFldZ";
    QTest::newRow("engineering fold") << QByteArray("FldA=EngrFold;None\n") << "cEngrFld";
    QTest::newRow("bi-fold") << QByteArray("FldA=Bifold;None\n") << "cBiFld";
    QTest::newRow("tri-fold") << QByteArray("FldA=Trifold;None\n") << "cTriFld";
    QTest::newRow("none") << QByteArray("FldA=None;None\n") << "";
    QTest::newRow("wrong case") << QByteArray("FldA=zfold;None\n") << "";
    QTest::newRow("nothing stored") << QByteArray() << "";
}

void tst_finishingtab::storedFoldChecksOnlyItsButton()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, checked);
    makeTab(fullQueue, stored);
    for (const char* keyword : {"cTriFld", "cBiFld", "cTriFldZ", "cEngrFld"})
        QCOMPARE(button(keyword)->isChecked(), checked == QLatin1String(keyword));
    if (!checked.isEmpty())
        QCOMPARE(marked(checked), QStringLiteral("True"));
    // Checking a switch from stored values must not ask the dialog for a pass.
    QCOMPARE(dialog->passes, 0);
}

void tst_finishingtab::twoFoldsLeaveFoldAlone()
{
    makeTab(fullQueue);
    dialog->runPasses = false; // the exclusion would disable the second switch
    // setChecked, not only a click, marks FldA as Trifold and the tri-fold switch as True.
    button("cTriFld")->setChecked(true);
    QCOMPARE(marked("FldA"), QStringLiteral("Trifold"));
    QCOMPARE(marked("cTriFld"), QStringLiteral("True"));

    // A second fold switch on top neither overwrites FldA nor turns the first switch off in the
    // model.
    button("cBiFld")->setChecked(true);
    QCOMPARE(marked("FldA"), QStringLiteral("Trifold"));
    QCOMPARE(marked("cTriFld"), QStringLiteral("True"));
}

void tst_finishingtab::noFoldMarksNone()
{
    makeTab(fullQueue, "FldA=Trifold;None\nFldB=Outside;None\nFldC=Inward;None\nFldD=2;None\n");
    QVERIFY(button("cTriFld")->isChecked());
    QCOMPARE(combo("FldB")->currentText(), QStringLiteral("Outside"));
    QCOMPARE(marked("FldB"), QStringLiteral("Outside"));

    // Clicks the check box itself, as a user does. Every fold setting then marks None and all four
    // switches mark False, not only the tri-fold ones.
    button("cTriFld")->checkBoxWidget()->click();
    for (const char* keyword : {"FldA", "FldB", "FldC", "FldD", "BiFldB", "BFpS"})
        QCOMPARE(marked(keyword), QStringLiteral("None"));
    for (const char* keyword : {"cBiFld", "cTriFld", "cTriFldZ", "cEngrFld"})
        QCOMPARE(marked(keyword), QStringLiteral("False"));
    // The tri-fold settings start over at their first entry.
    QCOMPARE(combo("FldB")->currentIndex(), 0);
    QCOMPARE(combo("FldC")->currentIndex(), 0);
    QCOMPARE(combo("FldD")->currentIndex(), 0);
    // Disabled because the switch that enables it is now off.
    QVERIFY(!combo("FldB")->isEnabled());
}

void tst_finishingtab::storedFoldWinsOverStoredSwitches()
{
    // Written by hand or by another program: the switches say tri-fold, the
    // fold option says bi-fold. The fold option is what the printer gets.
    makeTab(fullQueue, "cTriFld=True\ncBiFld=False\nFldA=Bifold;None\nBiFldB=Inside;None\n");
    // The bi-fold switch follows FldA, and the tri-fold switch goes off in the model too. BiFldB
    // keeps its stored Inside, while FldB, a tri-fold setting, stays None.
    QVERIFY(button("cBiFld")->isChecked());
    QVERIFY(!button("cTriFld")->isChecked());
    QCOMPARE(marked("FldA"), QStringLiteral("Bifold"));
    QCOMPARE(marked("cBiFld"), QStringLiteral("True"));
    QCOMPARE(marked("cTriFld"), QStringLiteral("False"));
    QCOMPARE(marked("BiFldB"), QStringLiteral("Inside"));
    QCOMPARE(marked("FldB"), QStringLiteral("None"));
    // Everything happened inside the refresh: no constraint pass ran.
    QCOMPARE(dialog->passes, 0);
    // The tri-fold caption stays enabled even though its switch is off.
    QVERIFY(tab->triFoldCaption()->isEnabled());
}

void tst_finishingtab::zFoldOffResetsBiFoldSettings()
{
    makeTab(fullQueue, "FldA=Zfold;None\nBiFldB=Outside;None\nBFpS=3;None\n");
    QVERIFY(button("cTriFldZ")->isChecked());
    // Both boxes are moved to index 1 by hand first, so their return to 0 can be seen.
    combo("BiFldB")->setCurrentIndex(1);
    combo("BFpS")->setCurrentIndex(1);

    // Z-fold has no settings of its own, yet switching it off still returns the bi-fold boxes to
    // their first entry.
    button("cTriFldZ")->checkBoxWidget()->click();
    QVERIFY(!button("cTriFldZ")->isChecked());
    QCOMPARE(combo("BiFldB")->currentIndex(), 0);
    QCOMPARE(combo("BFpS")->currentIndex(), 0);
    QCOMPARE(marked("FldA"), QStringLiteral("None"));
    QCOMPARE(marked("cTriFldZ"), QStringLiteral("False"));
}

void tst_finishingtab::allFourFoldsMarkTheirCaptions()
{
    makeTab(fullQueue);
    // The fold switches exclude each other in the model, so a constraint
    // pass would switch them off again: the marks are shown by hand here.
    dialog->runPasses = false;
    const QList<QLabel*> captions = {tab->triFoldCaption(), tab->biFoldCaption(),
                                     tab->zFoldCaption(), tab->engineeringFoldCaption()};
    for (const char* keyword : {"cTriFld", "cBiFld", "cTriFldZ"})
        button(keyword)->setChecked(true);
    // Called directly because runPasses is off, so no pass would call it.
    tab->markCustomConstraints();
    QVERIFY(!tab->hasConstraint()); // three are not four

    button("cEngrFld")->setChecked(true);
    tab->markCustomConstraints();
    QVERIFY(tab->hasConstraint());
    for (QLabel* caption : captions)
        QVERIFY(CaptionMark::isMarked(caption));

    // Clearing removes the mark, including any image it put into each caption's text.
    tab->clearConstraintMarks();
    for (QLabel* caption : captions) {
        QVERIFY(!CaptionMark::isMarked(caption));
        QVERIFY(!caption->text().contains(QStringLiteral("<img")));
    }
    button("cBiFld")->setChecked(false);
    // Reset by hand, as the stub does each round, before marking again with three switches on.
    tab->constraintShown = false;
    tab->markCustomConstraints();
    QVERIFY(!tab->hasConstraint());
}

void tst_finishingtab::constraintSwitchesFeatureOff_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("feature");
    QTest::addColumn<QStringList>("markedNone");
    QTest::addColumn<QStringList>("resetBoxes");

    // markedNone lists the options the model must mark None, and resetBoxes the boxes that must
    // return to index 0. For staple, Scnt is reset but is not among those marked None.
    QTest::newRow("bi-fold") << QByteArray("FldA=Bifold;None\nBiFldB=Outside;None\nBFpS=3;None\n")
                             << "cBiFld" << QStringList{"FldA", "BiFldB", "BFpS"}
                             << QStringList{"BiFldB", "BFpS"};
    QTest::newRow("tri-fold") << QByteArray("FldA=Trifold;None\nFldB=Outside;None\n"
                                            "FldC=Outward;None\nFldD=2;None\n")
                              << "cTriFld" << QStringList{"FldA", "FldB", "FldC", "FldD"}
                              << QStringList{"FldB", "FldC", "FldD"};
    QTest::newRow("staple") << QByteArray("Stpl=Rear;None\nScnt=Two;Auto\n") << "cStpl"
                            << QStringList{"Stpl"} << QStringList{"Stpl", "Scnt"};
    QTest::newRow("punch") << QByteArray("Pnch=3Hole;None\n") << "cHole" << QStringList{"Pnch"}
                           << QStringList{"Pnch"};
}

void tst_finishingtab::constraintSwitchesFeatureOff()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, feature);
    QFETCH(QStringList, markedNone);
    QFETCH(QStringList, resetBoxes);
    makeTab(fullQueue, stored);
    dialog->setConstraints(); // as after every selection
    SolCheckBoxButton* featureButton = button(feature);
    QVERIFY(featureButton->isChecked());
    // The stored values put each box past its first entry, so the later check for index 0 shows a
    // real reset.
    for (const QString& keyword : resetBoxes)
        QVERIFY2(combo(keyword)->currentIndex() > 0, qPrintable(keyword));

    // Transparencies are chosen on the Basic tab: no staple, punch or fold.
    PrinterOptionSet::currentOptionSet()->markOptionChoice("MediaType", "Transparency");
    dialog->setConstraints();

    QVERIFY(!featureButton->isChecked());
    // The switch goes off and is disabled, and it is marked False rather than only unchecked.
    QVERIFY(!featureButton->isEnabled());
    QCOMPARE(marked(feature), QStringLiteral("False"));
    for (const QString& keyword : markedNone)
        QCOMPARE(marked(keyword), QStringLiteral("None"));
    // The settings start over, as after a click, without a pass of their own.
    for (const QString& keyword : resetBoxes) {
        QCOMPARE(combo(keyword)->currentIndex(), 0);
        QVERIFY(!combo(keyword)->isEnabled());
    }
    QCOMPARE(dialog->nested, 0);
    // The first listed option, e.g. FldA for bi-fold, is collected as None.
    QCOMPARE(tab->collectValues().value(markedNone.constFirst()), QStringLiteral("None"));
}

void tst_finishingtab::stapleMethod_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("choosable");
    // choosable is true only for the full queue: with two methods or none, the method box stays
    // disabled even when stapling is on.
    QTest::newRow("two methods") << staplePunchQueue << false;
    QTest::newRow("three methods") << fullQueue << true;
    // Nothing to choose: the empty box is not offered.
    QTest::newRow("no staple method") << foldNoUnitQueue << false;
    QTest::newRow("no staple method, other author") << offKeyedQueue << false;
}

void tst_finishingtab::stapleMethod()
{
    QFETCH(QString, queue);
    QFETCH(bool, choosable);
    makeTab(queue);
    dialog->setConstraints(); // as after every selection
    SolCheckBoxButton* staple = button("cStpl");
    QVERIFY(staple->isEnabled());
    QVERIFY(!staple->isChecked());
    // Clicking the box, as a user does, enables the position box on every queue, but the method
    // box only where it is choosable.
    staple->checkBoxWidget()->click();
    QVERIFY(staple->isChecked());
    QCOMPARE(combo("Scnt")->isEnabled(), choosable);
    QCOMPARE(tab->stapleMethodCaption()->isEnabled(), choosable);
    QVERIFY(combo("Stpl")->isEnabled());
    QCOMPARE(marked("cStpl"), QStringLiteral("True"));
}

void tst_finishingtab::storedStapleAndPunch_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("staple");
    QTest::addColumn<bool>("punch");
    // The switch follows the stored position, not the stored switch: cStpl=False with RearLeft
    // still checks it, and cStpl=True with Off leaves it unchecked.
    QTest::newRow("Front inside a longer keyword")
        << QByteArray("Stpl=DualFront;Off\n") << true << false;
    QTest::newRow("punch off") << QByteArray("Pnch=None;None\n") << false << false;
    QTest::newRow("two holes") << QByteArray("Pnch=2Hole;None\n") << false << true;
    QTest::newRow("rear, switches stored off")
        << QByteArray("cStpl=False\ncHole=False\nStpl=RearLeft;Off\nPnch=2Hole;None\n") << true
        << true;
    QTest::newRow("switches stored on, values off")
        << QByteArray("cStpl=True\ncHole=True\nStpl=Off;Off\nPnch=None;None\n") << false << false;
}

void tst_finishingtab::storedStapleAndPunch()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, staple);
    QFETCH(bool, punch);
    makeTab(staplePunchQueue, stored);
    QCOMPARE(button("cStpl")->isChecked(), staple);
    QCOMPARE(button("cHole")->isChecked(), punch);
    QCOMPARE(marked("cStpl"), staple ? QStringLiteral("True") : QStringLiteral("False"));
    QCOMPARE(marked("cHole"), punch ? QStringLiteral("True") : QStringLiteral("False"));
    QCOMPARE(combo("Stpl")->isEnabled(), staple);
    QCOMPARE(combo("Pnch")->isEnabled(), punch);
    // With stapling off, the model marks Off, which is this queue's off keyword for staple.
    if (!staple)
        QCOMPARE(marked("Stpl"), QStringLiteral("Off"));
    // The punch caption stays enabled even when punching is off.
    QVERIFY(tab->punchCaption()->isEnabled());
}

void tst_finishingtab::anyStoredChoiceSwitchesOn_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("staple"); // collected; the switch is on unless it is the off choice
    QTest::addColumn<QString>("punch");

    QTest::newRow("top left") << offKeyedQueue << QByteArray("Stpl=TopLeft;Off\n") << "TopLeft"
                              << "Off";
    QTest::newRow("four holes") << offKeyedQueue << QByteArray("Pnch=Punch4;Off\n") << "Off"
                                << "Punch4";
    QTest::newRow("both, German") << germanQueue
                                  << QByteArray("Stpl=Saddle;False\nPnch=Euro2;False\n") << "Saddle"
                                  << "Euro2";
    QTest::newRow("both stored off")
        << offKeyedQueue << QByteArray("Stpl=Off;Off\nPnch=Off;Off\n") << "Off"
        << "Off";
    // Rear and 3Hole aren't choices of the off-keyed queue, so both features fall back to Off.
    QTest::newRow("choices this printer lacks")
        << offKeyedQueue << QByteArray("Stpl=Rear;None\nPnch=3Hole;None\n") << "Off"
        << "Off";
}

void tst_finishingtab::anyStoredChoiceSwitchesOn()
{
    // Whatever the printer calls its positions, a stored one switches the
    // feature on, and the next Apply sends it again.
    QFETCH(QString, queue);
    QFETCH(QByteArray, stored);
    QFETCH(QString, staple);
    QFETCH(QString, punch);
    makeTab(queue, stored);
    dialog->setConstraints(); // as after every selection
    // The staple option's off keyword also serves for punch here; in every row the punch off value
    // is that same keyword.
    const QString off =
        ChoiceMeaning::offKeyword(PrinterOptionSet::currentOptionSet()->option("Stpl"));
    // A switch is on exactly when its collected value isn't the off keyword, e.g. TopLeft checks
    // staple and leaves punch Off.
    QCOMPARE(button("cStpl")->isChecked(), staple != off);
    QCOMPARE(button("cHole")->isChecked(), punch != off);
    if (staple != off)
        QCOMPARE(combo("Stpl")->currentKeyword(), staple);
    if (punch != off)
        QCOMPARE(combo("Pnch")->currentKeyword(), punch);
    QCOMPARE(marked("Stpl"), staple);
    QCOMPARE(marked("Pnch"), punch);
    const QHash<QString, QString> values = tab->collectValues();
    QCOMPARE(values.value("Stpl"), staple);
    QCOMPARE(values.value("Pnch"), punch);
}

void tst_finishingtab::featuresOffInAnyWording_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<bool>("germanPanel");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("off");

    const QByteArray none("FldA=Trifold;None\nFldB=Inside;None\nFldC=Inward;None\n"
                          "Stpl=Rear;None\nPnch=2Hole;None\n");
    const QByteArray off("FldA=Trifold;Off\nFldB=Inside;Off\nFldC=Inward;Off\n"
                         "Stpl=TopLeft;Off\nPnch=Punch4;Off\n");
    const QByteArray falseKeyed("FldA=Trifold;False\nFldB=Inside;False\nFldC=Inward;False\n"
                                "Stpl=UpperLeft;False\nPnch=Euro4;False\n");
    // In each row, off is the keyword the queue uses for its off choice, and the stored positions
    // are ones that queue offers.
    QTest::newRow("None, English") << fullQueue << false << none << "None";
    QTest::newRow("None, German panel") << fullQueue << true << none << "None";
    QTest::newRow("Off, English") << offKeyedQueue << false << off << "Off";
    QTest::newRow("Off, German panel") << offKeyedQueue << true << off << "Off";
    QTest::newRow("False, German PPD") << germanQueue << false << falseKeyed << "False";
    QTest::newRow("False, German PPD and panel") << germanQueue << true << falseKeyed << "False";
}

void tst_finishingtab::featuresOffInAnyWording()
{
    // The off choice is the one the PPD keys as such, whatever its text, its
    // place in the list and the panel's language: it leaves the boxes, and
    // switching a feature off marks and sends it.
    QFETCH(QString, queue);
    QFETCH(bool, germanPanel);
    QFETCH(QByteArray, stored);
    QFETCH(QString, off);
    // Loaded only for the German panel rows. The scope guard removes it in every row, which does
    // no harm when it was never installed.
    QTranslator german;
    if (germanPanel) {
        QVERIFY(german.load(QStringLiteral(":/strings/german")));
        QCoreApplication::installTranslator(&german);
    }
    const auto removeTranslator =
        qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    makeTab(queue, stored);
    dialog->setConstraints(); // as after every selection

    // The stored positions switch tri-fold, staple and punch on after the pass.
    for (const char* keyword : {"cTriFld", "cStpl", "cHole"})
        QVERIFY2(button(keyword)->isChecked(), keyword);
    for (const char* keyword : {"FldB", "FldC", "FldD", "BiFldB", "BFpS", "Stpl", "Pnch"}) {
        QVERIFY2(combo(keyword)->count() > 0, keyword);
        // A negative findKeyword means the off choice appears in no box, whatever text the PPD
        // gives it.
        QVERIFY2(combo(keyword)->findKeyword(off) < 0, keyword);
    }

    // Switching the three features off marks every setting with the off keyword, the bi-fold ones
    // included.
    for (const char* keyword : {"cTriFld", "cStpl", "cHole"})
        button(keyword)->checkBoxWidget()->click();
    const QStringList settings = {"FldA", "FldB", "FldC", "FldD", "BiFldB", "BFpS", "Stpl", "Pnch"};
    for (const QString& keyword : settings)
        QCOMPARE(marked(keyword), off);
    // The switches mark False whatever keyword the PPD uses for off.
    for (const char* keyword : {"cTriFld", "cBiFld", "cStpl", "cHole"})
        QCOMPARE(marked(keyword), QStringLiteral("False"));
    const QHash<QString, QString> values = tab->collectValues();
    for (const QString& keyword : settings)
        QCOMPARE(values.value(keyword), off);
}

void tst_finishingtab::mediaForbiddingEveryChoiceSwitchesOff_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("off");

    QTest::newRow("off keyed Off")
        << offKeyedQueue << QByteArray("Stpl=TopLeft;Off\nPnch=Punch4;Off\n") << "Off";
    QTest::newRow("off keyed False, German")
        << germanQueue << QByteArray("Stpl=UpperLeft;False\nPnch=Euro4;False\n") << "False";
}

void tst_finishingtab::mediaForbiddingEveryChoiceSwitchesOff()
{
    // Film forbids every staple and every punch choice: the switches
    // themselves are forbidden, go off, and send the off choices.
    QFETCH(QString, queue);
    QFETCH(QByteArray, stored);
    QFETCH(QString, off);
    makeTab(queue, stored);
    dialog->setConstraints();
    QVERIFY(button("cStpl")->isChecked());
    QVERIFY(button("cHole")->isChecked());

    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    // Film is set directly in the model, as if chosen on another tab; each switch's True choice is
    // constrained before the pass runs.
    set->markOptionChoice("MediaType", "Film");
    for (const char* keyword : {"cStpl", "cHole"})
        QVERIFY2(set->option(keyword)->choiceByKeyword("True")->isConstrained(), keyword);
    // The pass turns both switches off and disables them, marks them False, and marks the off
    // keyword on the position options so that it is collected.
    dialog->setConstraints();

    for (const char* keyword : {"cStpl", "cHole"}) {
        QVERIFY2(!button(keyword)->isChecked(), keyword);
        QVERIFY2(!button(keyword)->isEnabled(), keyword);
        QCOMPARE(marked(keyword), QStringLiteral("False"));
    }
    QCOMPARE(marked("Stpl"), off);
    QCOMPARE(marked("Pnch"), off);
    const QHash<QString, QString> values = tab->collectValues();
    QCOMPARE(values.value("Stpl"), off);
    QCOMPARE(values.value("Pnch"), off);
}

void tst_finishingtab::separationWithoutRotateCopies()
{
    makeTab(staplePunchQueue);
    SolButtonGroup* separation = group("Sep");
    QVERIFY(separation->isEnabled());
    // On this queue the rotate copies button is disabled while the offset button stays enabled.
    QVERIFY(separation->button(1)->isEnabled());
    QVERIFY(!separation->button(2)->isEnabled());
    // The other author's offset choice has a wording of its own ("Shift each
    // job"); the button keeps the panel's words for it.
    QCOMPARE(separation->button(1)->accessibleName(), QStringLiteral("Offset jobs"));
    QTest::mouseClick(separation->button(1), Qt::LeftButton);
    // The button maps to the PPD keyword Jog, not to its text.
    QCOMPARE(marked("Sep"), QStringLiteral("Jog"));
    QCOMPARE(tab->collectValues().value(QStringLiteral("Sep")), QStringLiteral("Jog"));

    // makeTab deletes the previous dialog itself, so another queue can be selected without
    // cleanup; on this queue both buttons are enabled.
    makeTab(foldNoUnitQueue);
    separation = group("Sep");
    QVERIFY(separation->button(1)->isEnabled());
    QVERIFY(separation->button(2)->isEnabled());
}

void tst_finishingtab::rotateGroup()
{
    makeTab(staplePunchQueue);
    SolButtonGroup* rotate = group("Rotate");
    QCOMPARE(rotate->title(), UserSettings::rotate180Text() + QLatin1Char(':'));
    // Off is index 0 and the default; button 1 marks Rotate True.
    QCOMPARE(rotate->checkedIndex(), 0);
    QTest::mouseClick(rotate->button(1), Qt::LeftButton);
    QCOMPARE(marked("Rotate"), QStringLiteral("True"));
    QCOMPARE(tab->collectValues().value(QStringLiteral("Rotate")), QStringLiteral("True"));

    // A printer without the option shows "Off" in a disabled group.
    makeTab(foldNoUnitQueue);
    rotate = group("Rotate");
    QVERIFY(!rotate->isEnabled());
    QCOMPARE(rotate->checkedIndex(), 0);
    // Rotate is also left out of collectValues.
    QVERIFY(!tab->collectValues().contains(QStringLiteral("Rotate")));
}

void tst_finishingtab::translatedButtonsFindEnglishChoices()
{
    // A French desktop and a PPD whose separation choices are in English
    // only: the buttons still find their choices, and read in French.
    QTranslator french;
    QVERIFY(french.load(QStringLiteral(":/strings/french")));
    QCoreApplication::installTranslator(&french);
    makeTab(fullQueue, "Sep=Rot;None\nRotate=True;False\n");
    // The translator is removed right after makeTab, yet the checks below still read French, so
    // the texts are fixed when the tab is built.
    QCoreApplication::removeTranslator(&french);

    SolButtonGroup* separation = group("Sep");
    // A stored Rot selects the third button, index 2.
    QCOMPARE(separation->checkedIndex(), 2);
    QCOMPARE(separation->checkedName(), QStringLiteral("Rotation des copies"));
    // The caption joins the translated title and the translated choice, with a space after the
    // colon.
    QVERIFY(separation->caption()->text().startsWith(QStringLiteral("Séparation:")));
    QVERIFY(separation->caption()->text().endsWith(QStringLiteral(" Rotation des copies")));
    QCOMPARE(group("Rotate")->checkedIndex(), 1);
    QTest::mouseClick(separation->button(1), Qt::LeftButton);
    QCOMPARE(marked("Sep"), QStringLiteral("Jog"));
    QCOMPARE(tab->collectValues().value(QStringLiteral("Sep")), QStringLiteral("Jog"));
}

void tst_finishingtab::switchedOffFeaturesCollect_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("keyword");
    // A null value means the keyword must be absent from collectValues, not just empty.
    QTest::addColumn<QString>("value"); // null: not collected

    QTest::newRow("full: fold") << fullQueue << "FldA"
                                << "None";
    QTest::newRow("full: tri-fold side") << fullQueue << "FldB"
                                         << "None";
    QTest::newRow("full: tri-fold direction") << fullQueue << "FldC"
                                              << "None";
    QTest::newRow("full: tri-fold sheets") << fullQueue << "FldD"
                                           << "None";
    QTest::newRow("full: bi-fold side") << fullQueue << "BiFldB"
                                        << "None";
    QTest::newRow("full: bi-fold sheets") << fullQueue << "BFpS"
                                          << "None";
    QTest::newRow("full: punch") << fullQueue << "Pnch"
                                 << "None";
    QTest::newRow("full: staple") << fullQueue << "Stpl"
                                  << "None";
    QTest::newRow("full: staple switch") << fullQueue << "cStpl"
                                         << "False";
    QTest::newRow("full: fold switch") << fullQueue << "cEngrFld"
                                       << "False";
    // Auto, 1 staple, 2 staples: no choice means "off"; the printer's
    // default stands.
    QTest::newRow("full: staple method") << fullQueue << "Scnt" << QString();
    // The other author's "Off" keyword, not a "None" the PPD does not have.
    QTest::newRow("other author: staple") << staplePunchQueue << "Stpl"
                                          << "Off";
    QTest::newRow("other author: staple method") << staplePunchQueue << "Scnt" << QString();
    // On this queue punch still sends None while staple sends Off.
    QTest::newRow("other author: punch") << staplePunchQueue << "Pnch"
                                         << "None";
    // This queue has no fold option, so neither FldA nor the tri-fold switch is collected.
    QTest::newRow("other author: no fold") << staplePunchQueue << "FldA" << QString();
    QTest::newRow("other author: fold switch") << staplePunchQueue << "cTriFld" << QString();
}

void tst_finishingtab::switchedOffFeaturesCollect()
{
    QFETCH(QString, queue);
    QFETCH(QString, keyword);
    QFETCH(QString, value);
    // The stored choices say "on"; the switches are turned off by hand.
    makeTab(queue, "FldA=Trifold;None\nFldB=Inside;None\nBiFldB=Inside;None\nBFpS=3;None\n"
                   "Stpl=Rear;None\nScnt=Two;Auto\nPnch=2Hole;None\n");
    // Only checked switches are clicked; afterwards every switch must be off.
    for (SolCheckBoxButton* checkButton : tab->checkButtons()) {
        if (checkButton->isChecked())
            checkButton->checkBoxWidget()->click();
        QVERIFY(!checkButton->isChecked());
    }
    const QHash<QString, QString> values = tab->collectValues();
    QCOMPARE(values.value(keyword), value);
    // value() gives a null string for a missing key, and that compares equal to an empty one, so
    // contains is checked on its own.
    QCOMPARE(values.contains(keyword), !value.isNull());
}

void tst_finishingtab::chosenFoldIsCollected()
{
    // Engineering fold, a centre staple and one staple are stored; the chosen values are
    // collected, and the unused fold settings are sent as None.
    makeTab(fullQueue, "FldA=EngrFold;None\nStpl=Center;None\nScnt=One;Auto\n");
    const QHash<QString, QString> values = tab->collectValues();
    QCOMPARE(values.value("FldA"), QStringLiteral("EngrFold"));
    // The fold switch is collected as well, as True.
    QCOMPARE(values.value("cEngrFld"), QStringLiteral("True"));
    QCOMPARE(values.value("Stpl"), QStringLiteral("Center"));
    QCOMPARE(values.value("Scnt"), QStringLiteral("One"));
    QCOMPARE(values.value("BiFldB"), QStringLiteral("None"));
    QCOMPARE(values.value("FldB"), QStringLiteral("None"));
}

void tst_finishingtab::switchPictureFollowsState()
{
    makeTab(staplePunchQueue);
    QPushButton* image = button("cStpl")->imageButtonWidget();
    // The picture follows the checked state: staple while off, staple-selected while on.
    QCOMPARE(picture(image->icon()), picture(QIcon(":/icons/staple")));
    // Clicking the image toggles the switch in the same way the box does.
    image->click();
    QVERIFY(button("cStpl")->isChecked());
    QCOMPARE(picture(image->icon()), picture(QIcon(":/icons/staple-selected")));
    image->click();
    QCOMPARE(picture(image->icon()), picture(QIcon(":/icons/staple")));
}

void tst_finishingtab::inTheStripBetweenLayoutAndImaging()
{
    // Checked at the end: watcher.seen must be empty, and its texts are printed when it isn't.
    ModalWatcher watcher;
    SolDialog window;
    QTableWidget* table = window.printerPage()->table();
    // Selects the queue's row in the printer table and reports whether the current set now belongs
    // to that queue. A queue missing from the table leaves the selection as it was.
    auto select = [&](const QString& queue) {
        const int row = WindowFixture::rowOf(window, queue);
        if (row >= 0)
            table->setCurrentCell(row, 0);
        return PrinterOptionSet::currentOptionSet() &&
               PrinterOptionSet::currentOptionSet()->printerName() == queue;
    };
    // The Finishing tab sits at index 3, right after Layout.
    const int index = 3;
    QCOMPARE(window.tabStrip()->tabText(index - 1), QStringLiteral("Layout"));
    QCOMPARE(window.tabStrip()->tabText(index), QStringLiteral("Finishing"));
    QVERIFY(qobject_cast<FinishingTab*>(window.allTabs().at(index)));

    QVERIFY(select(fullQueue));
    // The tab is enabled for queues with finishing options and disabled for the maker's queue that
    // has none.
    QVERIFY(window.tabStrip()->isTabEnabled(index));
    QVERIFY(select(plainMakerQueue));
    QVERIFY(!window.tabStrip()->isTabEnabled(index));
    QVERIFY(select(staplePunchQueue));
    QVERIFY(window.tabStrip()->isTabEnabled(index));
    QVERIFY2(watcher.seen.isEmpty(), qPrintable(watcher.texts().join(QLatin1Char('|'))));
}

// Builds a main function that creates the application the widgets need and runs each private slot
// as a test.
QTEST_MAIN(tst_finishingtab)
#include "tst_finishingtab.moc"
