/*
 * Tests the Watermark tab against fixture PPDs opened with libcups and against stored per-printer
 * settings files, with no print scheduler involved. Each test writes a settings file, builds an
 * option set and makes it current, then creates the tab under a PassRunner that plays the dialog's
 * part of a constraint pass. The test then drives the widgets by clicks, keystrokes and pastes. It
 * checks the marked choices in the model, the custom watermark list, and what collectValues and
 * extraSettings would hand to Apply. Stored custom records use the form name=font size colour
 * angle style fill repeat, seven integers.
 */
#include "model/FeatureModelBuilder.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/WatermarkTab.h"
#include "tests/support/TestPaths.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolCheckBoxButton.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <cups/ppd.h>

namespace {

// The maker's PPD that most tests use; it lists seven watermark texts and four colours.
const QString makerPpd = QStringLiteral("solvane-velora-c6020.ppd");
// Another author's monochrome printer with French texts (see the file).
const QString otherPpd = QStringLiteral("watermark/ardent-stamp-m30.ppd");
// Another author's printer whose default text is its own "Custom.Nightly".
const QString nightlyPpd = QStringLiteral("watermark/nightly-default.ppd");

// Stands in for the main dialog: runs the tab's part of a constraint pass.
class PassRunner : public QWidget
{
    Q_OBJECT

public:
    // Set after the tab is built, so setConstraints can reach it; while null, a pass only counts.
    Tab* tab = nullptr;
    // Counts the passes the tab requests, so a test can see whether a pass asked for another pass.
    int passes = 0;

public slots:
    void setConstraints()
    {
        ++passes;
        if (tab)
            tab->enableOptions();
    }
};

// Opens a PPD from the test data through libcups and builds a fresh option set from it. It returns
// nullptr if the file cannot be opened, and the caller gets the new set. The printer name "Queue"
// matches the Queue.cfg file that writeSettings creates. The ppd_file_t is closed once the set is
// built, so nothing in the set may point into it.
PrinterOptionSet* setFromPpd(const QString& relative)
{
    const QByteArray path =
        QFile::encodeName(TestPaths::testData(QStringLiteral("ppd/") + relative));
    ppd_file_t* ppd = ppdOpenFile(path.constData());
    if (!ppd)
        return nullptr;
    auto* set = new PrinterOptionSet;
    FeatureModelBuilder::buildOptionSet(ppd, set);
    set->setPrinterName(QStringLiteral("Queue"));
    ppdClose(ppd);
    return set;
}

// Gives the keyword of the marked choice of an option in the current set. It gives an empty string
// when the option is missing or nothing is marked, so a comparison fails instead of crashing.
QString marked(const QString& keyword)
{
    kOption* option = PrinterOptionSet::currentOptionSet()->option(keyword);
    return option && option->markedChoice() ? option->markedChoice()->keyword() : QString();
}

QStringList itemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

// The custom part of the text box: the items after the separator.
QStringList customItems(const QComboBox* box)
{
    const QStringList texts = itemTexts(box);
    const int separator = texts.indexOf(QString(), 1);
    return separator < 0 ? QStringList() : texts.mid(separator + 1);
}

} // namespace

// The Watermark tab on fixture PPDs, without a scheduler: the switch and its
// dependents, the custom watermark list (New, Save, Delete, loading and the
// values it hands to Apply) and the super watermark switch.
class tst_watermarktab : public QObject
{
    Q_OBJECT

private slots:
    // Points SOLVANE_DATA_DIR at a temporary directory that lives for the whole run and is removed
    // with m_data.
    void initTestCase();
    void init();
    void cleanup();

    void widgetsAndBindings();
    void availability();
    void switchingOffResets();
    void customButtons_data();
    void customButtons();
    void nameInput_data();
    void nameInput();
    void pastedLineBreaksNeverReachTheName();
    void controlCharactersAreRefusedWithAMessage_data();
    void controlCharactersAreRefusedWithAMessage();
    void forcedChangesActLikeClicks();
    void newSaveDelete();
    void saveOnPredefinedTextRemembersAttributes();
    void predefinedTextWithoutEntryStartsAfresh();
    void storedRecords_data();
    void storedRecords();
    void colourRestoredOnlyOnFullList();
    void customTextIsQuoted_data();
    void customTextIsQuoted();
    void applyNeverRenamesOrDrops_data();
    void applyNeverRenamesOrDrops();
    void appliedWatermarkIsSelectedAgain();
    void superWatermarkSwitch_data();
    void superWatermarkSwitch();
    void otherAuthorsPrinter();
    void ppdDefaultTextOfItsOwnMakesAnEntry_data();
    void ppdDefaultTextOfItsOwnMakesAnEntry();
    void printerWithoutTextOrColour();
    void grayModeConstrainsColoursFromTheFirstLoad();

private:
    // Builds the current set, the dialog and the tab, then looks up every widget the tests touch.
    // The connection and dialog->tab are set up before refresh, so passes that the first load
    // requests already reach enableOptions. Any stored settings must be written before this is
    // called, because refresh is what reads them.
    void makeTab(const QString& ppd);
    void writeSettings(const QStringList& lines);
    // Finds a tab widget by object name; a missing one is reported with a warning and returned as
    // null, and the callers' QVERIFY then fails.
    template <class T> T* child(const QString& name) const
    {
        T* widget = tab->findChild<T*>(name);
        if (!widget)
            qWarning("no widget %s", qPrintable(name));
        return widget;
    }
    void switchWatermark(bool on);
    void typeName(const QString& text);

    // Filled by makeTab; tests that build the tab by hand look up only the widgets they use.
    QTemporaryDir m_data;
    PassRunner* dialog = nullptr;
    WatermarkTab* tab = nullptr;
    SolCheckBoxButton* watermark = nullptr;
    ComboBoxEx* textBox = nullptr;
    QLineEdit* nameEdit = nullptr;
    QPushButton* newButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* deleteButton = nullptr;
    ComboBoxEx* font = nullptr;
    ComboBoxEx* size = nullptr;
    ComboBoxEx* color = nullptr;
    ComboBoxEx* angle = nullptr;
    ComboBoxEx* style = nullptr;
    ComboBoxEx* fill = nullptr;
    QCheckBox* repeat = nullptr;
    SolCheckBoxButton* superButton = nullptr;
    ComboBoxEx* superList = nullptr;
};

