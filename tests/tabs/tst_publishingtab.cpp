/*
 * Tests PublishingTab's cover, page-insert and interleaving controls against option sets built
 * from PPD fixtures with CUPS and FeatureModelBuilder, each installed as the current option set.
 * PassRunner plays the main dialog: the tab's constraintPassRequested signal is wired to it, and
 * it repeats the constraint pass until a pass changes nothing. Every test builds its tab through
 * makeTab, after init has cleared the settings path, and cleanup deletes the runner and resets the
 * global option set and settings path so no state reaches the next test. The checks cover widget
 * bindings, availability, page-list validation, cover-side values, resets forced by GWLToggle and
 * a round trip through a settings file.
 */
#include "model/FeatureModelBuilder.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/PublishingTab.h"
#include "tests/support/TestPaths.h"
#include "ui/CaptionMark.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/SolDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cups/ppd.h>

namespace {

// Stands in for the main dialog: one constraint pass over the tab, repeated
// while widgets had to change, as the main window runs it.
class PassRunner : public QWidget
{
    Q_OBJECT

public:
    // Stays null in the availability row without a printer, where setConstraints then returns at
    // once.
    PublishingTab* tab = nullptr;

public slots:
    // Runs the tab's constraint steps in a fixed order: enable or disable widgets, update custom
    // constraints, clear the old caption marks, then mark again. It repeats while enableOptions
    // reports a change, because enabling one widget can change what another may do.
    void setConstraints()
    {
        if (!tab || !PrinterOptionSet::currentOptionSet())
            return;
        // At most 11 passes, so widgets that keep switching each other cannot hold the test in a
        // loop.
        for (int pass = 0; pass < 11; ++pass) {
            // Reset before each pass so the pass can show its constraint again.
            tab->constraintShown = false;
            const bool changed = tab->enableOptions();
            tab->updateCustomConstraints();
            // Marks are cleared before marking so a caption whose constraint went away in this
            // pass is not left marked.
            tab->clearConstraintMarks();
            tab->markCustomConstraints();
            // A pass that changed nothing means the widgets are settled.
            if (!changed)
                break;
        }
    }
};

// Opens a fixture under the test data's ppd folder and fills a newly allocated option set from it.
// Returns null when CUPS cannot open or parse the file, which makeTab reports with the fixture
// name.
PrinterOptionSet* buildSet(const QString& fixture)
{
    const QByteArray path = QFile::encodeName(TestPaths::testData("ppd/" + fixture));
    ppd_file_t* ppd = ppdOpenFile(path.constData());
    if (!ppd)
        return nullptr;
    auto* set = new PrinterOptionSet;
    FeatureModelBuilder::buildOptionSet(ppd, set);
    ppdClose(ppd);
    return set;
}

// Reads the model rather than the widget: the keyword of the choice marked for an option in the
// current set, or an empty string when the option is absent or has no marked choice.
QString marked(const QString& keyword)
{
    kOption* option = PrinterOptionSet::currentOptionSet()->option(keyword);
    return option && option->markedChoice() ? option->markedChoice()->keyword() : QString();
}

// Picks an entry by its visible text. When the text is missing, QVERIFY2 fails the test and
// returns from this helper only, with the text in the message.
void selectText(ComboBoxEx* box, const QString& text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

// Cover sides as bits: 1 front outside, 2 front inside, 4 back outside, 8 back inside.
enum Sides
{
    // Bits are combined with |, as in FrontOut | BackIn, which is 1 + 8 = 9.
    FrontOut = 1,
    FrontIn = 2,
    BackOut = 4,
    BackIn = 8
};

} // namespace

// Each test gets a fresh runner and tab from makeTab; m_dir outlives the tests and holds the
// settings file written by the round trip.
class tst_publishingtab : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function.
    void init();
    // Runs after each test function, even after a failed check.
    void cleanup();

    void widgetsAndBindings();
    void availability_data();
    void availability();
    void backCoverRowFollowsThePrinter();
    void pageList_data();
    void pageList();
    void frontCoverSidesRecheckTheList();
    void emptyListWithPageInsertOnBlocksApply();
    void pageListRefusesLineBreaks();
    void coverSides_data();
    void coverSides();
    void inserterSourceRulesOutPrintingOntoIt();
    void pageInsertOffWritesNoList();
    void interleavingWithCoversMarksBoth();
    void forcedOffFeatureResetsItsInputs();
    void forcedOffInterleavingResetsItsInputs();
    void settingsRoundTrip_data();
    void settingsRoundTrip();

private:
    // Installs the fixture's option set, then builds the runner and tab; tab and dialog are valid
    // only after a successful call.
    void makeTab(const QString& fixture);
    // Null when the keyword's widget is missing or is not a QCheckBox.
    QCheckBox* box(const QString& keyword) const
    {
        return qobject_cast<QCheckBox*>(tab->optionWidget(keyword));
    }
    // sides is a mask of Sides bits; frontAndBack picks the front-and-back radio button rather
    // than front only.
    void coversOn(bool frontAndBack, int sides);
    // Replaces the page list with text typed key by key.
    void typePages(const QString& text);

