/*
 * Tests the Tab base class through SampleTab, a subclass with one widget of each kind bound to an
 * option keyword, and PassCounter, which stands in for the main dialog by counting the constraint
 * passes that the tab requests. init installs the options of sampleSet as the current
 * PrinterOptionSet and connects the tab to the counter. Most tests first call refresh to load
 * defaults or stored values into the widgets. They then change a widget or mark choices directly
 * in the model, call enableOptions or one of its per-widget forms, and check the widgets' state,
 * the marked choices, the tool tips, the captions and what collectValues returns.
 */
#include "model/PrinterOptionSet.h"
#include "model/kOption.h"
#include "tests/support/TestPaths.h"
#include "ui/CaptionMark.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolCheckBoxButton.h"
#include "ui/Tab.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <functional>

#include <cups/ppd.h>

namespace {

// Stands in for the main dialog: counts the constraint passes that the
// widgets ask for and can run the tab's part of one.
class PassCounter : public QWidget
{
    Q_OBJECT

public:
    // Incremented once per call to setConstraints, which init connects to
    // Tab::constraintPassRequested. Tests reset it to 0 when only later passes matter.
    int passes = 0;
    // When set, it runs inside each pass. Tests use it either to run the tab's part of a pass
    // (enableOptions) or to record what the model has marked at that moment. Left empty, a pass is
    // only counted.
    std::function<void()> onPass;

public slots:
    void setConstraints()
    {
        ++passes;
        if (onPass)
            onPass();
    }
};

// A small tab with one widget of every kind.
class SampleTab : public Tab
{
    Q_OBJECT

public:
    // createWidgets fills the keyword maps before connectOptionWidgets is called.
    explicit SampleTab(QWidget* parent) : Tab(parent)
    {
        createWidgets();
        connectOptionWidgets();
    }

    // What the constraint pass forced, with the widget's signal state and the
    // option's marked choice at the time of the call.
    struct Forced
    {
        QWidget* widget;
        bool signalsBlocked;
        QString marked;
    };
    // One entry per forcedChange call, in call order. Tests clear it before the step they examine.
    QList<Forced> forced;
    // Looks up the option bound to the widget's keyword and records its marked choice, or a null
    // QString when there is no option or nothing is marked. This shows whether the model was
    // marked and signals were blocked before the hook ran.
    void forcedChange(QWidget* widget) override
    {
        kOption* option = currentOption(keywordOfWidget(widget));
        forced.append(
            {widget, widget->signalsBlocked(),
             option && option->markedChoice() ? option->markedChoice()->keyword() : QString()});
    }

    // loadsDefaults expects exactly this name.
    void setTabName() override { name = QStringLiteral("Sample"); }
    // The tab counts as available only while some option set is current.
    bool isAvailable() const override { return PrinterOptionSet::currentOptionSet() != nullptr; }

    void createWidgets() override
    {
        lblMediaType = new QLabel(QStringLiteral("Media type:"), this);
        cmbBxMediaType = new ComboBoxEx;
        cmbBxMediaType->setParent(this);
        cmbBxInputSlot = new ComboBoxEx;
        cmbBxInputSlot->setParent(this);
        chkBxFold = new QCheckBox(QStringLiteral("Fold"), this);
        // The three buttons are bound to Duplex choices by keyword, not by text.
        // buttonsFindTheirChoiceByKeyword relies on this when a printer words or orders the
        // choices differently.
        butGroupDuplex = new SolButtonGroup(this, QStringLiteral("Duplex:"));
        butGroupDuplex->addButton(QStringLiteral("Off"), QStringLiteral(":/icons/duplex-off"));
        butGroupDuplex->addButton(QStringLiteral("Long edge"),
                                  QStringLiteral(":/icons/duplex-long"));
        butGroupDuplex->addButton(QStringLiteral("Short edge"),
                                  QStringLiteral(":/icons/duplex-short"));
        butGroupDuplex->setButtonKeyword(0, QStringLiteral("None"));
        butGroupDuplex->setButtonKeyword(1, QStringLiteral("DuplexNoTumble"));
        butGroupDuplex->setButtonKeyword(2, QStringLiteral("DuplexTumble"));
        // The staple switch governs the dependents added below.
        chkButStpl = new SolCheckBoxButton(this, QStringLiteral("Staple"), QIcon());
        cmbBxStpl = new ComboBoxEx;
        cmbBxStpl->setParent(this);
        lblStpl = new QLabel(QStringLiteral("Staple:"), this);
        lnEditNote = new QLineEdit(this);
        // cmbBxStpl gets the off choice "None", which is marked and collected while the switch is
        // off. lnEditNote gets "no_default", and collectsOffValuesOfSwitchedOffFeature shows cNote
        // is then left out of the collected values.
        chkButStpl->addDependent(cmbBxStpl, QStringLiteral("None"));
        chkButStpl->addDependent(lnEditNote, QStringLiteral("no_default"));
        // The sample set never defines "Missing", so this caption, box and icon stand for an
        // option the printer lacks.
        lblMissing = new QLabel(QStringLiteral("Missing:"), this);
        cmbBxMissing = new ComboBoxEx;
        cmbBxMissing->setParent(this);
        missingIcon = new QLabel(this);

        // The maps tie keywords to widgets. chkBxFold and butGroupDuplex serve as their own
        // captions, missingIcon is the only icon entry, and no option in the sample set has the
        // keyword "cNote".
        optionWidgets.insert(QStringLiteral("MediaType"), cmbBxMediaType);
        optionWidgets.insert(QStringLiteral("InputSlot"), cmbBxInputSlot);
        optionWidgets.insert(QStringLiteral("Fold"), chkBxFold);
        optionWidgets.insert(QStringLiteral("Duplex"), butGroupDuplex);
        optionWidgets.insert(QStringLiteral("cStpl"), chkButStpl);
        optionWidgets.insert(QStringLiteral("Stpl"), cmbBxStpl);
        optionWidgets.insert(QStringLiteral("cNote"), lnEditNote);
        optionWidgets.insert(QStringLiteral("Missing"), cmbBxMissing);
        optionLabels.insert(QStringLiteral("MediaType"), lblMediaType);
        optionLabels.insert(QStringLiteral("Fold"), chkBxFold);
        optionLabels.insert(QStringLiteral("Duplex"), butGroupDuplex);
        optionLabels.insert(QStringLiteral("Stpl"), lblStpl);
        optionLabels.insert(QStringLiteral("Missing"), lblMissing);
        optionIcons.insert(QStringLiteral("Missing"), missingIcon);
        // Listing the switch here makes the tab treat it as a check button with dependents.
        checkBoxButtons.append(chkButStpl);
    }

    // Serves the test's stored map. A keyword that is absent yields an empty QString, and refresh
    // then falls back to the option's default, as loadsStoredValues shows for "NoSuchSlot".
    QString storedValue(const QString& keyword) const override { return stored.value(keyword); }

    using Tab::addCustomConstraint;
    using Tab::removeCustomConstraint;