void tst_watermarktab::initTestCase()
{
    QVERIFY(m_data.isValid());
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(m_data.path()));
}

void tst_watermarktab::init()
{
    UserSettings::setPrinterSettingsPath(QString()); // nothing stored
}

void tst_watermarktab::cleanup()
{
    // Only dialog is deleted; tab, made with dialog as its parent argument, is just forgotten. The
    // current set and the settings path are cleared so that the next test starts from nothing.
    delete dialog;
    dialog = nullptr;
    tab = nullptr;
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::setPrinterSettingsPath(QString());
}

void tst_watermarktab::makeTab(const QString& ppd)
{
    // The set is made current before the tab exists, so the tab's constructor and its first
    // refresh both see it.
    PrinterOptionSet* set = setFromPpd(ppd);
    QVERIFY(set);
    PrinterOptionSet::setCurrentOptionSet(set);
    dialog = new PassRunner;
    tab = new WatermarkTab(dialog);
    QObject::connect(tab, &Tab::constraintPassRequested, dialog, &PassRunner::setConstraints);
    dialog->tab = tab;
    watermark = child<SolCheckBoxButton>("chkButWatermark");
    textBox = child<ComboBoxEx>("watermarkTextBox");
    nameEdit = child<QLineEdit>("lnEditCustomWatermark");
    newButton = child<QPushButton>("butNewCustomWatermark");
    saveButton = child<QPushButton>("butSaveCustomWatermark");
    deleteButton = child<QPushButton>("butDeleteCustomWatermark");
    font = child<ComboBoxEx>("cmbBxWFnt");
    size = child<ComboBoxEx>("cmbBxWsze");
    color = child<ComboBoxEx>("cmbBxClr");
    angle = child<ComboBoxEx>("cmbBxWang");
    style = child<ComboBoxEx>("cmbBxWtrans");
    fill = child<ComboBoxEx>("cmbBxWtyp");
    repeat = child<QCheckBox>("chkBxWFlg");
    superButton = child<SolCheckBoxButton>("chkButSuperWatermark");
    superList = child<ComboBoxEx>("cmbBxSuperWatermark");
    QVERIFY(watermark && textBox && nameEdit && newButton && saveButton && deleteButton && font &&
            size && color && angle && style && fill && repeat && superButton && superList);
    // The widget pointers are all taken before refresh, so the caller can inspect the loaded state
    // at once.
    tab->refresh();
}

void tst_watermarktab::writeSettings(const QStringList& lines)
{
    // Joins the lines with newlines and adds a final one, writes them as UTF-8 to Queue.cfg in the
    // user directory, and makes that the file to read on the next load.
    const QString path = UserSettings::userDirectory() + QStringLiteral("Queue.cfg");
    UserSettings::ensureUserDirectory();
    QVERIFY(UserSettings::writeFileAtomically(path, (lines.join('\n') + '\n').toUtf8()));
    UserSettings::setPrinterSettingsPath(path);
}

void tst_watermarktab::switchWatermark(bool on)
{
    // The click goes to the inner check box, so the tab runs the same reaction as for a user's
    // click and not just a state change. The click is skipped when the switch already has the
    // wanted state.
    if (watermark->isChecked() != on)
        watermark->checkBoxWidget()->click();
    QCOMPARE(watermark->isChecked(), on);
}

void tst_watermarktab::typeName(const QString& text)
{
    // Clearing first and then typing key by key puts every character through the field's input
    // rules, just as a user's typing would.
    nameEdit->clear();
    QTest::keyClicks(nameEdit, text);
}

void tst_watermarktab::widgetsAndBindings()
{
    makeTab(makerPpd);
    QCOMPARE(tab->tabName(), QStringLiteral("Watermark"));
    // The text box is spoken by its caption, not by a look-up key.
    auto* textCaption = qobject_cast<QLabel*>(tab->optionLabel("Wtxt"));
    QVERIFY(textCaption);
    QCOMPARE(textCaption->buddy(), static_cast<QWidget*>(textBox));
    QCOMPARE(textBox->accessibleName() + QLatin1Char(':'), textCaption->text());
    QCOMPARE(tab->optionWidget("Wren"), watermark);
    QCOMPARE(tab->optionWidget("Wtxt"), textBox);
    QCOMPARE(tab->optionWidget("Wclr"), color);
    QCOMPARE(tab->optionWidget("Wflg"), repeat);
    QCOMPARE(tab->optionWidget("cSuper"), superButton);
    QCOMPARE(tab->optionWidget("SVSuperWatermark"), superList);
    QCOMPARE(tab->optionLabel("Wtyp"), child<QLabel>("lblWtyp"));
    QCOMPARE(tab->checkButtons(), QList<SolCheckBoxButton*>{superButton});
    // The switch disables and enables twenty dependent widgets; a new watermark control must be
    // counted here.
    QCOMPARE(watermark->dependents().size(), 20);
    QCOMPARE(superButton->offValueFor(superList), QStringLiteral("Off")); // the PPD's text

    // The maker's lists, and the printer's texts before the custom ones.
    QCOMPARE(itemTexts(textBox), QStringList({"CONFIDENTIAL", "ORIGINAL", "COPY",
                                              "DO NOT PHOTOCOPY", "DRAFT", "FINAL", "PROOF"}));
    QCOMPARE(color->count(), 4);
    QVERIFY(!watermark->isChecked());
    QVERIFY(!textBox->isEnabled());
    QVERIFY(!nameEdit->isEnabled());
    QCOMPARE(marked("Wren"), QStringLiteral("False"));
    // The super watermark list never shows its off choice.
    QVERIFY(!itemTexts(superList).contains("Off"));
    QVERIFY(superButton->isEnabled());
    QVERIFY(!superButton->isChecked());
}

// A tab is available only when the current set has the watermark options: both an empty set and no
// set make it unavailable.
void tst_watermarktab::availability()
{
    makeTab(makerPpd);
    QVERIFY(tab->isAvailable());
    PrinterOptionSet::setCurrentOptionSet(new PrinterOptionSet);
    QVERIFY(!tab->isAvailable());
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    QVERIFY(!tab->isAvailable());
}