    // Temporary folder, removed with the test object, where settingsRoundTrip writes Lisbon.cfg.
    QTemporaryDir m_dir;
    PassRunner* dialog = nullptr;
    PublishingTab* tab = nullptr;
};

void tst_publishingtab::init()
{
    // An empty path means refresh finds no stored settings to load.
    UserSettings::setPrinterSettingsPath(QString()); // nothing stored
}

void tst_publishingtab::cleanup()
{
    // Only the runner is deleted; the tab was created with it as parent, so its pointer is just
    // reset.
    delete dialog;
    dialog = nullptr;
    tab = nullptr;
    // The global set is reset so a test that builds no set, such as the no-printer row, starts
    // without one.
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::setPrinterSettingsPath(QString());
}

// The order matters: the current set must be installed before refresh reads it, and the signal is
// connected before refresh so any pass the tab asks for reaches the runner.
void tst_publishingtab::makeTab(const QString& fixture)
{
    PrinterOptionSet* set = buildSet(fixture);
    QVERIFY2(set, qPrintable(fixture));
    PrinterOptionSet::setCurrentOptionSet(set);
    dialog = new PassRunner;
    tab = new PublishingTab(dialog);
    // Both objects live in the test's thread, so the pass runs inside the emitting call; checks
    // right after a setChecked already see its result.
    QObject::connect(tab, &Tab::constraintPassRequested, dialog, &PassRunner::setConstraints);
    dialog->tab = tab;
    tab->refresh();
    // One explicit pass, so every test starts from a state whose constraints are already applied.
    dialog->setConstraints();
}

void tst_publishingtab::coversOn(bool frontAndBack, int sides)
{
    // Switching covers on first enables the radio buttons and side boxes that follow.
    tab->coverButton()->setChecked(true);
    (frontAndBack ? tab->frontAndBackCovers() : tab->frontCoverOnly())->setChecked(true);
    // This printer lists its inserters first, and sheets from an inserter are
    // not printed onto: the back cover comes from a cassette.
    if (frontAndBack)
        selectText(tab->backCoverSource(), "Cassette 2");
    // The masked int converts to bool: any nonzero bit checks the box.
    box("cCovPOFO")->setChecked(sides & FrontOut);
    box("cCovPOFI")->setChecked(sides & FrontIn);
    box("cCovPOBO")->setChecked(sides & BackOut);
    box("cCovPOBI")->setChecked(sides & BackIn);
}

void tst_publishingtab::typePages(const QString& text)
{
    // Clearing first makes the field hold exactly the typed text, which pageList compares
    // afterwards.
    tab->pageList()->clear();
    tab->pageList()->setFocus();
    // Typed as key presses, so the field's per-keystroke checks and messages run as they would for
    // a user.
    QTest::keyClicks(tab->pageList(), text);
}