    QHash<QString, QString> stored;
    QLabel* lblMediaType;
    ComboBoxEx* cmbBxMediaType;
    ComboBoxEx* cmbBxInputSlot;
    QCheckBox* chkBxFold;
    SolButtonGroup* butGroupDuplex;
    SolCheckBoxButton* chkButStpl;
    ComboBoxEx* cmbBxStpl;
    QLabel* lblStpl;
    QLineEdit* lnEditNote;
    QLabel* lblMissing;
    ComboBoxEx* cmbBxMissing;
    QLabel* missingIcon;
};

// Adds the choices in the given order and sets the default by looking up its keyword among them.
// The set takes the option through insertOption. cStpl passes an empty keyword, and loadsDefaults
// treats that option as having no default.
kOption* addOption(PrinterOptionSet* set, const QString& keyword, const QString& text, int level,
                   const QList<QPair<QString, QString>>& choices, const QString& defaultChoice)
{
    auto* option = new kOption(keyword, text);
    for (const auto& choice : choices)
        option->addChoice(choice.first, choice.second);
    option->setDefaultChoice(option->choiceByKeyword(defaultChoice));
    option->setLevel(level);
    set->insertOption(option);
    return option;
}

// Input slot (level 2) > media type (3) > duplex (5) > fold and stapling (6).
using ChoiceList = QList<QPair<QString, QString>>;

// `duplexChoices` and `foldChoices` replace the usual choices (keyword, text)
// of Duplex and Fold when given.
PrinterOptionSet* sampleSet(const QString& mediaText = QStringLiteral("Media type"),
                            bool withDuplex = true, const ChoiceList& duplexChoices = {},
                            const ChoiceList& foldChoices = {})
{
    // Levels run from InputSlot (2) to Fold, cStpl and Stpl (6), and the constraints pair one
    // option's choice with another's. Manual feed forbids Thick and Transparency. Envelope forbids
    // every media type and every duplex choice. Transparency forbids both duplex-on choices, Fold
    // "False" and staple "True". Thick forbids Fold "True".
    auto* set = new PrinterOptionSet;
    set->setPrinterName(QStringLiteral("sample"));
    addOption(set, "InputSlot", "Source", 2,
              {{"Auto", "Automatic"}, {"Manual", "Manual feed"}, {"Envelope", "Envelope feeder"}},
              "Auto");
    addOption(
        set, "MediaType", mediaText, 3,
        {{"Plain", "Plain paper"}, {"Thick", "Thick paper"}, {"Transparency", "Transparency"}},
        "Plain");
    // Without withDuplex the printer has no Duplex option. With custom duplexChoices the default
    // is the first one given, so listing DuplexNoTumble first makes it the default.
    if (withDuplex)
        addOption(set, "Duplex", "Two-sided", 5,
                  duplexChoices.isEmpty() ? ChoiceList{{"None", "Off"},
                                                       {"DuplexNoTumble", "Long edge"},
                                                       {"DuplexTumble", "Short edge"}}
                                          : duplexChoices,
                  duplexChoices.isEmpty() ? QStringLiteral("None") : duplexChoices.first().first);
    // The default keyword stays "False" even with custom fold choices. When the list lacks
    // "False", the lookup matches none of the choices.
    addOption(set, "Fold", "Booklet fold", 6,
              foldChoices.isEmpty() ? ChoiceList{{"False", "Off"}, {"True", "On"}} : foldChoices,
              "False");
    addOption(set, "cStpl", "Staple", 6, {{"False", "False"}, {"True", "True"}}, QString());
    addOption(set, "Stpl", "Staple position", 6,
              {{"None", "None"}, {"Front", "Front left"}, {"Dual", "Dual left"}}, "None");

    set->addConstraint("InputSlot", "Manual", "MediaType", "Thick");
    set->addConstraint("InputSlot", "Manual", "MediaType", "Transparency");
    for (const char* media : {"Plain", "Thick", "Transparency"})
        set->addConstraint("InputSlot", "Envelope", "MediaType", media);
    for (const char* duplex : {"None", "DuplexNoTumble", "DuplexTumble"})
        set->addConstraint("InputSlot", "Envelope", "Duplex", duplex);
    set->addConstraint("MediaType", "Transparency", "Duplex", "DuplexNoTumble");
    set->addConstraint("MediaType", "Transparency", "Duplex", "DuplexTumble");
    set->addConstraint("MediaType", "Thick", "Fold", "True");
    set->addConstraint("MediaType", "Transparency", "Fold", "False");
    set->addConstraint("MediaType", "Transparency", "cStpl", "True");

    // Marks every option's default so that the model starts from the defaults. An option whose
    // default is null stays unmarked.
    for (kOption* option : set->allOptions()) {
        if (option->defaultChoice())
            option->markChoice(option->defaultChoice());
    }
    return set;
}

// The options of a PPD as the panel's model holds them: keyword, text,
// choices, default and the PPD's constraints.
PrinterOptionSet* setFromPpd(const QString& path)
{
    // Uses the CUPS PPD API and returns nullptr if the file cannot be opened. Only MediaType and
    // Duplex are taken, and an option the PPD lacks is skipped.
    ppd_file_t* ppd = ppdOpenFile(QFile::encodeName(path).constData());
    if (!ppd)
        return nullptr;
    auto* set = new PrinterOptionSet;
    for (const char* keyword : {"MediaType", "Duplex"}) {
        ppd_option_t* ppdOption = ppdFindOption(ppd, keyword);
        if (!ppdOption)
            continue;
        auto* option =
            new kOption(QString::fromUtf8(ppdOption->keyword), QString::fromUtf8(ppdOption->text));
        for (int i = 0; i < ppdOption->num_choices; ++i)
            option->addChoice(QString::fromUtf8(ppdOption->choices[i].choice),
                              QString::fromUtf8(ppdOption->choices[i].text));
        // Keywords and texts are decoded as UTF-8 and kept verbatim, so any markup inside them
        // reaches the model unchanged.
        option->setDefaultChoice(option->choiceByKeyword(QString::fromUtf8(ppdOption->defchoice)));
        option->setFromPpd(true);
        set->insertOption(option);
    }
    // Levels and constraints are derived from the PPD while it is still open. ppdClose comes only
    // after importPpdConstraints has read the file.
    set->assignLevels();
    set->importPpdConstraints(ppd);
    ppdClose(ppd);
    for (kOption* option : set->allOptions())
        option->markChoice(option->defaultChoice());
    return set;
}

// Needs a current option set. It returns a null QString when the option is absent or has no marked
// choice.
QString marked(const QString& keyword)
{
    kOption* option = PrinterOptionSet::currentOptionSet()->option(keyword);
    return option && option->markedChoice() ? option->markedChoice()->keyword() : QString();
}

QStringList itemTexts(QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Assumes the box's model is a QStandardItemModel and that the text is present.
bool itemEnabled(QComboBox* box, const QString& text)
{
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    return model->item(box->findText(text))->isEnabled();
}

// Renders the HTML and removes the object replacement characters that images, such as the error
// mark, leave behind, then trims. Tests can thus compare what a user reads against the plain text.
QString shownText(const QString& richOrPlain)
{
    QTextDocument document;
    document.setHtml(richOrPlain);
    return document.toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed();
}

} // namespace

class tst_tab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bindingByKeyword();
    void loadsDefaults();
    void loadsStoredValues();
    void missingOptionDisablesItsWidgets();
    void refreshRunsNoPass();
    void userChangeMarksBeforeThePass();
    void comboMovesToFirstFreeChoice();
    void comboWithEveryChoiceConstrained();
    void checkBoxRules_data();
    void checkBoxRules();
    void checkButtonSwitchedOffByConstraint();
    void buttonGroupWithOneFreeChoice();
    void buttonGroupWithEveryChoiceConstrained();
    void reasonNamesWhatForbids();
    void reasonForAGroupOfConditions();
    void reasonForABareSwitchSaysOnOrOff();
    void offChoiceFoundInAnyLanguage();
    void missingOptionShowsTheTabsCaption();
    void reasonIsTranslated();
    void reasonToolTipKeepsOwnToolTip();
    void captionsShowPpdTextLiterally_data();
    void captionsShowPpdTextLiterally();
    void ppdTextsStayLiteral();
    void checkBoxCaptionKeepsAmpersand();
    void customConstraintMarksAndClears();
    void errorMarkWithToolTip();
    void collectsValues();
    void collectsOffValuesOfSwitchedOffFeature();
    void checkBoxWithOneState_data();
    void checkBoxWithOneState();
    void forcedChangeRunsTheTabsReaction_data();
    void forcedChangeRunsTheTabsReaction();
    void blockOptionSignalsCoversRegisteredWidgets();
    void refuseLineBreaks_data();
    void refuseLineBreaks();
    void mainDialogApartFromParent();
    void buttonsFindTheirChoiceByKeyword();
    void buttonForNoChoiceIsDisabled();

private:
    PassCounter* dialog = nullptr;
    SampleTab* tab = nullptr;
};