void tst_watermarktab::switchingOffResets()
{
    makeTab(makerPpd);
    switchWatermark(true);
    QVERIFY(textBox->isEnabled() && font->isEnabled() && nameEdit->isEnabled());
    QCOMPARE(marked("Wren"), QStringLiteral("True"));
    textBox->setCurrentIndex(4); // DRAFT
    font->setCurrentIndex(2);
    size->setCurrentIndex(1);
    color->setCurrentIndex(0);
    angle->setCurrentIndex(0);
    style->setCurrentIndex(1);
    fill->setCurrentIndex(1);
    repeat->setChecked(true);
    typeName("Mine");

    // Switching off brings every attribute back to the PPD defaults. For this PPD these are text
    // 0, font 0, size 8 (marked "108"), colour 3, angle 23, style 0, fill 0 and no repeat. It also
    // clears the name and disables every control except the switch.
    switchWatermark(false);
    QCOMPARE(textBox->currentIndex(), 0);
    QCOMPARE(font->currentIndex(), 0);
    QCOMPARE(size->currentIndex(), 8);
    QCOMPARE(color->currentIndex(), 3);
    QCOMPARE(angle->currentIndex(), 23);
    QCOMPARE(style->currentIndex(), 0);
    QCOMPARE(fill->currentIndex(), 0);
    QVERIFY(!repeat->isChecked());
    QVERIFY(nameEdit->text().isEmpty());
    QCOMPARE(marked("Wren"), QStringLiteral("False"));
    QCOMPARE(marked("Wsze"), QStringLiteral("108"));
    QVERIFY(!textBox->isEnabled() && !font->isEnabled() && !repeat->isEnabled());
    QVERIFY(!saveButton->isEnabled() && !newButton->isEnabled());
}

void tst_watermarktab::customButtons_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("canCreate");
    QTest::addColumn<bool>("canSave");
    QTest::addColumn<bool>("canDelete");
    // Each entry becomes a CustomWatermarkStore line. The stored Wren line comes last, and after
    // loading it leaves the switch on.
    const QStringList none;
    const QStringList mine{"Mine=0 8 3 23 0 0 1"};
    QTest::newRow("new name") << none << true << "Fresh" << true << true << false;
    // Names compare with case: "Mine" matches the stored entry, so New is refused and Delete
    // offered, while "mine" counts as new.
    QTest::newRow("existing entry") << mine << true << "Mine" << false << true << true;
    QTest::newRow("other case is new") << mine << true << "mine" << true << true << false;
    // A predefined text can be saved (as attributes for that text) but never created or deleted as
    // a custom entry.
    QTest::newRow("predefined text") << none << true << "DRAFT" << false << true << false;
    QTest::newRow("nothing typed") << mine << true << "" << false << true << false;
}

void tst_watermarktab::customButtons()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, on);
    QFETCH(QString, typed);
    QFETCH(bool, canCreate);
    QFETCH(bool, canSave);
    QFETCH(bool, canDelete);
    QStringList lines;
    for (const QString& entry : entries)
        lines.append("CustomWatermarkStore=" + entry);
    lines.append(QStringLiteral("Wren=True;False"));
    writeSettings(lines);
    makeTab(makerPpd);
    switchWatermark(on);
    typeName(typed);
    QCOMPARE(nameEdit->text(), typed);
    QCOMPARE(newButton->isEnabled(), canCreate);
    QCOMPARE(saveButton->isEnabled(), canSave);
    QCOMPARE(deleteButton->isEnabled(), canDelete);

    // The keyboard goes from the name to the buttons that can act.
    QWidget* expected = repeat;
    if (canCreate)
        expected = newButton;
    else if (canDelete && canSave)
        expected = deleteButton;
    QCOMPARE(nameEdit->nextInFocusChain(), expected);
}

void tst_watermarktab::nameInput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Mine"
                           << "Mine";
    QTest::newRow("leading blank refused") << " Mine"
                                           << "Mine";
    QTest::newRow("hash first allowed") << "#1 copy"
                                        << "#1 copy";
    QTest::newRow("hash later refused") << "No#1"
                                        << "No1";
    QTest::newRow("symbols") << "x\\y \"hi\" %2;="
                             << "x\\y \"hi\" %2;=";
    // The name is cut at 32 characters; a blank at the start is dropped, and "#" is kept only as
    // the first character.
    QTest::newRow("33 characters") << QString(33, 'a') << QString(32, 'a');
}

void tst_watermarktab::nameInput()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // The stored switch state is on, so the name field is enabled without a click.
    writeSettings({"Wren=True;False"});
    makeTab(makerPpd);
    typeName(typed);
    QCOMPARE(nameEdit->text(), shown);
}

void tst_watermarktab::pastedLineBreaksNeverReachTheName()
{
    writeSettings({"Wren=True;False"});
    makeTab(makerPpd);
    // insert() puts the whole string in at once, the way a paste does, so the line-break handling
    // is tested apart from typing. The first break must turn into a blank.
    nameEdit->insert(QStringLiteral("one\ntwo\r\nthree\r"));
    QVERIFY(!nameEdit->text().contains('\n'));
    QVERIFY(!nameEdit->text().contains('\r'));
    QVERIFY(nameEdit->text().startsWith(QStringLiteral("one two")));
    newButton->click();
    // Whatever New stored from the pasted text must pass the same name check that loading applies.
    for (const QString& stored : tab->customWatermarkList().keys())
        QVERIFY(CustomWatermarkStore::isStorableName(stored));
}

void tst_watermarktab::controlCharactersAreRefusedWithAMessage_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    // A tab, vertical tab or form feed would split the option in the user's
    // defaults file of libcups: the name could never be applied.
    QTest::newRow("tab") << "one\ttwo"
                         << "";
    QTest::newRow("vertical tab") << "one\vtwo"
                                  << "";
    QTest::newRow("form feed") << "one\ftwo"
                               << "";
    QTest::newRow("escape") << "one\x1btwo"
                            << "";
    QTest::newRow("tab after a name") << "\tthree"
                                      << "Mine";
}