void tst_publishingtab::widgetsAndBindings()
{
    makeTab("publishing-lisbon.ppd");
    QCOMPARE(tab->tabName(), QStringLiteral("Publishing"));

    // Pairs of PPD keyword and the objectName of the widget bound to it.
    const QList<QPair<QString, QString>> bound = {
        {"cCovBut", "chkButCvr"},
        {"cCovTRad", "rdButCvrFront"},
        {"cCovBRad", "rdButCvrFrontBack"},
        {"cCovPOFO", "chkBxCvrFrontOut"},
        {"cCovPOFI", "chkBxCvrFrontIn"},
        {"cCovPOBO", "chkBxCvrBackOut"},
        {"cCovPOBI", "chkBxCvrBackIn"},
        {"CvrM", "cmbBxCvrM"},
        {"BackCvrM", "cmbBxBackCvrM"},
        {"cInsBut", "chkButPins"},
        {"cInsPrnF", "chkBxPinsPrintOntoFront"},
        {"cInsPrnB", "chkBxPinsPrintOntoBack"},
        {"Pmed", "cmbBxPMed"},
        {"cIntBut", "chkButTint"},
        {"cIntPrn", "chkBxTintPrintOnto"},
        {"Tmed", "cmbBxTMed"},
    };
    // Every keyword must resolve to a widget with the expected name; a null widget fails with the
    // keyword in the message.
    for (const auto& pair : bound) {
        QWidget* widget = tab->optionWidget(pair.first);
        QVERIFY2(widget, qPrintable(pair.first));
        QCOMPARE(widget->objectName(), pair.second);
    }
    QCOMPARE(tab->optionLabel("CvrM")->objectName(), QStringLiteral("lblCvrM"));
    // Screen readers hear the captions, not the look-up keys.
    auto* frontSource = qobject_cast<QLabel*>(tab->optionLabel("CvrM"));
    QVERIFY(frontSource);
    QCOMPARE(frontSource->buddy(), tab->optionWidget("CvrM"));
    // The accessible name is the caption without its colon: "Cover Sheets From:" gives "Cover
    // Sheets From".
    QCOMPARE(tab->optionWidget("CvrM")->accessibleName() + QLatin1Char(':'), frontSource->text());
    QCOMPARE(tab->coverButton()->checkBoxWidget()->accessibleName(), QStringLiteral("Cover mode"));
    // The three feature switches, in this order.
    QCOMPARE(tab->checkButtons(),
             QList<SolCheckBoxButton*>(
                 {tab->coverButton(), tab->pageInsertButton(), tab->interleaveButton()}));

    // Source captions carry the PPD's option texts; the sources list the
    // PPD's choices in its order.
    QCOMPARE(qobject_cast<QLabel*>(tab->optionLabel("CvrM"))->text(),
             QStringLiteral("Cover Sheets From:"));
    // The first entry follows the PPD's choice order.
    QCOMPARE(tab->frontCoverSource()->itemText(0), QStringLiteral("Cover inserter (upper)"));
    // The entry shown at start is Cassette 2, not the first entry.
    QCOMPARE(tab->frontCoverSource()->currentText(), QStringLiteral("Cassette 2"));
    // The keyword differs from the shown text: "Cassette2" against "Cassette 2".
    QCOMPARE(tab->frontCoverSourceKeyword(), QStringLiteral("Cassette2"));

    // Everything starts off, with its inputs disabled.
    QVERIFY(!tab->coverButton()->isChecked());
    QVERIFY(!tab->pageInsertButton()->isChecked());
    QVERIFY(!tab->interleaveButton()->isChecked());
    QVERIFY(!tab->pageList()->isEnabled());
    QVERIFY(!tab->frontCoverSource()->isEnabled());
    QVERIFY(!tab->hasConstraint());
}

void tst_publishingtab::availability_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("available");
    // An empty fixture stands for no printer at all.
    QTest::newRow("all four sources") << "publishing-lisbon.ppd" << true;
    QTest::newRow("front cover only") << "publishing-frontcover.ppd" << true;
    QTest::newRow("maker model with covers") << "solvane-velora-c6020.ppd" << true;
    QTest::newRow("no publishing options") << "solvane-velora-m2010.ppd" << false;
    QTest::newRow("no printer") << QString() << false;
}

void tst_publishingtab::availability()
{
    QFETCH(QString, fixture);
    QFETCH(bool, available);
    // No option set is installed and no refresh is run; dialog->tab stays null, so any requested
    // pass does nothing.
    if (fixture.isEmpty()) {
        dialog = new PassRunner;
        tab = new PublishingTab(dialog);
        QObject::connect(tab, &Tab::constraintPassRequested, dialog, &PassRunner::setConstraints);
    } else {
        makeTab(fixture);
    }
    // Availability must come from the option set: the three PPDs with publishing options give
    // true.
    QCOMPARE(tab->isAvailable(), available);
    // An unavailable tab never holds the window's buttons back.
    if (!available)
        QVERIFY(!tab->hasConstraint());
}