// Each test gets a fresh set, a new dialog and a new tab parented to it. The connection lets
// PassCounter count every pass request.
void tst_tab::init()
{
    PrinterOptionSet::setCurrentOptionSet(sampleSet());
    dialog = new PassCounter;
    tab = new SampleTab(dialog);
    QObject::connect(tab, &Tab::constraintPassRequested, dialog, &PassCounter::setConstraints);
}

// Deleting the dialog also deletes its child tab, so the tab pointer is cleared without a second
// delete.
void tst_tab::cleanup()
{
    delete dialog;
    dialog = nullptr;
    tab = nullptr;
    PrinterOptionSet::setCurrentOptionSet(nullptr);
}

// keywordOfWidget gives an empty string for a caption that is not a bound widget, and for nullptr.
void tst_tab::bindingByKeyword()
{
    QCOMPARE(tab->keywordOfWidget(tab->cmbBxMediaType), QStringLiteral("MediaType"));
    QCOMPARE(tab->keywordOfWidget(tab->chkButStpl), QStringLiteral("cStpl"));
    QVERIFY(tab->keywordOfWidget(tab->lblMediaType).isEmpty());
    QVERIFY(tab->keywordOfWidget(nullptr).isEmpty());
    QCOMPARE(tab->optionWidget(QStringLiteral("Duplex")), tab->butGroupDuplex);

    kOption* media = Tab::currentOption(QStringLiteral("MediaType"));
    // Matching is by exact, case-sensitive text, and a null option yields a null keyword.
    QCOMPARE(Tab::choiceKeywordForText(media, QStringLiteral("Thick paper")),
             QStringLiteral("Thick"));
    QVERIFY(Tab::choiceKeywordForText(media, QStringLiteral("thick paper")).isNull());
    QVERIFY(Tab::choiceKeywordForText(nullptr, QStringLiteral("Thick paper")).isNull());
}

void tst_tab::loadsDefaults()
{
    // Loads the defaults, since stored is empty.
    tab->refresh();
    QCOMPARE(tab->tabName(), QStringLiteral("Sample"));
    QCOMPARE(itemTexts(tab->cmbBxMediaType),
             QStringList({"Plain paper", "Thick paper", "Transparency"}));
    QCOMPARE(tab->cmbBxMediaType->currentText(), QStringLiteral("Plain paper"));
    QCOMPARE(tab->butGroupDuplex->checkedName(), QStringLiteral("Off"));
    QCOMPARE(tab->butGroupDuplex->caption()->text(), QStringLiteral("Duplex: Off"));
    QVERIFY(!tab->chkBxFold->isChecked());
    QCOMPARE(tab->chkBxFold->text(), QStringLiteral("Booklet fold"));
    QCOMPARE(tab->lblMediaType->text(), QStringLiteral("Media type:"));
    // No default: the switch is off, and its dependents follow.
    QVERIFY(!tab->chkButStpl->isChecked());
    QVERIFY(!tab->cmbBxStpl->isEnabledTo(tab));
    QVERIFY(!tab->lnEditNote->isEnabledTo(tab));
    // The off choice is expressed by the switch alone.
    QCOMPARE(itemTexts(tab->cmbBxStpl), QStringList({"Front left", "Dual left"}));
}

void tst_tab::loadsStoredValues()
{
    // The InputSlot entry names a choice the option does not have.
    tab->stored = {{"MediaType", "Thick"}, {"Duplex", "DuplexTumble"}, {"Fold", "True"},
                   {"cStpl", "True"},      {"Stpl", "Dual"},           {"InputSlot", "NoSuchSlot"}};
    tab->refresh();
    QCOMPARE(tab->cmbBxMediaType->currentText(), QStringLiteral("Thick paper"));
    QCOMPARE(tab->cmbBxInputSlot->currentText(), QStringLiteral("Automatic")); // unknown: default
    QCOMPARE(tab->butGroupDuplex->checkedName(), QStringLiteral("Short edge"));
    // The checked button's icon path gets the "-selected" suffix.
    QCOMPARE(tab->butGroupDuplex->currentIconPath(2),
             QStringLiteral(":/icons/duplex-short-selected"));
    QVERIFY(tab->chkButStpl->isChecked());
    QVERIFY(tab->cmbBxStpl->isEnabledTo(tab));
    QCOMPARE(tab->cmbBxStpl->currentText(), QStringLiteral("Dual left"));
    // Loading marks the model; Thick paper forbids folding, so the stored
    // fold gives way in the same refresh.
    QCOMPARE(marked("MediaType"), QStringLiteral("Thick"));
    QCOMPARE(marked("Duplex"), QStringLiteral("DuplexTumble"));
    QCOMPARE(marked("Stpl"), QStringLiteral("Dual"));
    QVERIFY(!tab->chkBxFold->isChecked());
    QVERIFY(!tab->chkBxFold->isEnabled());
    QCOMPARE(marked("Fold"), QStringLiteral("False"));
}

// "Missing" has no option: its box is emptied and disabled, its caption and icon are disabled, and
// it yields no collected value.
void tst_tab::missingOptionDisablesItsWidgets()
{
    tab->refresh();
    QVERIFY(!tab->cmbBxMissing->isEnabled());
    QCOMPARE(tab->cmbBxMissing->count(), 0);
    QVERIFY(!tab->lblMissing->isEnabled());
    QVERIFY(!tab->missingIcon->isEnabled());
    QVERIFY(tab->collectValues().value(QStringLiteral("Missing")).isNull());

    // A printer without Duplex: the group goes grey.
    PrinterOptionSet::setCurrentOptionSet(sampleSet(QStringLiteral("Media type"), false));
    tab->refresh();
    QVERIFY(!tab->butGroupDuplex->isEnabled());
    // An option the printer lacks also greys the group's caption to #9f9e9e.
    QCOMPARE(tab->butGroupDuplex->caption()->palette().color(QPalette::WindowText),
             QColor(QStringLiteral("#9f9e9e")));
    QVERIFY(!tab->collectValues().contains(QStringLiteral("Duplex")));
}

// Loading Transparency from stored values requests no pass, even though it changes widgets.
void tst_tab::refreshRunsNoPass()
{
    tab->stored = {{"MediaType", "Transparency"}};
    tab->refresh();
    QCOMPARE(dialog->passes, 0);
    // Afterwards the widgets talk again.
    tab->cmbBxMediaType->setCurrentIndex(0);
    QCOMPARE(dialog->passes, 1);
}