void tst_watermarktab::controlCharactersAreRefusedWithAMessage()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    writeSettings({"Wren=True;False"});
    makeTab(makerPpd);
    auto* message = child<QLabel>("lblCustomWatermarkMessage");
    QVERIFY(message);
    QVERIFY(tab->nameInputMessage().isEmpty());
    // In the last row, "Mine" is typed first, which shows that a refused paste also leaves text
    // already in the field as it was.
    if (!kept.isEmpty())
        typeName(kept);
    // Pasted, as no keyboard types these.
    QApplication::clipboard()->setText(pasted);
    nameEdit->setFocus();
    // The cursor goes to the end with nothing selected, so an accepted paste would be appended
    // instead of replacing the field.
    nameEdit->end(false);
    QTest::keyClick(nameEdit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(nameEdit->text(), kept);
    QVERIFY(!tab->nameInputMessage().isEmpty());
    QVERIFY(!message->isHidden());
    // The static check refuses the same string, so a name like this cannot be applied even when it
    // comes from somewhere other than the field.
    QVERIFY(!WatermarkTab::isApplicableName(pasted));

    // The next accepted keystroke takes the message back.
    QTest::keyClicks(nameEdit, "x");
    QCOMPARE(nameEdit->text(), kept + "x");
    QVERIFY(tab->nameInputMessage().isEmpty());
    QVERIFY(message->isHidden());
}

void tst_watermarktab::forcedChangesActLikeClicks()
{
    // Rules of another author's PPD: black & white forbids the watermark, and
    // the draft text needs colour.
    writeSettings({"Wren=True;False", "CustomWatermarkStore=DRAFT=1 2 0 5 1 1 1",
                   "CustomWatermarkSet=DRAFT"});
    // The tab is built by hand because both constraints must be in the set before the first load.
    // Only the widgets checked below are looked up.
    PrinterOptionSet* set = setFromPpd(makerPpd);
    QVERIFY(set);
    set->addConstraint("ColorModel", "Gray", "Wtxt", "Draft");
    set->addConstraint("ColorModel", "Gray", "Wren", "True");
    PrinterOptionSet::setCurrentOptionSet(set);
    dialog = new PassRunner;
    tab = new WatermarkTab(dialog);
    QObject::connect(tab, &Tab::constraintPassRequested, dialog, &PassRunner::setConstraints);
    dialog->tab = tab;
    watermark = child<SolCheckBoxButton>("chkButWatermark");
    textBox = child<ComboBoxEx>("watermarkTextBox");
    size = child<ComboBoxEx>("cmbBxWsze");
    angle = child<ComboBoxEx>("cmbBxWang");
    nameEdit = child<QLineEdit>("lnEditCustomWatermark");
    tab->refresh();
    // The stored DRAFT record sets angle index 5, which shows that its attributes were loaded with
    // the text.
    QCOMPARE(textBox->currentText(), QStringLiteral("DRAFT"));
    QCOMPARE(angle->currentIndex(), 5);
    set->option("Wren")->setLevel(3); // weaker than the colour mode

    // The text is forced away from DRAFT: the attributes follow the new text.
    set->markOptionChoice("ColorModel", "Gray");
    // enableOptions is called as the dialog's pass would call it; the count must not change,
    // because the forced changes must not request a new pass from inside this one.
    const int passes = dialog->passes;
    tab->enableOptions();
    QCOMPARE(dialog->passes, passes); // no pass inside the pass
    // With Draft forbidden, the text falls back to the first item. The stored DRAFT attributes no
    // longer apply, so the angle returns to the default index 23, marked as "25".
    QCOMPARE(textBox->currentText(), QStringLiteral("CONFIDENTIAL"));
    QCOMPARE(angle->currentIndex(), 23);
    QCOMPARE(marked("Wang"), QStringLiteral("25"));

    // The switch is forced off: everything is reset as for a click.
    QVERIFY(!watermark->isChecked());
    QCOMPARE(marked("Wren"), QStringLiteral("False"));
    QCOMPARE(size->currentIndex(), 8);
    QVERIFY(nameEdit->text().isEmpty());
    QVERIFY(!textBox->isEnabled());
    QVERIFY(!nameEdit->isEnabled());
}

void tst_watermarktab::newSaveDelete()
{
    makeTab(makerPpd);
    switchWatermark(true);
    size->setCurrentIndex(2);
    angle->setCurrentIndex(18);
    repeat->setChecked(true);
    typeName("Mine");
    newButton->click();

    // The new entry appears after the separator and becomes the current text; its attributes
    // record the widget indices at the moment New was clicked.
    QCOMPARE(customItems(textBox), QStringList{"Mine"});
    QCOMPARE(textBox->currentText(), QStringLiteral("Mine"));
    QCOMPARE(nameEdit->text(), QStringLiteral("Mine"));
    QVERIFY(!newButton->isEnabled());
    QVERIFY(deleteButton->isEnabled());
    const CustomWatermarkStore::Attributes mine{{"font", 0},   {"size", 2},  {"color", 3},
                                                {"angle", 18}, {"style", 0}, {"fill", 0},
                                                {"repeat", 1}};
    QCOMPARE(tab->customWatermarkList().value("Mine"), mine);
    // The separator cannot be chosen.
    auto* model = qobject_cast<QStandardItemModel*>(textBox->model());
    // Item 7 is the separator that follows the seven printer texts at indices 0 to 6.
    QVERIFY(!(model->item(7)->flags() & Qt::ItemIsEnabled));

    // A second one sorts before it; choosing the first brings its attributes back.
    size->setCurrentIndex(5);
    typeName("Alpha");
    newButton->click();
    // Custom items are sorted by name, so "Alpha" comes before the older "Mine".
    QCOMPARE(customItems(textBox), QStringList({"Alpha", "Mine"}));
    textBox->setCurrentIndex(textBox->findText("Mine"));
    // Selecting "Mine" brings back its stored size index 2, which is marked in the model as "36".
    QCOMPARE(size->currentIndex(), 2);
    QCOMPARE(nameEdit->text(), QStringLiteral("Mine"));
    QCOMPARE(marked("Wsze"), QStringLiteral("36"));

    // Save with another name renames the selected entry.
    typeName("Renamed");
    angle->setCurrentIndex(20);
    // Save with a name that differs from the selected entry renames that entry and keeps the
    // attributes currently shown, here angle 20.
    saveButton->click();
    QCOMPARE(customItems(textBox), QStringList({"Alpha", "Renamed"}));
    QCOMPARE(textBox->currentText(), QStringLiteral("Renamed"));
    QCOMPARE(tab->customWatermarkList().value("Renamed").value("angle"), 20);
    QVERIFY(!tab->customWatermarkList().contains("Mine"));

    // Delete removes the entry named in the field and goes back to the first text.
    deleteButton->click();
    QCOMPARE(customItems(textBox), QStringList{"Alpha"});
    // Once the named entry is deleted, the selection goes back to the first text and the name
    // field is cleared.
    QCOMPARE(textBox->currentIndex(), 0);
    QVERIFY(nameEdit->text().isEmpty());
    typeName("Alpha");
    deleteButton->click();
    QVERIFY(customItems(textBox).isEmpty());
    // When the last custom entry goes, the separator goes too, leaving only the seven printer
    // texts.
    QCOMPARE(textBox->count(), 7); // no separator left behind
    QVERIFY(tab->customWatermarkList().isEmpty());
}