void tst_publishingtab::backCoverRowFollowsThePrinter()
{
    makeTab("publishing-lisbon.ppd");
    // The back cover source follows the cover switch only while the printer offers one.
    QVERIFY(tab->coverButton()->hasDependent(tab->backCoverSource()));
    QVERIFY(!tab->backCoverSource()->isHidden());
    tab->coverButton()->setChecked(true);
    tab->frontAndBackCovers()->setChecked(true);
    QVERIFY(tab->backCoverSource()->isEnabled());

    // The same tab for a printer without a back cover source.
    PrinterOptionSet::setCurrentOptionSet(buildSet("publishing-frontcover.ppd"));
    // The same tab is refreshed against a different set without being rebuilt.
    tab->refresh();
    dialog->setConstraints();
    QVERIFY(!tab->coverButton()->hasDependent(tab->backCoverSource()));
    QVERIFY(tab->backCoverSource()->isHidden());
    // The caption is hidden together with its combo box.
    QVERIFY(tab->optionLabel("BackCvrM")->isHidden());
    // The cover feature itself still works.
    QVERIFY(tab->coverButton()->isEnabled());
    tab->coverButton()->setChecked(true);
    QVERIFY(tab->frontCoverSource()->isEnabled());
    QCOMPARE(tab->frontCoverSource()->currentText(), QStringLiteral("Upper drawer"));
    // The extra settings carry the shown text of the source, not its keyword.
    QCOMPARE(tab->extraSettings().value("VRCoverMedia"), QStringLiteral("Upper drawer"));

    // And back again.
    PrinterOptionSet::setCurrentOptionSet(buildSet("publishing-lisbon.ppd"));
    // refresh alone, with no pass, restores the back cover row and its dependency.
    tab->refresh();
    QVERIFY(tab->coverButton()->hasDependent(tab->backCoverSource()));
    QVERIFY(!tab->backCoverSource()->isHidden());
}

void tst_publishingtab::pageList_data()
{
    // typed is the raw input, message the text the user reads, and pages the normalised list Apply
    // would store, which is empty whenever the input is not usable.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("pages");

    const QString form = QStringLiteral("Please enter your specified pages.");
    const QString limit = QStringLiteral("You can only insert up to 50 pages.");
    const QString range = QStringLiteral("You can only enter page numbers between 2 and 511");
    // Spaces are dropped, ranges are expanded, pages are sorted and repeats are removed: "3,
    // 5-7,5" becomes "3,5,6,7".
    QTest::newRow("numbers and a range") << "3, 5-7,5" << QString() << "3,5,6,7";
    // A backwards range is accepted and stored in ascending order.
    QTest::newRow("range backwards") << "7-5" << QString() << "5,6,7";
    QTest::newRow("two") << "2" << QString() << "2";
    // "1-60" covers 60 pages, more than the 50 allowed, and the limit message wins even though
    // page 1 is also out of range.
    QTest::newRow("too many before the range") << "1-60" << limit << QString();
    QTest::newRow("huge range") << "3-2000000000" << limit << QString();
    // Without covers the allowed pages run from 2 to 511.
    QTest::newRow("one") << "1" << range << QString();
    QTest::newRow("past the last page") << "512" << range << QString();
    QTest::newRow("empty element") << "3,,5" << form << QString();
    QTest::newRow("two numbers") << "3 5" << form << QString();
    QTest::newRow("one-digit open range") << "5-" << form << QString();
    // Unfinished input shows no message yet, but still stores no pages and so still blocks Apply.
    QTest::newRow("trailing comma") << "3," << QString() << QString();
    QTest::newRow("open range") << "10-" << QString() << QString();
    QTest::newRow("trailing open range") << "3,10-" << QString() << QString();
}

// What the user reads while typing, and what Apply would store.
void tst_publishingtab::pageList()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, pages);

    makeTab("publishing-lisbon.ppd");
    tab->pageInsertButton()->setChecked(true);
    QVERIFY(tab->pageList()->isEnabled());
    typePages(typed);
    QCOMPARE(tab->pageList()->text(), typed);

    // The message is shown both as the caption's tooltip and as a caption mark, and a message is
    // present exactly when a mark is.
    QCOMPARE(tab->pageListMessage(), message);
    QCOMPARE(tab->pageInsertCaption()->toolTip(), message);
    QCOMPARE(CaptionMark::isMarked(tab->pageInsertCaption()), !message.isEmpty());
    QCOMPARE(tab->pages(), pages);
    // An empty normalised list, whether from bad or unfinished input, is both invalid and a
    // constraint on Apply.
    QCOMPARE(tab->pagesAreInvalid(), pages.isEmpty());
    QCOMPARE(tab->hasConstraint(), pages.isEmpty());
    const QMultiHash<QString, QString> extra = tab->extraSettings();
    // value() on a missing key would also give an empty string; the next check makes sure the key
    // is written once, even when empty.
    QCOMPARE(extra.value("VrPageinsertNums"), pages);
    QCOMPARE(extra.values("VrPageinsertNums").size(), 1);
}