// onPass records "MediaType/Duplex" as marked when each pass runs. Three changes give three
// passes, and each shows the new choice already marked. No enableOptions runs here, so the click
// on Long edge marks DuplexNoTumble despite Transparency.
void tst_tab::userChangeMarksBeforeThePass()
{
    tab->refresh();
    QStringList seen;
    dialog->onPass = [&] { seen << marked("MediaType") + "/" + marked("Duplex"); };

    tab->cmbBxMediaType->setCurrentIndex(2);
    QTest::mouseClick(tab->butGroupDuplex->button(1), Qt::LeftButton);
    tab->chkBxFold->setChecked(true);
    QCOMPARE(seen, QStringList({"Transparency/None", "Transparency/DuplexNoTumble",
                                "Transparency/DuplexNoTumble"}));
    QCOMPARE(marked("Fold"), QStringLiteral("True"));

    // A check button in checkBoxButtons: its dependents and its own option
    // are marked, then one pass runs for the switch.
    seen.clear();
    dialog->onPass = [&] { seen << marked("cStpl") + "/" + marked("Stpl"); };
    // With the box's signals blocked, choosing Front left requests no pass. Checking the switch
    // then requests a single pass, in which cStpl "True" and Stpl "Front" are both already marked.
    tab->cmbBxStpl->blockSignals(true);
    tab->cmbBxStpl->setCurrentIndex(0); // Front left
    tab->cmbBxStpl->blockSignals(false);
    tab->chkButStpl->setChecked(true);
    QCOMPARE(seen, QStringList({"True/Front"}));
}

// onPass runs enableOptions and ORs its result into changed.
void tst_tab::comboMovesToFirstFreeChoice()
{
    tab->stored = {{"MediaType", "Thick"}};
    tab->refresh();
    dialog->passes = 0;
    bool changed = false;
    dialog->onPass = [&] { changed = tab->enableOptions() || changed; };

    // Manual feed forbids Thick, the stored choice. The box moves to Plain, the first choice still
    // free, marks it and disables the Thick item.
    tab->cmbBxInputSlot->setCurrentIndex(1); // Manual feed forbids Thick and Transparency
    QVERIFY(changed);
    QCOMPARE(tab->cmbBxMediaType->currentText(), QStringLiteral("Plain paper"));
    QCOMPARE(marked("MediaType"), QStringLiteral("Plain"));
    QVERIFY(!itemEnabled(tab->cmbBxMediaType, QStringLiteral("Thick paper")));
    QVERIFY(itemEnabled(tab->cmbBxMediaType, QStringLiteral("Plain paper")));
    QCOMPARE(dialog->passes, 1); // the move itself triggers no pass

    // Freed again: the item is selectable and plain once more.
    tab->cmbBxInputSlot->setCurrentIndex(0);
    QVERIFY(itemEnabled(tab->cmbBxMediaType, QStringLiteral("Thick paper")));
    auto* model = qobject_cast<QStandardItemModel*>(tab->cmbBxMediaType->model());
    QVERIFY(!model->item(1)->data(Qt::ForegroundRole).isValid());
    QVERIFY(!model->item(1)->data(Qt::ToolTipRole).isValid());
}

void tst_tab::comboWithEveryChoiceConstrained()
{
    tab->stored = {{"MediaType", "Thick"}};
    tab->refresh();
    // Envelope forbids every media type, so no free choice remains for the box.
    PrinterOptionSet::currentOptionSet()->markOptionChoice("InputSlot", "Envelope");
    // Returns false: the model keeps Thick marked while the box reports index 0.
    QVERIFY(!tab->enableOptionsForComboBox(tab->cmbBxMediaType, Tab::currentOption("MediaType")));
    QCOMPARE(tab->cmbBxMediaType->currentIndex(), 0);
    QCOMPARE(marked("MediaType"), QStringLiteral("Thick")); // nothing marked
}

// Each case runs with Fold's choices in both orders, which shows the box maps checked and
// unchecked to "True" and "False" by keyword, not by position. Thick forbids "True": a checked box
// is unchecked, disabled and reported as changed, while an unchecked one is only disabled.
// Transparency forbids "False", so the box is forced on and disabled. Plain keeps the box's state
// and enables it.
void tst_tab::checkBoxRules_data()
{
    QTest::addColumn<QString>("media");
    QTest::addColumn<bool>("checkedBefore");
    QTest::addColumn<bool>("checkedAfter");
    QTest::addColumn<bool>("enabledAfter");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("markedAfter");
    QTest::addColumn<bool>("trueFirst");

    for (const bool trueFirst : {false, true}) {
        const QByteArray order = trueFirst ? "True listed first: " : "False listed first: ";
        QTest::newRow(order + "checked choice forbidden, was checked")
            << "Thick" << true << false << false << true << "False" << trueFirst;
        QTest::newRow(order + "checked choice forbidden, was unchecked")
            << "Thick" << false << false << false << false << "False" << trueFirst;
        QTest::newRow(order + "unchecked choice forbidden")
            << "Transparency" << false << true << false << true << "True" << trueFirst;
        QTest::newRow(order + "both free keeps the state")
            << "Plain" << true << true << true << false << "True" << trueFirst;
    }
}

void tst_tab::checkBoxRules()
{
    QFETCH(QString, media);
    QFETCH(bool, checkedBefore);
    QFETCH(bool, checkedAfter);
    QFETCH(bool, enabledAfter);
    QFETCH(bool, changed);
    QFETCH(QString, markedAfter);
    QFETCH(bool, trueFirst);

    // Fold is listed with "True" before "False".
    if (trueFirst)
        PrinterOptionSet::setCurrentOptionSet(
            sampleSet(QStringLiteral("Media type"), true, {}, {{"True", "On"}, {"False", "Off"}}));
    tab->refresh();
    // The start state is set with signals blocked and the box disabled, so any enabling afterwards
    // is the method's doing. The model is then marked to match.
    tab->blockOptionSignals(true);
    tab->chkBxFold->setChecked(checkedBefore);
    tab->chkBxFold->setEnabled(false);
    tab->blockOptionSignals(false);
    PrinterOptionSet::currentOptionSet()->markOptionChoice("Fold",
                                                           checkedBefore ? "True" : "False");
    PrinterOptionSet::currentOptionSet()->markOptionChoice("MediaType", media);

    QCOMPARE(tab->enableOptionsForCheckBox(tab->chkBxFold, Tab::currentOption("Fold")), changed);
    QCOMPARE(tab->chkBxFold->isChecked(), checkedAfter);
    QCOMPARE(tab->chkBxFold->isEnabled(), enabledAfter);
    QCOMPARE(marked("Fold"), markedAfter);
    QCOMPARE(dialog->passes, 0); // the forced change runs no nested pass
    // A disabled box carries a reason tool tip, and an enabled one has none.
    QCOMPARE(tab->chkBxFold->toolTip().isEmpty(), enabledAfter);
}

// Transparency forbids staple "True".
void tst_tab::checkButtonSwitchedOffByConstraint()
{
    tab->stored = {{"cStpl", "True"}, {"Stpl", "Front"}};
    tab->refresh();
    QVERIFY(tab->chkButStpl->isChecked());
    PrinterOptionSet::currentOptionSet()->markOptionChoice("MediaType", "Transparency");

    // Switching off also disables the dependent box and marks its off choice. A second call finds
    // nothing left to change.
    QVERIFY(tab->enableOptions());
    QVERIFY(!tab->chkButStpl->isChecked());
    QVERIFY(!tab->chkButStpl->isEnabled());
    QVERIFY(!tab->cmbBxStpl->isEnabledTo(tab));
    QCOMPARE(marked("cStpl"), QStringLiteral("False"));
    QCOMPARE(marked("Stpl"), QStringLiteral("None")); // the dependent's off choice
    QCOMPARE(dialog->passes, 0);
    QVERIFY(!tab->enableOptions()); // settled
}