void tst_watermarktab::saveOnPredefinedTextRemembersAttributes()
{
    makeTab(makerPpd);
    switchWatermark(true);
    textBox->setCurrentIndex(textBox->findText("DRAFT"));
    QVERIFY(nameEdit->text().isEmpty());
    size->setCurrentIndex(3);
    // Save on a predefined text with an empty name stores the attributes under the text itself.
    saveButton->click();

    QVERIFY(tab->customWatermarkList().contains("DRAFT"));
    QVERIFY(customItems(textBox).isEmpty()); // not among the custom items
    QCOMPARE(textBox->currentText(), QStringLiteral("DRAFT"));
    // A text with no record falls back to the default size 8; choosing DRAFT again brings back
    // size 3.
    textBox->setCurrentIndex(0);
    QCOMPARE(size->currentIndex(), 8);
    textBox->setCurrentIndex(textBox->findText("DRAFT"));
    QCOMPARE(size->currentIndex(), 3);
    QVERIFY(nameEdit->text().isEmpty());

    // A predefined text goes out as its choice keyword, and its attributes
    // as a record.
    QCOMPARE(tab->collectValues().value("Wtxt"), QStringLiteral("Draft"));
    const QMultiHash<QString, QString> extra = tab->extraSettings();
    // Here the record format can be traced: size index 3 with the defaults font 0, colour 3, angle
    // 23, style 0, fill 0 and no repeat gives "0 3 3 23 0 0 0".
    QCOMPARE(extra.values("CustomWatermarkStore"), QStringList{"DRAFT=0 3 3 23 0 0 0"});
    QCOMPARE(extra.value("CustomWatermarkSet"), QStringLiteral("DRAFT"));
}

void tst_watermarktab::predefinedTextWithoutEntryStartsAfresh()
{
    writeSettings(
        {"Wren=True;False", "CustomWatermarkStore=Mine=1 2 0 5 1 1 1", "CustomWatermarkSet=Mine"});
    makeTab(makerPpd);
    QCOMPARE(textBox->currentText(), QStringLiteral("Mine"));
    QCOMPARE(nameEdit->text(), QStringLiteral("Mine"));
    QCOMPARE(angle->currentIndex(), 5);

    // COPY has no stored record, so every attribute returns to the PPD default and the name field
    // is emptied. The model marks "Copy" and the default angle "25".
    textBox->setCurrentIndex(textBox->findText("COPY"));
    QVERIFY(nameEdit->text().isEmpty());
    QCOMPARE(font->currentIndex(), 0);
    QCOMPARE(size->currentIndex(), 8);
    QCOMPARE(color->currentIndex(), 3);
    QCOMPARE(angle->currentIndex(), 23);
    QCOMPARE(style->currentIndex(), 0);
    QCOMPARE(fill->currentIndex(), 0);
    QVERIFY(!repeat->isChecked());
    QCOMPARE(marked("Wtxt"), QStringLiteral("Copy"));
    QCOMPARE(marked("Wang"), QStringLiteral("25"));
}

void tst_watermarktab::storedRecords_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("names");
    // Names are sorted by code point, so "B" comes before "a" and "b". DRAFT is loaded as a record
    // but never shown as a custom item, because it is a printer text.
    QTest::newRow("sorted, predefined hidden")
        << QStringList{"b=0 8 3 23 0 0 1", "DRAFT=0 1 3 23 0 0 0", "B=0 8 3 23 0 0 1",
                       "a=0 8 3 23 0 0 0"}
        << QStringList{"B", "a", "b"} << QStringList{"B", "DRAFT", "a", "b"};
    // The record is split at its last "=", so a name may contain "=".
    QTest::newRow("split at the last =")
        << QStringList{"A=B=1 2 3 4 5 6 1"} << QStringList{"A=B"} << QStringList{"A=B"};
    // A doubled backslash in the file is read as one, so "x\\y" on disk names the entry x\y; "%",
    // ";" and blanks pass unchanged.
    QTest::newRow("awkward names")
        << QStringList{"x\\\\y=0 8 3 23 0 0 1", "%1 %2;=0 8 3 23 0 0 1"}
        << QStringList{"%1 %2;", "x\\y"} << QStringList{"%1 %2;", "x\\y"};
    // A record is skipped when it has no "=", an empty name, non-numeric fields, or other than
    // exactly seven numbers; "Good" is the only valid record here.
    QTest::newRow("malformed skipped")
        << QStringList{"Good=0 8 3 23 0 0 1", "NoNumbers=",       "Short=1 2 3",
                       "=0 8 3 23 0 0 1",     "Junk=\x01\x02 ff", "Long=1 2 3 4 5 6 7 8",
                       "no equals sign"}
        << QStringList{"Good"} << QStringList{"Good"};
    QTest::newRow("only malformed")
        << QStringList{"Short=1 2 3", "Junk=zz"} << QStringList() << QStringList();
    // Two records with the same name give a single entry.
    QTest::newRow("later wins") << QStringList{"Mine=0 1 3 23 0 0 1", "Mine=0 2 3 23 0 0 1"}
                                << QStringList{"Mine"} << QStringList{"Mine"};
}