// The lowest page allowed in the list depends on how many cover sides are printed, so changing
// cover sides must check the list again.
void tst_publishingtab::frontCoverSidesRecheckTheList()
{
    makeTab("publishing-lisbon.ppd");
    tab->pageInsertButton()->setChecked(true);
    typePages("2,9");
    QCOMPARE(tab->pages(), QStringLiteral("2,9"));

    // Both sides of the front cover take the first two pages.
    coversOn(false, FrontOut | FrontIn);
    // Two printed front sides raise the lowest allowed page from 2 to 3, so page 2 in "2,9"
    // becomes invalid.
    QCOMPARE(tab->pageListMessage(),
             QStringLiteral("You can only enter page numbers between 3 and 511"));
    QVERIFY(tab->pagesAreInvalid());
    QVERIFY(tab->hasConstraint());

    // With one front side the bound drops back to 2, and the list is valid again without being
    // retyped.
    box("cCovPOFI")->setChecked(false);
    QCOMPARE(tab->pageListMessage(), QString());
    QCOMPARE(tab->pages(), QStringLiteral("2,9"));
    QVERIFY(!tab->hasConstraint());
}

void tst_publishingtab::emptyListWithPageInsertOnBlocksApply()
{
    makeTab("publishing-lisbon.ppd");
    tab->pageInsertButton()->setChecked(true);
    // Page insert switched on with an empty list blocks Apply at once.
    QVERIFY(tab->hasConstraint());
    typePages("4");
    QVERIFY(!tab->hasConstraint());
    // Deleting the only character leaves the list empty, which has its own message.
    QTest::keyClick(tab->pageList(), Qt::Key_Backspace);
    QCOMPARE(tab->pageListMessage(), QStringLiteral("Please type a page range."));
    QVERIFY(tab->hasConstraint());

    // Switching page insert off drops the list and its message.
    tab->pageInsertButton()->setChecked(false);
    // Switching off clears the text as well as the message.
    QCOMPARE(tab->pageList()->text(), QString());
    QCOMPARE(tab->pageListMessage(), QString());
    QVERIFY(!tab->hasConstraint());
}

void tst_publishingtab::pageListRefusesLineBreaks()
{
    makeTab("publishing-lisbon.ppd");
    tab->pageInsertButton()->setChecked(true);
    tab->pageList()->setFocus();
    // insert() puts the text in at once, as a paste would, instead of key by key.
    tab->pageList()->insert(QStringLiteral("3\r\n4"));
    // The line breaks must not reach the field, however the field handles them.
    QVERIFY(!tab->pageList()->text().contains('\n'));
    QVERIFY(!tab->pageList()->text().contains('\r'));
    tab->pageList()->clear();
    tab->pageList()->insert(QStringLiteral("3,\n5"));
    QVERIFY(!tab->pageList()->text().contains('\n'));
}

void tst_publishingtab::coverSides_data()
{
    QTest::addColumn<bool>("frontAndBack");
    QTest::addColumn<int>("sides");
    // value is the expected VrCoverModeValue and radioState the expected
    // VrCovermodeRadioButtonState.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("radioState");

    // With no side printed the value reflects the cover mode: 16 for front only, 32 for front and
    // back.
    QTest::newRow("front, no side") << false << 0 << "16"
                                    << "1";
    QTest::newRow("front and back, no side") << true << 0 << "32"
                                             << "2";
    // With sides printed the value is the sum of the side bits: 1 + 8 = 9.
    QTest::newRow("front outside and back inside") << true << (FrontOut | BackIn) << "9"
                                                   << "2";
    // All four sides give 1 + 2 + 4 + 8 = 15.
    QTest::newRow("both covers, both sides")
        << true << (FrontOut | FrontIn | BackOut | BackIn) << "15"
        << "2";
    QTest::newRow("front, both sides") << false << (FrontOut | FrontIn) << "3"
                                       << "1";
}