// Transparency leaves only None free.
void tst_tab::buttonGroupWithOneFreeChoice()
{
    tab->stored = {{"Duplex", "DuplexNoTumble"}};
    tab->refresh();
    QCOMPARE(tab->butGroupDuplex->checkedName(), QStringLiteral("Long edge"));
    PrinterOptionSet::currentOptionSet()->markOptionChoice("MediaType", "Transparency");

    // The group moves to Off and marks None, then disables itself with its caption in the normal
    // colour. Only the grey of a missing option differs. Within the group, button 1 is disabled
    // and button 0 stays enabled.
    QVERIFY(tab->enableOptionsForButtonGroup(tab->butGroupDuplex, Tab::currentOption("Duplex")));
    QCOMPARE(tab->butGroupDuplex->checkedName(), QStringLiteral("Off"));
    QCOMPARE(marked("Duplex"), QStringLiteral("None"));
    QVERIFY(!tab->butGroupDuplex->isEnabled());
    QCOMPARE(tab->butGroupDuplex->caption()->palette().color(QPalette::WindowText),
             tab->butGroupDuplex->normalLabelColor());
    QVERIFY(!tab->butGroupDuplex->button(1)->isEnabledTo(tab->butGroupDuplex));
    QVERIFY(tab->butGroupDuplex->button(0)->isEnabledTo(tab->butGroupDuplex));

    // Freed: the group and its buttons come back.
    PrinterOptionSet::currentOptionSet()->markOptionChoice("MediaType", "Plain");
    // Reports no change even though the group is enabled again, because no choice had to move.
    QVERIFY(!tab->enableOptions());
    QVERIFY(tab->butGroupDuplex->isEnabled());
    QVERIFY(tab->butGroupDuplex->button(1)->isEnabled());
    QVERIFY(tab->butGroupDuplex->button(1)->toolTip().isEmpty());
}

// Envelope forbids all three duplex choices, including None.
void tst_tab::buttonGroupWithEveryChoiceConstrained()
{
    tab->stored = {{"Duplex", "DuplexTumble"}};
    tab->refresh();
    PrinterOptionSet::currentOptionSet()->markOptionChoice("InputSlot", "Envelope");

    // The first call moves the group to index 0 and marks None, leaving it disabled with a
    // normal-coloured caption.
    QVERIFY(tab->enableOptionsForButtonGroup(tab->butGroupDuplex, Tab::currentOption("Duplex")));
    QVERIFY(!tab->butGroupDuplex->isEnabled());
    QCOMPARE(tab->butGroupDuplex->caption()->palette().color(QPalette::WindowText),
             tab->butGroupDuplex->normalLabelColor());
    QCOMPARE(tab->butGroupDuplex->checkedIndex(), 0);
    QCOMPARE(marked("Duplex"), QStringLiteral("None"));

    // Nothing is left to move: the next passes report no change.
    QVERIFY(!tab->enableOptionsForButtonGroup(tab->butGroupDuplex, Tab::currentOption("Duplex")));
    QVERIFY(!tab->enableOptions());
    QCOMPARE(tab->butGroupDuplex->checkedIndex(), 0);
    QCOMPARE(marked("Duplex"), QStringLiteral("None"));
}

// Each pass also runs enableOptions, so the reason tool tips are updated as soon as the choice
// changes.
void tst_tab::reasonNamesWhatForbids()
{
    tab->refresh();
    dialog->onPass = [&] { tab->enableOptions(); };
    tab->cmbBxMediaType->setCurrentIndex(2); // Transparency

    // A reason reads "Not available with <option text>: <choice text>", built from the forbidding
    // choice. Buttons and check boxes carry it as a tool tip, and a free button carries none.
    const QString expected = QStringLiteral("Not available with Media type: Transparency");
    QCOMPARE(shownText(tab->butGroupDuplex->button(1)->toolTip()), expected);
    QCOMPARE(shownText(tab->butGroupDuplex->button(2)->toolTip()), expected);
    QVERIFY(tab->butGroupDuplex->button(0)->toolTip().isEmpty());
    QCOMPARE(shownText(tab->chkButStpl->toolTip()), expected);
    QCOMPARE(shownText(tab->chkBxFold->toolTip()), expected);

    tab->cmbBxInputSlot->setCurrentIndex(1); // Manual feed
    // A combo box item's reason is kept as its ToolTipRole data, and a free item has none.
    const QString itemTip = tab->cmbBxMediaType->itemData(1, Qt::ToolTipRole).toString();
    QCOMPARE(shownText(itemTip), QStringLiteral("Not available with Source: Manual feed"));
    QVERIFY(!tab->cmbBxMediaType->itemData(0, Qt::ToolTipRole).isValid());
}

void tst_tab::reasonForAGroupOfConditions()
{
    auto* set = PrinterOptionSet::currentOptionSet();
    // A group of conditions forbids Fold "True" only while the other two conditions are both
    // marked.
    set->addConstraintGroup(
        {{"InputSlot", "Manual"}, {"Duplex", "DuplexTumble"}, {"Fold", "True"}});
    set->markOptionChoice("Duplex", "DuplexTumble");
    set->markOptionChoice("InputSlot", "Manual");
    OptionChoice* foldOn = set->option("Fold")->choiceByKeyword("True");
    QVERIFY(foldOn->isConstrained());
    // The reason joins every condition with " and ", each one naming the option's text and the
    // choice's text.
    QCOMPARE(Tab::constraintReason(foldOn),
             QStringLiteral("Not available with Source: Manual feed and Two-sided: Short edge"));
    QVERIFY(Tab::constraintReason(set->option("Fold")->choiceByKeyword("False")).isEmpty());
}

// The reason shows On or Off for the choices of a bare switch, not "True" or "False".
void tst_tab::reasonForABareSwitchSaysOnOrOff()
{
    // The staple switch's choices are the bare words "True" and "False".
    auto* set = PrinterOptionSet::currentOptionSet();
    // Level 9 puts MediaType above the switch.
    set->setOptionLevel("MediaType", 9); // the switch gives way to nothing here
    set->addConstraint("cStpl", "True", "MediaType", "Thick");
    set->addConstraint("cStpl", "False", "MediaType", "Transparency");
    set->markOptionChoice("cStpl", "True");
    OptionChoice* thick = set->option("MediaType")->choiceByKeyword("Thick");
    QVERIFY(thick && thick->isConstrained());
    QCOMPARE(Tab::constraintReason(thick), QStringLiteral("Not available with Staple: On"));
    set->markOptionChoice("cStpl", "False");
    OptionChoice* transparency = set->option("MediaType")->choiceByKeyword("Transparency");
    QVERIFY(transparency && transparency->isConstrained());
    QCOMPARE(Tab::constraintReason(transparency), QStringLiteral("Not available with Staple: Off"));
}

void tst_tab::offChoiceFoundInAnyLanguage()
{
    // The tab's "Off" in German ("Aus") while the PPD says "None": the
    // choice None is the off choice all the same. It leaves the box, and a
    // switch turned off marks and collects it.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/strings/german")));
    QCoreApplication::installTranslator(&german);
    // With German loaded, the tab's "Off" translates to "Aus", as the next line checks. It still
    // does not match the PPD's text "None".
    tab->chkButStpl->setOffValue(tab->cmbBxStpl, Tab::tr("Off"));
    QCOMPARE(tab->chkButStpl->offValueFor(tab->cmbBxStpl), QStringLiteral("Aus"));
    tab->refresh();
    // Neither the PPD's off choice nor the tab's word for it is offered as an item.
    QCOMPARE(tab->cmbBxStpl->findText(QStringLiteral("None")), -1);
    QCOMPARE(tab->cmbBxStpl->findText(QStringLiteral("Aus")), -1);
    tab->chkButStpl->setChecked(true);
    tab->cmbBxStpl->setCurrentIndex(tab->cmbBxStpl->findText(QStringLiteral("Dual left")));
    QCOMPARE(marked("Stpl"), QStringLiteral("Dual"));
    tab->chkButStpl->setChecked(false);
    QCOMPARE(marked("Stpl"), QStringLiteral("None"));
    QCOMPARE(tab->collectValues().value(QStringLiteral("Stpl")), QStringLiteral("None"));
    // The tab's own text is kept for the next printer.
    tab->refresh();
    QCOMPARE(tab->cmbBxStpl->findText(QStringLiteral("None")), -1);
    QCoreApplication::removeTranslator(&german);
}