void tst_watermarktab::storedRecords()
{
    QFETCH(QStringList, records);
    QFETCH(QStringList, items);
    QFETCH(QStringList, names);
    QStringList lines;
    for (const QString& record : records)
        lines.append("CustomWatermarkStore=" + record);
    writeSettings(lines);
    makeTab(makerPpd);
    QCOMPARE(customItems(textBox), items);
    QStringList loaded = tab->customWatermarkList().keys();
    loaded.sort();
    QCOMPARE(loaded, names);
    // The records hold no CustomWatermarkSet line, so the first text stays selected after loading.
    QCOMPARE(textBox->currentIndex(), 0); // nothing selected was stored
}

void tst_watermarktab::colourRestoredOnlyOnFullList()
{
    writeSettings({"Wren=True;False", "CustomWatermarkStore=Red=0 8 0 23 0 0 1",
                   "CustomWatermarkStore=Blue=0 8 2 23 0 0 1", "CustomWatermarkSet=Red"});
    // The third number in each record is a colour index: 0 is shown as "Red" and 2 as "Blue" in
    // the four-item list.
    makeTab(makerPpd);
    QCOMPARE(color->count(), 4);
    QCOMPARE(color->currentText(), QStringLiteral("Red"));
    textBox->setCurrentIndex(textBox->findText("Blue"));
    QCOMPARE(color->currentText(), QStringLiteral("Blue"));
    QCOMPARE(marked("Wclr"), QStringLiteral("Blue"));

    // A five-item list would shift the meaning of the index: item 0.
    color->addItem(QStringLiteral("Extra"));
    // Selecting Red and then Blue again makes the tab apply Blue's stored colour to the list,
    // which now has five items.
    textBox->setCurrentIndex(textBox->findText("Red"));
    textBox->setCurrentIndex(textBox->findText("Blue"));
    QCOMPARE(color->currentIndex(), 0);
}

void tst_watermarktab::customTextIsQuoted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "Mine"
                           << "\"Mine\"";
    QTest::newRow("blank and bang") << "A B!"
                                    << "\"A\\ B\\!\"";
    QTest::newRow("shell-like") << "$5 @ home"
                                << "\"\\$5\\ \\@\\ home\"";
    // The backslash that lpoptions keeps before "#" tells the defaults file
    // that no comment starts there; its reader removes it again.
    QTest::newRow("hash first") << "#1"
                                << "\"\\\\\\#1\"";
    QTest::newRow("hash first and a blank") << "#1 draft"
                                            << "\"\\\\\\#1\\ draft\"";
    // A backslash is doubled and a double quote is escaped. A single quote, "%", ";" and "=" are
    // left as they are.
    QTest::newRow("backslash") << "x\\y"
                               << "\"x\\\\y\"";
    QTest::newRow("double quotes") << "say \"hi\""
                                   << "\"say\\ \\\"hi\\\"\"";
    QTest::newRow("single quote") << "it's"
                                  << "\"it's\"";
    QTest::newRow("place markers") << "%1;%2="
                                   << "\"%1;%2=\"";
}

void tst_watermarktab::customTextIsQuoted()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    // The static quoting is checked alone first, then the same name is taken through New to the
    // value Apply collects.
    QCOMPARE(WatermarkTab::quotedWatermarkText(name), value);

    makeTab(makerPpd);
    switchWatermark(true);
    typeName(name);
    QCOMPARE(nameEdit->text(), name);
    newButton->click();
    QCOMPARE(textBox->currentText(), name);
    const QHash<QString, QString> values = tab->collectValues();
    QCOMPARE(values.value("Wtxt"), value);
    QCOMPARE(values.value("Wren"), QStringLiteral("True"));
    // The model keeps a choice of its own.
    QCOMPARE(marked("Wtxt"), QStringLiteral("Confidential"));
    // The plain name, without quoting, is what is remembered as the selected custom watermark.
    QCOMPARE(tab->extraSettings().value("CustomWatermarkSet"), name);
}

void tst_watermarktab::applyNeverRenamesOrDrops_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("other name typed") << "Other";
    QTest::newRow("field emptied") << "";
    QTest::newRow("existing name typed") << "Second";
}

void tst_watermarktab::applyNeverRenamesOrDrops()
{
    QFETCH(QString, typed);
    writeSettings({"Wren=True;False", "CustomWatermarkStore=Mine=0 8 3 23 0 0 1",
                   "CustomWatermarkStore=Second=1 1 1 1 1 1 0", "CustomWatermarkSet=Mine"});
    makeTab(makerPpd);
    QCOMPARE(textBox->currentText(), QStringLiteral("Mine"));
    // The size changes to index 4, and then a name is typed that is never confirmed with New or
    // Save.
    size->setCurrentIndex(4);
    typeName(typed); // never created with New

    const QHash<QString, QString> values = tab->collectValues();
    const QMultiHash<QString, QString> extra = tab->extraSettings();
    // Apply sends the selected entry "Mine", not the name in the field, whether the field holds a
    // new name, nothing, or the name of the other entry.
    QCOMPARE(values.value("Wtxt"), QStringLiteral("\"Mine\""));
    QStringList records = extra.values("CustomWatermarkStore");
    records.sort();
    // The selected entry takes the attributes it is applied with; the other
    // stays as it was and no entry appears under the typed name.
    QCOMPARE(records, QStringList({"Mine=0 4 3 23 0 0 1", "Second=1 1 1 1 1 1 0"}));
    QCOMPARE(extra.values("CustomWatermarkSet"), QStringList{"Mine"});
    QCOMPARE(customItems(textBox), QStringList({"Mine", "Second"}));
    QCOMPARE(textBox->currentText(), QStringLiteral("Mine"));
}