void tst_publishingtab::coverSides()
{
    QFETCH(bool, frontAndBack);
    QFETCH(int, sides);
    QFETCH(QString, value);
    QFETCH(QString, radioState);

    makeTab("publishing-lisbon.ppd");
    coversOn(frontAndBack, sides);
    // No cover setting in these rows is a constraint.
    QVERIFY(!tab->hasConstraint());

    // The back cover's sides and source exist only with a back cover.
    QCOMPARE(box("cCovPOBO")->isEnabled(), frontAndBack);
    QCOMPARE(box("cCovPOBI")->isEnabled(), frontAndBack);
    QCOMPARE(tab->backCoverSource()->isEnabled(), frontAndBack);
    QCOMPARE(tab->backCoverCaption()->isEnabled(), frontAndBack);
    // The two radio buttons are separate options in the model, each marked True or False.
    QCOMPARE(marked("cCovTRad"), frontAndBack ? QStringLiteral("False") : QStringLiteral("True"));
    QCOMPARE(marked("cCovBRad"), frontAndBack ? QStringLiteral("True") : QStringLiteral("False"));
    QCOMPARE(marked("cCovPOBI"),
             (sides & BackIn) ? QStringLiteral("True") : QStringLiteral("False"));

    // The front source is picked after coversOn, so its Cassette 2 choice for the back stays.
    selectText(tab->frontCoverSource(), "Cassette 1");
    if (frontAndBack)
        selectText(tab->backCoverSource(), "Cassette 2");

    const QMultiHash<QString, QString> extra = tab->extraSettings();
    QCOMPARE(extra.value("VrCoverModeEnabled"), QStringLiteral("True"));
    QCOMPARE(extra.value("VrCoverModeValue"), value);
    QCOMPARE(extra.value("VrCovermodeRadioButtonState"), radioState);
    QCOMPARE(extra.value("VRCoverMedia"), QStringLiteral("Cassette 1"));
    // Without a back cover its source goes back to the first entry.
    QCOMPARE(extra.value("VRCoverMedia2"), frontAndBack ? QStringLiteral("Cassette 2")
                                                        : QStringLiteral("Cover inserter (upper)"));

    // collectValues holds PPD choice keywords ("Cassette1"), while extraSettings holds the shown
    // text ("Cassette 1").
    const QHash<QString, QString> values = tab->collectValues();
    QCOMPARE(values.value("cCovBut"), QStringLiteral("True"));
    QCOMPARE(values.value("cCovPOFO"),
             (sides & FrontOut) ? QStringLiteral("True") : QStringLiteral("False"));
    QCOMPARE(values.value("CvrM"), QStringLiteral("Cassette1"));
}

void tst_publishingtab::inserterSourceRulesOutPrintingOntoIt()
{
    makeTab("publishing-lisbon.ppd");
    // Covers on with only the back inside printed, so the back side is unaffected when the front
    // source changes.
    coversOn(true, BackIn);
    // The printer has its cover inserter fitted: sheets from it are not
    // printed onto.
    selectText(tab->frontCoverSource(), "Cover inserter (lower)");
    QCOMPARE(tab->frontCoverSourceKeyword(), QStringLiteral("Inserter2"));
    // With an inserter as the front source, both front sides are disabled.
    QVERIFY(!box("cCovPOFO")->isEnabled());
    QVERIFY(!box("cCovPOFI")->isEnabled());
    // The back source is still Cassette 2, so its printed side stays enabled and checked.
    QVERIFY(box("cCovPOBI")->isEnabled());
    QVERIFY(box("cCovPOBI")->isChecked());

    selectText(tab->frontCoverSource(), "Bypass tray");
    QCOMPARE(tab->frontCoverSourceKeyword(), QStringLiteral("Bypass"));
    // A tray that is not an inserter enables the front sides again.
    QVERIFY(box("cCovPOFO")->isEnabled());
    QVERIFY(box("cCovPOFI")->isEnabled());
}

void tst_publishingtab::pageInsertOffWritesNoList()
{
    makeTab("publishing-lisbon.ppd");
    // The state right after makeTab, with every feature off.
    const QMultiHash<QString, QString> extra = tab->extraSettings();
    QCOMPARE(extra.value("Pins"), QStringLiteral("Off"));
    QCOMPARE(extra.value("VrPageInsertEnabled"), QStringLiteral("False"));
    // An off feature writes "False" and a fixed value, and leaves out its list and media keys.
    QCOMPARE(extra.value("VrPageinsertValue"), QStringLiteral("-1"));
    QVERIFY(!extra.contains("VrPageinsertNums"));
    QVERIFY(!extra.contains("VRPageinsertMedia"));
    QCOMPARE(extra.value("VrCoverModeEnabled"), QStringLiteral("False"));
    QVERIFY(!extra.contains("VrCoverModeValue"));
    QCOMPARE(extra.value("VrIntLvEnabled"), QStringLiteral("False"));
    QCOMPARE(extra.value("VrIntLvValue"), QStringLiteral("0"));
    QVERIFY(!extra.contains("VRTransparencyinterleavingMedia"));
    // No key may be written more than once.
    for (const QString& key : extra.uniqueKeys())
        QCOMPARE(extra.values(key).size(), 1);
}