void tst_tab::missingOptionShowsTheTabsCaption()
{
    // A printer that words the media type "Paper Type", then one without it:
    // the greyed caption is the tab's own again, not the last printer's.
    PrinterOptionSet::setCurrentOptionSet(sampleSet(QStringLiteral("Paper Type")));
    tab->refresh();
    QCOMPARE(tab->lblMediaType->text(), QStringLiteral("Paper Type:"));
    auto* bare = new PrinterOptionSet;
    bare->setPrinterName(QStringLiteral("bare"));
    addOption(bare, "InputSlot", "Source", 2, {{"Auto", "Automatic"}}, "Auto");
    PrinterOptionSet::setCurrentOptionSet(bare);
    tab->refresh();
    QCOMPARE(tab->lblMediaType->text(), QStringLiteral("Media type:"));
    QVERIFY(!tab->lblMediaType->isEnabled());
    QCOMPARE(tab->chkBxFold->text(), QStringLiteral("Fold"));
    QVERIFY(!tab->chkBxFold->isEnabled());
}

// The sentence around the names comes from the translation, while the option and choice texts stay
// as the model holds them. The French form puts a space before the colon.
void tst_tab::reasonIsTranslated()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/strings/french")));
    QCoreApplication::installTranslator(&translator);
    auto* set = PrinterOptionSet::currentOptionSet();
    set->markOptionChoice("MediaType", "Transparency");
    const QString reason =
        Tab::constraintReason(set->option("Duplex")->choiceByKeyword("DuplexTumble"));
    // The translator is removed before the comparison, so a failing compare cannot leave it
    // installed.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(reason, QStringLiteral("Non disponible avec Media type : Transparency"));
}

void tst_tab::reasonToolTipKeepsOwnToolTip()
{
    tab->refresh();
    // The widget's own tool tip has to survive a reason being shown and then removed.
    tab->chkBxFold->setToolTip(QStringLiteral("Folds the sheets in the middle"));
    PrinterOptionSet::currentOptionSet()->markOptionChoice("MediaType", "Thick");
    tab->enableOptions();
    QVERIFY(shownText(tab->chkBxFold->toolTip()).startsWith(QStringLiteral("Not available")));
    PrinterOptionSet::currentOptionSet()->markOptionChoice("MediaType", "Plain");
    tab->enableOptions();
    QCOMPARE(tab->chkBxFold->toolTip(), QStringLiteral("Folds the sheets in the middle"));
}

// Each text holds markup, an entity, a bare ampersand or argument placeholders, and each must
// appear exactly as given.
void tst_tab::captionsShowPpdTextLiterally_data()
{
    QTest::addColumn<QString>("optionText");
    QTest::newRow("image") << "<img src=x>";
    QTest::newRow("link") << "<a href=y>z</a>";
    QTest::newRow("entity and ampersand") << "Paper &amp; <b>film</b> & more";
    QTest::newRow("placeholders") << "Type %1 %2";
}

void tst_tab::captionsShowPpdTextLiterally()
{
    QFETCH(QString, optionText);
    PrinterOptionSet::setCurrentOptionSet(sampleSet(optionText));
    tab->refresh();
    // The caption is the option text plus a colon, shown as plain text.
    const QString caption = optionText + QLatin1Char(':');
    QCOMPARE(tab->lblMediaType->text(), caption);
    QCOMPARE(tab->lblMediaType->textFormat(), Qt::PlainText);

    // The error mark turns the caption into rich text: the PPD text stays literal.
    tab->addCustomConstraint(tab->cmbBxMediaType, tab->lblMediaType);
    // Marking twice still leaves one mark image. The rich-text caption reads the same as before,
    // and CaptionMark::plainText recovers it.
    tab->markCustomConstraints();
    tab->markCustomConstraints();
    QCOMPARE(tab->lblMediaType->textFormat(), Qt::RichText);
    QVERIFY(tab->lblMediaType->text().endsWith(CaptionMark::markText()));
    QCOMPARE(tab->lblMediaType->text().count(QStringLiteral("<img")), 1);
    QCOMPARE(shownText(tab->lblMediaType->text()), caption);
    QCOMPARE(CaptionMark::plainText(tab->lblMediaType), caption);

    // Clearing the marks restores both the text and the plain-text format.
    tab->clearConstraintMarks();
    QCOMPARE(tab->lblMediaType->text(), caption);
    QCOMPARE(tab->lblMediaType->textFormat(), Qt::PlainText);

    // The why-disabled tool tip names the option literally too.
    PrinterOptionSet::currentOptionSet()->markOptionChoice("MediaType", "Transparency");
    tab->enableOptions();
    QCOMPARE(shownText(tab->butGroupDuplex->button(1)->toolTip()),
             "Not available with " + optionText + ": Transparency");
}

void tst_tab::ppdTextsStayLiteral()
{
    // The test PPD's own texts contain markup, which reaches the model unchanged through
    // setFromPpd.
    PrinterOptionSet* set =
        setFromPpd(TestPaths::testData(QStringLiteral("ppd/ui/markup-texts.ppd")));
    QVERIFY(set);
    PrinterOptionSet::setCurrentOptionSet(set);
    tab->refresh();
    QCOMPARE(itemTexts(tab->cmbBxMediaType),
             QStringList({"<a href=y>z</a>", "Film & <b>foil</b>"}));
    QCOMPARE(tab->lblMediaType->text(), QStringLiteral("<img src=x>:"));

    tab->addCustomConstraint(tab->cmbBxMediaType, tab->lblMediaType);
    tab->markCustomConstraints();
    QCOMPARE(shownText(tab->lblMediaType->text()), QStringLiteral("<img src=x>:"));
    // The PPD text is escaped inside the rich-text caption, so the raw tag is not in the label's
    // text.
    QVERIFY(!tab->lblMediaType->text().contains(QStringLiteral("<img src=x>")));

    tab->cmbBxMediaType->setCurrentIndex(1);
    tab->enableOptions();
    const QString toolTip = tab->butGroupDuplex->button(1)->toolTip();
    // The tool tip escapes the choice text too, and it reads back literally.
    QVERIFY(!toolTip.contains(QStringLiteral("<b>")));
    QCOMPARE(shownText(toolTip),
             QStringLiteral("Not available with <img src=x>: Film & <b>foil</b>"));
}

// In button texts a single & marks a keyboard shortcut, so the option text's ampersand is doubled
// to show one literal ampersand.
void tst_tab::checkBoxCaptionKeepsAmpersand()
{
    auto* set = sampleSet();
    auto* fold = new kOption(QStringLiteral("Fold"), QStringLiteral("Fold & crease"));
    fold->addChoice(QStringLiteral("False"), QStringLiteral("Off"));
    fold->addChoice(QStringLiteral("True"), QStringLiteral("On"));
    set->insertOption(fold);
    PrinterOptionSet::setCurrentOptionSet(set);
    tab->refresh();
    QCOMPARE(tab->chkBxFold->text(), QStringLiteral("Fold && crease")); // no shortcut marker
}