void tst_watermarktab::appliedWatermarkIsSelectedAgain()
{
    makeTab(makerPpd);
    switchWatermark(true);
    fill->setCurrentIndex(1);
    // The name holds "=", ";" and a backslash, which the record parsing and the quoting both have
    // to carry through unchanged.
    typeName("A=B;c\\d");
    newButton->click();
    textBox->setCurrentIndex(textBox->findText("PROOF"));
    typeName("Other");
    newButton->click();
    textBox->setCurrentIndex(textBox->findText("A=B;c\\d"));

    // What Apply writes, the next load reads.
    QMultiHash<QString, QString> settings;
    const QHash<QString, QString> values = tab->collectValues();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.insert(it.key(), it.value());
    const QMultiHash<QString, QString> extra = tab->extraSettings();
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        settings.insert(it.key(), it.value());
    const QString path = UserSettings::userDirectory() + QStringLiteral("Queue.cfg");
    QVERIFY(UserSettings::writePrinterSettings(path, settings));
    UserSettings::setPrinterSettingsPath(path);

    // The fill is set back to 0 before reloading, so a fill of 1 after refresh can only have come
    // from the file.
    fill->setCurrentIndex(0);
    tab->refresh();
    QVERIFY(watermark->isChecked());
    QCOMPARE(customItems(textBox), QStringList({"A=B;c\\d", "Other"}));
    QCOMPARE(textBox->currentText(), QStringLiteral("A=B;c\\d"));
    QCOMPARE(nameEdit->text(), QStringLiteral("A=B;c\\d"));
    QCOMPARE(fill->currentIndex(), 1);
    QCOMPARE(marked("Wtyp"), QStringLiteral("Solid"));

    // Loading the same file again changes nothing.
    tab->refresh();
    QCOMPARE(customItems(textBox), QStringList({"A=B;c\\d", "Other"}));
    QCOMPARE(textBox->currentText(), QStringLiteral("A=B;c\\d"));
}

void tst_watermarktab::superWatermarkSwitch_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("click"); // -1 none, 0 switch off, 1 switch on
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("superValue");
    QTest::addColumn<QString>("switchValue");
    // With the switch off, the super watermark list is collected as "None", not as its off choice.
    QTest::newRow("nothing stored") << QStringList() << -1 << false << "None"
                                    << "False";
    QTest::newRow("stored on") << QStringList{"cSuper=True", "SVSuperWatermark=AllSF;None"} << -1
                               << true << "AllSF"
                               << "True";
    // Switching on from nothing stored selects "FirstUF".
    QTest::newRow("switched on") << QStringList() << 1 << true << "FirstUF"
                                 << "True";
    // Switching off after a stored "on" brings the list back to "None" as well as clearing the
    // switch.
    QTest::newRow("switched off") << QStringList{"cSuper=True", "SVSuperWatermark=AllUF;None"} << 0
                                  << false << "None"
                                  << "False";
}

void tst_watermarktab::superWatermarkSwitch()
{
    QFETCH(QStringList, stored);
    QFETCH(int, click);
    QFETCH(bool, checked);
    QFETCH(QString, superValue);
    QFETCH(QString, switchValue);
    if (!stored.isEmpty())
        writeSettings(stored);
    makeTab(makerPpd);
    // A click on the inner check box must flip the switch to the state the row expects.
    if (click >= 0) {
        superButton->checkBoxWidget()->click();
        QCOMPARE(superButton->isChecked(), click == 1);
    }
    QCOMPARE(superButton->isChecked(), checked);
    QCOMPARE(superList->isEnabled(), checked);
    QVERIFY(!itemTexts(superList).contains("Off"));
    // The collected values and the model's marked choices must agree with what the widgets show.
    const QHash<QString, QString> values = tab->collectValues();
    QCOMPARE(values.value("SVSuperWatermark"), superValue);
    QCOMPARE(values.value("cSuper"), switchValue);
    QCOMPARE(marked("cSuper"), switchValue);
    QCOMPARE(marked("SVSuperWatermark"), superValue);
}

void tst_watermarktab::otherAuthorsPrinter()
{
    // This PPD has its switch on by default, a French text list, one colour, no angle or style, a
    // shorter size list and no super watermark.
    makeTab(otherPpd);
    QVERIFY(tab->isAvailable());
    // Watermark on by default, even with "True" listed first.
    QVERIFY(watermark->isChecked());
    QCOMPARE(marked("Wren"), QStringLiteral("True"));
    QCOMPARE(textBox->currentText(), QStringLiteral("INTERNE"));
    // A default that is not one of the maker's texts makes no custom entry of
    // a cut-off keyword.
    QVERIFY(tab->customWatermarkList().isEmpty());
    QVERIFY(customItems(textBox).isEmpty());

    // Without colour: the colour stays disabled on the printer's one colour.
    QVERIFY(!color->isEnabled());
    QCOMPARE(itemTexts(color), QStringList({"Noir", "Black"}));
    QCOMPARE(color->currentText(), QStringLiteral("Noir"));
    // No angle or style: their lists stay disabled even while switched on.
    QVERIFY(!angle->isEnabled());
    QVERIFY(!style->isEnabled());
    QCOMPARE(angle->count(), 0);
    // A shorter size list starts at the printer's default.
    QCOMPARE(size->currentText(), QStringLiteral("72 pt"));
    // No super watermark.
    QVERIFY(!superButton->isEnabled());
    QVERIFY(!superButton->isChecked());

    // The printer's own (French) texts are never custom names.
    QVERIFY(tab->isPredefinedWatermark("BROUILLON"));
    QVERIFY(tab->isPredefinedWatermark("DRAFT"));
    QVERIFY(!tab->isPredefinedWatermark("Mine"));
    textBox->setCurrentIndex(textBox->findText("BROUILLON"));
    // Saving on a printer text stores its attributes under that text without making a custom item.
    saveButton->click();
    QVERIFY(tab->customWatermarkList().contains("BROUILLON"));
    QVERIFY(customItems(textBox).isEmpty());
    QCOMPARE(textBox->currentText(), QStringLiteral("BROUILLON"));
    QVERIFY(nameEdit->text().isEmpty());

    const QHash<QString, QString> values = tab->collectValues();
    // A printer text is sent as its choice keyword: BROUILLON goes out as "Draft". Options the PPD
    // lacks, such as the angle and the super watermark, are not collected at all.
    QCOMPARE(values.value("Wtxt"), QStringLiteral("Draft"));
    QVERIFY(!values.contains("SVSuperWatermark"));
    QVERIFY(!values.contains("cSuper"));
    QVERIFY(!values.contains("Wang"));
    QCOMPARE(values.value("Wflg"), QStringLiteral("False"));
    QCOMPARE(values.value("Wclr"), QStringLiteral("Black"));
}