void tst_publishingtab::interleavingWithCoversMarksBoth()
{
    makeTab("publishing-lisbon.ppd");
    // Both features on at once, as a hand-edited settings file may have them.
    tab->BlockAllSignals(true);
    tab->coverButton()->setChecked(true);
    tab->interleaveButton()->setChecked(true);
    tab->BlockAllSignals(false);
    // The pass steps except enableOptions: only the constraint marks are worked out, and widget
    // enablement is left as it is.
    tab->constraintShown = false;
    tab->updateCustomConstraints();
    tab->clearConstraintMarks();
    tab->markCustomConstraints();
    QVERIFY(CaptionMark::isMarked(tab->coverModeCaption()));
    QVERIFY(CaptionMark::isMarked(tab->interleaveCaption()));
    // Page insert is off and takes no part in the clash.
    QVERIFY(!CaptionMark::isMarked(tab->pageInsertCaption()));
    QVERIFY(tab->hasConstraint());

    // Covers off with signals blocked again, followed by the same steps by hand.
    tab->BlockAllSignals(true);
    tab->coverButton()->setChecked(false);
    tab->BlockAllSignals(false);
    tab->constraintShown = false;
    tab->updateCustomConstraints();
    tab->clearConstraintMarks();
    tab->markCustomConstraints();
    // With one feature left on, neither caption stays marked.
    QVERIFY(!CaptionMark::isMarked(tab->coverModeCaption()));
    QVERIFY(!CaptionMark::isMarked(tab->interleaveCaption()));
    QVERIFY(!tab->hasConstraint());
}

// The print-management switch forbids covers and page inserts: the
// constraint pass switches them off, and they reset their inputs as for a
// click.
void tst_publishingtab::forcedOffFeatureResetsItsInputs()
{
    // Covers and page insert are set up fully first, so the reset of every input can be seen.
    makeTab("publishing-lisbon.ppd");
    coversOn(true, FrontOut | BackIn);
    selectText(tab->frontCoverSource(), "Cassette 1");
    selectText(tab->backCoverSource(), "Cassette 2");
    tab->pageInsertButton()->setChecked(true);
    box("cInsPrnF")->setChecked(true);
    selectText(tab->pageInsertSource(), "Bypass tray");
    typePages("3,5");
    QCOMPARE(tab->pages(), QStringLiteral("3,5"));
    QVERIFY(!tab->hasConstraint());

    // The switch is marked in the model, not through the tab, so a pass is run explicitly.
    PrinterOptionSet::currentOptionSet()->markOptionChoice("GWLToggle", "On");
    dialog->setConstraints();

    QVERIFY(!tab->coverButton()->isChecked());
    QVERIFY(!tab->coverButton()->isEnabled());
    // The radio choice falls back to front only.
    QVERIFY(tab->frontCoverOnly()->isChecked());
    // Each box is cleared both in the widget and in the model.
    for (const char* keyword : {"cCovPOFO", "cCovPOFI", "cCovPOBO", "cCovPOBI", "cInsPrnF"}) {
        QVERIFY2(!box(keyword)->isChecked(), keyword);
        QCOMPARE(marked(keyword), QStringLiteral("False"));
    }
    // Sources fall back to their first entry.
    QCOMPARE(tab->frontCoverSource()->currentIndex(), 0);
    QCOMPARE(tab->backCoverSource()->currentIndex(), 0);
    QCOMPARE(marked("cCovBut"), QStringLiteral("False"));
    QCOMPARE(marked("cCovTRad"), QStringLiteral("True"));

    QVERIFY(!tab->pageInsertButton()->isChecked());
    QCOMPARE(tab->pageList()->text(), QString());
    QCOMPARE(tab->pageInsertSource()->currentIndex(), 0);
    QCOMPARE(marked("cInsBut"), QStringLiteral("False"));
    // The features are off, so the emptied page list holds nothing back.
    QVERIFY(!tab->hasConstraint());

    const QMultiHash<QString, QString> extra = tab->extraSettings();
    QCOMPARE(extra.value("VrCoverModeEnabled"), QStringLiteral("False"));
    QCOMPARE(extra.value("Pins"), QStringLiteral("Off"));
    QCOMPARE(extra.value("VrPageinsertValue"), QStringLiteral("-1"));
    QVERIFY(!extra.contains("VrPageinsertNums"));

    // Allowed again: the features come back empty.
    PrinterOptionSet::currentOptionSet()->markOptionChoice("GWLToggle", "Off");
    dialog->setConstraints();
    QVERIFY(tab->coverButton()->isEnabled());
    tab->pageInsertButton()->setChecked(true);
    // Page insert comes back with an empty list, which blocks Apply until pages are typed.
    QVERIFY(tab->hasConstraint()); // no list yet
}