// Each call pairs a widget with the caption that gets its mark. The check box is its own caption,
// and the staple box's mark goes to the duplex group.
void tst_tab::customConstraintMarksAndClears()
{
    tab->refresh();
    QVERIFY(!tab->hasConstraint());
    tab->addCustomConstraint(tab->chkBxFold, tab->chkBxFold);
    tab->addCustomConstraint(tab->cmbBxStpl, tab->butGroupDuplex);
    tab->markCustomConstraints();
    // Marking sets constraintShown.
    QVERIFY(tab->constraintShown);
    QVERIFY(tab->hasConstraint());
    QVERIFY(!tab->chkBxFold->icon().isNull());
    QVERIFY(tab->butGroupDuplex->hasConstraintMark());

    // Clearing removes the marks but keeps the registrations. Only after both are removed and
    // constraintShown is reset does a new marking find no constraint.
    tab->clearConstraintMarks();
    QVERIFY(tab->chkBxFold->icon().isNull());
    QVERIFY(!tab->butGroupDuplex->hasConstraintMark());

    tab->removeCustomConstraint(tab->chkBxFold);
    tab->removeCustomConstraint(tab->cmbBxStpl);
    tab->constraintShown = false;
    tab->markCustomConstraints();
    QVERIFY(!tab->hasConstraint());
}

void tst_tab::errorMarkWithToolTip()
{
    tab->refresh();
    // Set twice, the mark still adds just one image. It sets the tool tip, leaves constraintShown
    // false, and on clearing restores the caption refresh gave, "Staple position:", not "Staple:".
    tab->setErrorMark(tab->lblStpl, QStringLiteral("Enter a number"), true);
    tab->setErrorMark(tab->lblStpl, QStringLiteral("Enter a number"), true);
    QCOMPARE(tab->lblStpl->text().count(QStringLiteral("<img")), 1);
    QCOMPARE(tab->lblStpl->toolTip(), QStringLiteral("Enter a number"));
    QVERIFY(!tab->constraintShown);
    tab->setErrorMark(tab->lblStpl, QString(), false);
    QCOMPARE(tab->lblStpl->text(), QStringLiteral("Staple position:"));
    QVERIFY(tab->lblStpl->toolTip().isEmpty());

    // On a button group the mark goes to the group and its tool tip to the group's caption.
    tab->setErrorMark(tab->butGroupDuplex, QStringLiteral("Not with film"), true);
    QVERIFY(tab->butGroupDuplex->hasConstraintMark());
    QCOMPARE(tab->butGroupDuplex->caption()->toolTip(), QStringLiteral("Not with film"));
    tab->setErrorMark(tab->butGroupDuplex, QString(), false);
    QVERIFY(!tab->butGroupDuplex->hasConstraintMark());
}

void tst_tab::collectsValues()
{
    tab->stored = {
        {"MediaType", "Thick"}, {"Duplex", "DuplexTumble"}, {"cStpl", "True"}, {"Stpl", "Dual"}};
    tab->refresh();
    // Exact equality shows that only bound options with a value are collected. InputSlot and Fold
    // give their defaults, while Missing and cNote are absent.
    const QHash<QString, QString> values = tab->collectValues();
    const QHash<QString, QString> expected{{"InputSlot", "Auto"}, {"MediaType", "Thick"},
                                           {"Fold", "False"},     {"Duplex", "DuplexTumble"},
                                           {"cStpl", "True"},     {"Stpl", "Dual"}};
    QCOMPARE(values, expected);
}

void tst_tab::collectsOffValuesOfSwitchedOffFeature()
{
    // The switch is off, so Stpl is collected as its off choice None despite the stored Dual.
    tab->stored = {{"cStpl", "False"}, {"Stpl", "Dual"}};
    tab->refresh();
    const QHash<QString, QString> values = tab->collectValues();
    QCOMPARE(values.value(QStringLiteral("cStpl")), QStringLiteral("False"));
    QCOMPARE(values.value(QStringLiteral("Stpl")), QStringLiteral("None"));
    QVERIFY(!values.contains(QStringLiteral("cNote"))); // registered with no_default
}

void tst_tab::checkBoxWithOneState_data()
{
    QTest::addColumn<QString>("only");
    QTest::newRow("only True") << "True";
    QTest::newRow("only False") << "False";
}

// Fold has a single choice, and the stored value names the other state, which does not exist.
void tst_tab::checkBoxWithOneState()
{
    QFETCH(QString, only);
    PrinterOptionSet::setCurrentOptionSet(
        sampleSet(QStringLiteral("Media type"), true, {}, {{only, QStringLiteral("Always")}}));
    tab->stored = {{"Fold", only == QLatin1String("True") ? "False" : "True"}};
    tab->refresh();

    // The box shows the one state and cannot be switched to the other.
    QCOMPARE(tab->chkBxFold->isChecked(), only == QLatin1String("True"));
    // The box stays in its one state, disabled, with the no-such-setting tool tip. The model marks
    // the one choice, and a pass finds nothing to change.
    QVERIFY(!tab->chkBxFold->isEnabled());
    QCOMPARE(tab->chkBxFold->toolTip(), Tab::noSuchSettingToolTip());
    QCOMPARE(marked("Fold"), only);
    QVERIFY(!tab->enableOptions()); // settled
    QCOMPARE(tab->collectValues().value(QStringLiteral("Fold")), only);
}

// Each row gives a stored choice to load, a choice to mark as the cause, and the bound widget that
// must be forced, with the choice it ends on. For example, Manual feed forces a stored Thick to
// Plain.
void tst_tab::forcedChangeRunsTheTabsReaction_data()
{
    QTest::addColumn<QString>("storedKeyword");
    QTest::addColumn<QString>("storedChoice");
    QTest::addColumn<QString>("causeKeyword");
    QTest::addColumn<QString>("causeChoice");
    QTest::addColumn<QString>("forcedKeyword");
    QTest::addColumn<QString>("forcedTo");

    QTest::newRow("combo box") << "MediaType"
                               << "Thick"
                               << "InputSlot"
                               << "Manual"
                               << "MediaType"
                               << "Plain";
    QTest::newRow("check box") << "Fold"
                               << "True"
                               << "MediaType"
                               << "Thick"
                               << "Fold"
                               << "False";
    QTest::newRow("check button") << "cStpl"
                                  << "True"
                                  << "MediaType"
                                  << "Transparency"
                                  << "cStpl"
                                  << "False";
    QTest::newRow("button group") << "Duplex"
                                  << "DuplexTumble"
                                  << "MediaType"
                                  << "Transparency"
                                  << "Duplex"
                                  << "None";
}

void tst_tab::forcedChangeRunsTheTabsReaction()
{
    QFETCH(QString, storedKeyword);
    QFETCH(QString, storedChoice);
    QFETCH(QString, causeKeyword);
    QFETCH(QString, causeChoice);
    QFETCH(QString, forcedKeyword);
    QFETCH(QString, forcedTo);

    tab->stored = {{storedKeyword, storedChoice}};
    tab->refresh();
    tab->forced.clear();
    // After refresh, nothing is forbidden yet, so a pass changes nothing and calls no hook.
    QVERIFY(!tab->enableOptions()); // nothing to force yet
    QVERIFY(tab->forced.isEmpty());

    PrinterOptionSet::currentOptionSet()->markOptionChoice(causeKeyword, causeChoice);
    QVERIFY(tab->enableOptions());
    QList<SampleTab::Forced> calls;
    // Other widgets may be forced in the same pass, so only the calls for the expected widget are
    // kept.
    for (const SampleTab::Forced& call : qAsConst(tab->forced)) {
        if (call.widget == tab->optionWidget(forcedKeyword))
            calls.append(call);
    }
    // The hook runs exactly once for that widget, with its signals blocked and the new choice
    // already marked. Signals are unblocked again afterwards, and no pass is requested.
    QCOMPARE(calls.size(), 1);
    QVERIFY(calls.constFirst().signalsBlocked);
    QCOMPARE(calls.constFirst().marked, forcedTo); // marked before the hook runs
    QVERIFY(!tab->optionWidget(forcedKeyword)->signalsBlocked());
    QCOMPARE(dialog->passes, 0);
}