void tst_watermarktab::ppdDefaultTextOfItsOwnMakesAnEntry_data()
{
    QTest::addColumn<QStringList>("settings");
    // Both rows must end in the same custom entry, whether or not the switch state is stored.
    QTest::newRow("nothing stored") << QStringList();
    QTest::newRow("switch stored") << QStringList{"Wren=True;True"};
}

// libcups reads the default "Custom.Nightly" as "_Custom.Nightly": either
// form names the custom watermark "Nightly", with the PPD's defaults.
void tst_watermarktab::ppdDefaultTextOfItsOwnMakesAnEntry()
{
    QFETCH(QStringList, settings);
    if (!settings.isEmpty())
        writeSettings(settings);
    makeTab(nightlyPpd);
    const kOption* text = PrinterOptionSet::currentOptionSet()->option("Wtxt");
    QVERIFY(text);
    // The default keyword is checked in its libcups form, so the test fails if the PPD stops using
    // a custom default.
    QCOMPARE(text->defaultChoiceKeyword(), QStringLiteral("_Custom.Nightly"));

    QVERIFY(watermark->isChecked());
    QCOMPARE(tab->customWatermarkList().keys(), QStringList{"Nightly"});
    // The entry's attributes are the PPD defaults converted to list indices: the index of
    // "Courier" in the font list, the index of "48" in the size list, and no repeat.
    const CustomWatermarkStore::Attributes attributes = tab->customWatermarkList().value("Nightly");
    QCOMPARE(attributes.value("font"), font->findText("Courier"));
    QCOMPARE(attributes.value("size"), size->findText("48"));
    QCOMPARE(attributes.value("repeat"), 0);
    QCOMPARE(customItems(textBox), QStringList{"Nightly"});
    QCOMPARE(textBox->currentText(), QStringLiteral("Nightly"));
    QCOMPARE(font->currentText(), QStringLiteral("Courier"));
    QCOMPARE(tab->collectValues().value("Wtxt"), QStringLiteral("\"Nightly\""));
    QCOMPARE(tab->extraSettings().value("CustomWatermarkSet"), QStringLiteral("Nightly"));
}

void tst_watermarktab::printerWithoutTextOrColour()
{
    // Only the switch and the repeat flag: no text list, so no custom
    // watermark is loaded or written; no colour list, so it shows black.
    writeSettings(
        {"Wren=True", "CustomWatermarkStore=Mine=0 8 3 23 0 0 1", "CustomWatermarkSet=Mine"});
    // Builds a set by hand with only two on/off options, both defaulting to False and marked as
    // coming from a PPD.
    auto* set = new PrinterOptionSet;
    for (const QString& keyword : {QStringLiteral("Wren"), QStringLiteral("Wflg")}) {
        auto* option = new kOption(keyword, keyword);
        option->addChoice("False", "Off");
        option->addChoice("True", "On");
        option->setDefaultChoice(option->choiceByKeyword("False"));
        option->setFromPpd(true);
        set->insertOption(option);
    }
    PrinterOptionSet::setCurrentOptionSet(set);
    dialog = new PassRunner;
    tab = new WatermarkTab(dialog);
    QObject::connect(tab, &Tab::constraintPassRequested, dialog, &PassRunner::setConstraints);
    dialog->tab = tab;
    watermark = child<SolCheckBoxButton>("chkButWatermark");
    textBox = child<ComboBoxEx>("watermarkTextBox");
    color = child<ComboBoxEx>("cmbBxClr");
    repeat = child<QCheckBox>("chkBxWFlg");
    nameEdit = child<QLineEdit>("lnEditCustomWatermark");
    tab->refresh();

    QVERIFY(tab->isAvailable());
    QVERIFY(watermark->isChecked());
    QCOMPARE(textBox->count(), 0);
    QVERIFY(!textBox->isEnabled());
    QVERIFY(!nameEdit->isEnabled());
    QVERIFY(tab->customWatermarkList().isEmpty());
    QCOMPARE(itemTexts(color), QStringList{"Black"});
    QCOMPARE(color->currentText(), QStringLiteral("Black"));
    QVERIFY(!color->isEnabled());
    QVERIFY(repeat->isEnabled());
    // The text caption keeps its text even though the text box is empty and disabled.
    QCOMPARE(child<QLabel>("lblWtxt")->text(), QStringLiteral("Text:"));

    // Only the two options present are collected, and extraSettings is empty, so none of the
    // stored custom records is written back.
    QCOMPARE(tab->collectValues(), (QHash<QString, QString>{{"Wren", "True"}, {"Wflg", "False"}}));
    QVERIFY(tab->extraSettings().isEmpty());
}

void tst_watermarktab::grayModeConstrainsColoursFromTheFirstLoad()
{
    // The set holds the conflict from the start: the first load and a later
    // one disable the same colours.
    writeSettings({"Wren=True;False"});
    // The same checks run after the first load (made with makeTab) and after a later refresh, so
    // the two loads must set up the colour constraints the same way.
    for (int load = 0; load < 2; ++load) {
        if (load == 0)
            makeTab(makerPpd);
        else
            tab->refresh();
        color->setCurrentIndex(color->findText("Red"));
        QCOMPARE(marked("Wclr"), QStringLiteral("Red"));
        // Gray forbids colours: the pass must disable the first three colour items and move both
        // the list and the model to Black.
        PrinterOptionSet::currentOptionSet()->markOptionChoice("ColorModel", "Gray");
        dialog->setConstraints();
        auto* model = qobject_cast<QStandardItemModel*>(color->model());
        for (int i = 0; i < 3; ++i)
            QVERIFY2(!(model->item(i)->flags() & Qt::ItemIsEnabled),
                     qPrintable(color->itemText(i)));
        QCOMPARE(color->currentText(), QStringLiteral("Black"));
        QCOMPARE(marked("Wclr"), QStringLiteral("Black"));
        // Going back to CMYK and running a pass again must enable the first colour item once more.
        PrinterOptionSet::currentOptionSet()->markOptionChoice("ColorModel", "CMYK");
        dialog->setConstraints();
        QVERIFY(model->item(0)->flags() & Qt::ItemIsEnabled);
    }
}

// QTEST_MAIN supplies main() with an application object, which the widgets and the clipboard need.
// The .moc include that follows it is required because both Q_OBJECT classes live in this source
// file.
QTEST_MAIN(tst_watermarktab)
#include "tst_watermarktab.moc"