void tst_publishingtab::forcedOffInterleavingResetsItsInputs()
{
    makeTab("publishing-lisbon.ppd");
    tab->interleaveButton()->setChecked(true);
    box("cIntPrn")->setChecked(true);
    selectText(tab->backingSource(), "Cassette 1");
    // Interleaving with printing onto the backing sheet stores 2 here.
    QCOMPARE(tab->extraSettings().value("VrIntLvValue"), QStringLiteral("2"));

    PrinterOptionSet::currentOptionSet()->markOptionChoice("GWLToggle", "On");
    dialog->setConstraints();
    QVERIFY(!tab->interleaveButton()->isChecked());
    QVERIFY(!box("cIntPrn")->isChecked());
    QCOMPARE(marked("cIntPrn"), QStringLiteral("False"));
    QCOMPARE(tab->backingSource()->currentIndex(), 0);
    // The forced reset brings the stored value back to 0.
    QCOMPARE(tab->extraSettings().value("VrIntLvValue"), QStringLiteral("0"));
}

void tst_publishingtab::settingsRoundTrip_data()
{
    // false sets up covers and page insert together; true sets up interleaving alone.
    QTest::addColumn<bool>("interleave");
    QTest::newRow("covers and page insert") << false;
    QTest::newRow("interleaving") << true;
}

// What Apply stores (options and the tab's own keys, through the settings
// file writer) comes back when the tab loads that file.
void tst_publishingtab::settingsRoundTrip()
{
    QFETCH(bool, interleave);
    makeTab("publishing-lisbon.ppd");
    if (interleave) {
        tab->interleaveButton()->setChecked(true);
        box("cIntPrn")->setChecked(true);
        selectText(tab->backingSource(), "Cassette 1");
    } else {
        coversOn(true, FrontOut | BackIn);
        selectText(tab->frontCoverSource(), "Cassette 1");
        selectText(tab->backCoverSource(), "Cassette 2");
        tab->pageInsertButton()->setChecked(true);
        box("cInsPrnB")->setChecked(true);
        selectText(tab->pageInsertSource(), "Bypass tray");
        typePages("7-5,3");
    }
    // Every row starts from a state Apply would accept.
    QVERIFY(!tab->hasConstraint());

    // Snapshots from before the write, to compare with what loading the file gives.
    const QMultiHash<QString, QString> extra = tab->extraSettings();
    const QHash<QString, QString> values = tab->collectValues();
    const QMultiHash<QString, QString> stored = SolDialog::collectAllSettings({tab});
    const QString path = m_dir.filePath("Lisbon.cfg");
    // The writer must succeed for the file checks below to mean anything.
    QVERIFY(UserSettings::writePrinterSettings(path, stored));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    if (interleave) {
        // The key is matched at the start of a line, either the first line or after a newline, so
        // a longer key ending in "Pins" cannot match.
        QVERIFY(content.contains("\nPins=Off;Off\n") || content.startsWith("Pins=Off;Off\n"));
        QVERIFY(content.contains("VrIntLvValue=2\n"));
        QVERIFY(content.contains("VRTransparencyinterleavingMedia=Cassette 1\n"));
    } else {
        QVERIFY(content.contains("Pins=On;Off\n"));
        // The typed "7-5,3" is stored in its normalised form.
        QVERIFY(content.contains("VrPageinsertNums=3,5,6,7\n"));
        QVERIFY(content.contains("VrPageinsertValue=2\n"));
        QVERIFY(content.contains("VrCoverModeValue=9\n"));
        QVERIFY(content.contains("VRCoverMedia2=Cassette 2\n"));
    }

    // Another state in between, then the file is loaded.
    tab->coverButton()->setChecked(false);
    tab->pageInsertButton()->setChecked(false);
    tab->interleaveButton()->setChecked(false);
    // Setting the path makes the next refresh load the file just written.
    UserSettings::setPrinterSettingsPath(path);
    tab->refresh();
    dialog->setConstraints();

    // Both snapshots must match exactly, keys and values.
    QCOMPARE(tab->extraSettings(), extra);
    QCOMPARE(tab->collectValues(), values);
    QVERIFY(!tab->hasConstraint());
    if (!interleave) {
        // The field shows the normalised list, not the text that was typed.
        QCOMPARE(tab->pageList()->text(), QStringLiteral("3,5,6,7"));
        QVERIFY(tab->frontAndBackCovers()->isChecked());
        QVERIFY(tab->backCoverSource()->isEnabled());
        QCOMPARE(tab->frontCoverSource()->currentText(), QStringLiteral("Cassette 1"));
        QCOMPARE(marked("cInsPrnB"), QStringLiteral("True"));
        QCOMPARE(marked("cCovBRad"), QStringLiteral("True"));
    } else {
        QCOMPARE(marked("cIntPrn"), QStringLiteral("True"));
    }
}

// QTEST_MAIN supplies main(); the .moc include is needed because PassRunner and the test class use
// Q_OBJECT inside this .cpp.
QTEST_MAIN(tst_publishingtab)
#include "tst_publishingtab.moc"