void tst_tab::blockOptionSignalsCoversRegisteredWidgets()
{
    // A widget that is not bound to any keyword joins blockOptionSignals only by registration.
    auto* extra = new QLineEdit(tab);
    tab->registerSignalWidget(extra);
    tab->registerSignalWidget(extra); // once is enough
    QSignalSpy edited(extra, &QLineEdit::textChanged);

    tab->blockOptionSignals(true);
    QVERIFY(extra->signalsBlocked());
    QVERIFY(tab->chkButStpl->signalsBlocked());
    QVERIFY(tab->cmbBxMediaType->signalsBlocked());
    // Editing while blocked emits no textChanged, as the spy count confirms below.
    extra->setText(QStringLiteral("quiet"));
    tab->blockOptionSignals(false);
    QVERIFY(!extra->signalsBlocked());
    QVERIFY(!tab->chkButStpl->signalsBlocked());
    QCOMPARE(edited.count(), 0);

    delete extra; // a registered widget that is gone is skipped
    tab->blockOptionSignals(true);
    tab->blockOptionSignals(false);
}

// Each row enters text by insert, setText or paste. Each run of line breaks becomes one space, so
// "one\r\ntwo\n\nthree" gives "one two three". A validator already on the edit is still consulted
// on the result, and the uppercase in "AB cd" fails [a-z ]*, leaving the edit empty.
void tst_tab::refuseLineBreaks_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("ownValidator");
    QTest::addColumn<QString>("expected");

    QTest::newRow("typed") << "insert"
                           << "a\nb" << false << "a b";
    QTest::newRow("set") << "set"
                         << "x\r\ny" << false << "x y";
    QTest::newRow("pasted") << "paste"
                            << "one\r\ntwo\n\nthree" << false << "one two three";
    QTest::newRow("own validator still asked") << "insert"
                                               << "ab\ncd" << true << "ab cd";
    QTest::newRow("own validator refuses") << "insert"
                                           << "AB\ncd" << true << "";
}

void tst_tab::refuseLineBreaks()
{
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(bool, ownValidator);
    QFETCH(QString, expected);

    QLineEdit edit;
    if (ownValidator)
        edit.setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[a-z ]*")), &edit));
    // A second call has no further effect.
    Tab::refuseLineBreaks(&edit);
    Tab::refuseLineBreaks(&edit); // twice changes nothing

    if (how == QLatin1String("insert")) {
        edit.insert(input);
    } else if (how == QLatin1String("set")) {
        edit.setText(input);
    } else {
        // The paste row goes through the application's clipboard.
        QGuiApplication::clipboard()->setText(input);
        edit.paste();
    }
    QCOMPARE(edit.text(), expected);
    QVERIFY(!edit.text().contains(QLatin1Char('\n')) && !edit.text().contains(QLatin1Char('\r')));
}

// The tab's parent is a plain container, not the dialog, and only the signal connection links it
// to the dialog.
void tst_tab::mainDialogApartFromParent()
{
    QWidget container;
    auto* inner = new SampleTab(&container);
    QObject::connect(inner, &Tab::constraintPassRequested, dialog, &PassCounter::setConstraints);
    QCOMPARE(inner->parentWidget(), &container);
    inner->refresh();
    dialog->passes = 0;
    inner->cmbBxMediaType->setCurrentIndex(1);
    // One change still produces one pass, and the model marks Thick.
    QCOMPARE(dialog->passes, 1); // the change still reaches the main dialog
    QCOMPARE(marked("MediaType"), QStringLiteral("Thick"));
}

// A PPD that words the duplex choices otherwise: each button finds its
// choice by keyword and stands for it everywhere.
void tst_tab::buttonsFindTheirChoiceByKeyword()
{
    // This printer lists DuplexNoTumble first, which makes it the default, and words every choice
    // differently.
    PrinterOptionSet::setCurrentOptionSet(sampleSet(QStringLiteral("Media type"), true,
                                                    {{"DuplexNoTumble", "Long-Edge Binding"},
                                                     {"None", "1-Sided"},
                                                     {"DuplexTumble", "Short-Edge Binding"}}));
    tab->refresh();
    // The buttons know these choices by their keywords: the panel's words show.
    QCOMPARE(tab->butGroupDuplex->buttonNames(), QStringList({"Off", "Long edge", "Short edge"}));
    // The default DuplexNoTumble is button 1 by keyword, though the PPD lists it first.
    QCOMPARE(tab->butGroupDuplex->checkedIndex(), 1); // the default, DuplexNoTumble

    const QStringList keywords{"None", "DuplexNoTumble", "DuplexTumble"};
    // Clicking each button marks and collects that button's own keyword.
    for (int i = 0; i < keywords.size(); ++i) {
        QPushButton* button = tab->butGroupDuplex->button(i);
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(marked("Duplex"), keywords.at(i));
        QCOMPARE(tab->collectValues().value(QStringLiteral("Duplex")), keywords.at(i));
    }
    // The caption follows the last click and uses the panel's word.
    QCOMPARE(tab->butGroupDuplex->caption()->text(), QStringLiteral("Duplex: Short edge"));

    // Another printer with the usual texts: the same words.
    PrinterOptionSet::setCurrentOptionSet(sampleSet());
    tab->refresh();
    QCOMPARE(tab->butGroupDuplex->buttonNames(), QStringList({"Off", "Long edge", "Short edge"}));
}

void tst_tab::buttonForNoChoiceIsDisabled()
{
    // This Duplex has no DuplexTumble, so the Short edge button has no choice to stand for.
    PrinterOptionSet::setCurrentOptionSet(sampleSet(
        QStringLiteral("Media type"), true, {{"None", "1-Sided"}, {"DuplexNoTumble", "Long"}}));
    tab->refresh();
    dialog->onPass = [&] { tab->enableOptions(); };
    QPushButton* shortEdge = tab->butGroupDuplex->button(2);
    QVERIFY(!shortEdge->isEnabled());
    QCOMPARE(shortEdge->toolTip(), Tab::noSuchSettingToolTip());

    // Passes leave it disabled, and a click on it takes no effect.
    QTest::mouseClick(tab->butGroupDuplex->button(1), Qt::LeftButton);
    QCOMPARE(marked("Duplex"), QStringLiteral("DuplexNoTumble"));
    QVERIFY(!shortEdge->isEnabled());
    // A click on the disabled button leaves both the group and the model unchanged.
    QTest::mouseClick(shortEdge, Qt::LeftButton);
    QCOMPARE(tab->butGroupDuplex->checkedIndex(), 1);
    QCOMPARE(marked("Duplex"), QStringLiteral("DuplexNoTumble"));

    // A printer that has the choice: the button comes back, without the tip.
    PrinterOptionSet::setCurrentOptionSet(sampleSet());
    // With a printer that has the choice, refresh enables the button again and clears its tool
    // tip.
    tab->refresh();
    QVERIFY(shortEdge->isEnabled());
    QVERIFY(shortEdge->toolTip().isEmpty());
}

// Generates main. The moc include that follows is needed because the Q_OBJECT classes are declared
// in this source file.
QTEST_MAIN(tst_tab)
#include "tst_tab.moc"
