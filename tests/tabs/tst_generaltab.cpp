/*
 * Qt Test cases for GeneralTab, each run against an in-memory PrinterOptionSet installed as the
 * current option set. The tests drive the tab's combo boxes and button groups by index changes and
 * simulated clicks. They then check object names, captions, constraint tooltips, marked choices
 * and the keyword/value hash from collectValues. DialogStub is the tab's parent and receives the
 * tab's three signals, which makeTab connects to it. It logs which slots ran, and the ColorModel
 * choice marked at the time, so the order of marking and signalling can be checked. Each test
 * builds its set with printerSet/addOption, and cleanup deletes the stub and clears the current
 * set.
 */
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/GeneralTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolButtonGroup.h"

#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

namespace {

using Choices = QList<QPair<QString, QString>>;

// Stands in for the main dialog: records which of its slots the tab reached,
// and what the model held at that moment.
class DialogStub : public QWidget
{
    Q_OBJECT

public:
    // Slot names in the order they were reached; makeTab clears it after the first refresh, so
    // tests see only calls caused by their own actions.
    QStringList calls;
    // Empty when ColorModel had no marked choice at the moment the signal arrived.
    QString colorMarkedAtToggle;

public slots:
    // Plays the main dialog's constraint pass by calling back into the tab's enableOptions, but
    // only once tab is set; tests that build the tab by hand leave it null, so here the call is
    // only logged.
    void setConstraints()
    {
        calls << QStringLiteral("setConstraints");
        if (tab)
            tab->enableOptions();
    }
    void toggleColorMode()
    {
        calls << QStringLiteral("toggleColorMode");
        // Read at emission time, so a test can tell whether the tab marked the new choice before
        // or after emitting colorModeToggled.
        kOption* option =
            PrinterOptionSet::currentOptionSet()->option(QStringLiteral("ColorModel"));
        colorMarkedAtToggle =
            option->markedChoice() ? option->markedChoice()->keyword() : QString();
    }
    void togglePublishingFronAndBackLabel() { calls << QStringLiteral("togglePublishing"); }

public:
    // Stays null in tests that connect the tab themselves instead of going through makeTab.
    Tab* tab = nullptr;
};

// Adds choices in list order, so button and combo indices follow the list; the default is looked
// up by keyword among those choices.
kOption* addOption(PrinterOptionSet* set, const QString& keyword, const QString& text, int level,
                   const Choices& choices, const QString& defaultChoice)
{
    auto* option = new kOption(keyword, text);
    for (const auto& choice : choices)
        option->addChoice(choice.first, choice.second);
    option->setDefaultChoice(option->choiceByKeyword(defaultChoice));
    option->setLevel(level);
    set->insertOption(option);
    return option;
}

// Pairs of choice keyword and choice text, the text being what a PPD shows.
const Choices colorChoices = {{"CMYK", "Full color"}, {"Gray", "Black & white"}};
const Choices duplexChoices = {
    {"None", "Off"}, {"DuplexNoTumble", "Long edge"}, {"DuplexTumble", "Short edge"}};

// A colour printer with duplex unless told otherwise; the choice texts are
// those of an English PPD.
PrinterOptionSet* printerSet(const Choices& colorModel = colorChoices, bool withDuplex = true)
{
    auto* set = new PrinterOptionSet;
    set->setPrinterName(QStringLiteral("velora"));
    addOption(set, "InputSlot", "Paper Source", 2, {{"Auto", "Auto"}, {"Manual", "Manual feed"}},
              "Auto");
    if (!colorModel.isEmpty())
        // Weaker than the source here, so that a manual feed forbids the
        // first colour mode without being forbidden by it in turn.
        addOption(set, "ColorModel", "Color Mode", 4, colorModel, colorModel.constFirst().first);
    // Custom is in the option but customPageSizeIsNotOffered expects it left out of the combo box.
    addOption(set, "PageSize", "Media Size", 3,
              {{"Letter", "Letter"}, {"A4", "A4"}, {"A5", "A5"}, {"Custom", "Custom"}}, "Letter");
    addOption(set, "PageRegion", "Page Region", 3, {{"Letter", "Letter"}, {"A4", "A4"}}, "Letter");
    addOption(set, "MediaType", "Media Type", 3,
              {{"Plain", "Plain"}, {"Thick", "Thick"}, {"Transparency", "Transparency"}}, "Plain");
    addOption(set, "OutputBin", "Output Tray", 9, {{"Top", "Top tray"}, {"FaceUp", "Face-up"}},
              "Top");
    // Collate defaults to True, which pageSizeIsCollectedUnderItsCompanions reads back from
    // collectValues.
    addOption(set, "Coll", "Collate", 10, {{"False", "Off"}, {"True", "On"}}, "True");
    if (withDuplex)
        addOption(set, "Duplex", "Duplex", 5, duplexChoices, "None");

    // Manual feed forbids Thick and Transparency forbids the short edge; the constraint tests rely
    // on exactly these pairs.
    set->addConstraint("InputSlot", "Manual", "MediaType", "Thick");
    set->addConstraint("MediaType", "Transparency", "Duplex", "DuplexTumble");
    // Same condition as the option itself, so no constraint names a ColorModel the set lacks; with
    // colourChoices the manual feed forbids CMYK.
    if (!colorModel.isEmpty())
        set->addConstraint("InputSlot", "Manual", "ColorModel", colorModel.constFirst().first);
    return set;
}

// Empty when the option is absent or has nothing marked, so tests can compare against a keyword
// directly.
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

// The box must use a QStandardItemModel for the cast to yield a model whose items carry the flags
// and tooltip checked here.
QStandardItem* item(QComboBox* box, const QString& text)
{
    return qobject_cast<QStandardItemModel*>(box->model())->item(box->findText(text));
}

// Tooltips may be rich text; loading them as HTML and taking the plain text lets one string match
// either form.
QString shownText(const QString& richOrPlain)
{
    QTextDocument document;
    document.setHtml(richOrPlain);
    return document.toPlainText().trimmed();
}

// The disabled-state text colour of a group's caption; tests compare it with normalLabelColor to
// show that a greyed group is not marked as a conflict.
QColor captionColor(SolButtonGroup* group)
{
    return group->caption()->palette().color(QPalette::Disabled, QPalette::WindowText);
}

} // namespace

class tst_generaltab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void widgetsAndBindings();
    void customPageSizeIsNotOffered();
    void captionsAfterRefresh();
    void colorRule_data();
    void colorRule();
    void noDuplexShowsOff();
    void pageSizeIsCollectedUnderItsCompanions();
    void missingPageSizeCollectsNoCompanions();
    void constraintDisablesButtonWithReason();
    void constraintDisablesComboItemWithReason();
    void singleColorModeSurvivesConstraintPass();
    void colorClickReachesMainDialogAfterMarking();
    void mediaTypeChangeReachesMainDialog();
    void plainParentIsEnough();
    void translatedButtonsFollowPpdChoiceTexts_data();
    void translatedButtonsFollowPpdChoiceTexts();

private:
    void makeTab(PrinterOptionSet* set);

    DialogStub* dialog = nullptr;
    GeneralTab* tab = nullptr;
};

void tst_generaltab::init()
{
    // An empty settings path leaves the tab with the options' defaults rather than stored values.
    UserSettings::setPrinterSettingsPath(QString()); // no stored values
}

void tst_generaltab::cleanup()
{
    // Only the stub is deleted; the tab pointer is just forgotten, as the tab was created with the
    // stub as its parent.
    delete dialog;
    dialog = nullptr;
    tab = nullptr;
    PrinterOptionSet::setCurrentOptionSet(nullptr);
}

void tst_generaltab::makeTab(PrinterOptionSet* set)
{
    // The set must be current before refresh, which is where the tab reads the options.
    PrinterOptionSet::setCurrentOptionSet(set);
    dialog = new DialogStub;
    tab = new GeneralTab(dialog);
    QObject::connect(tab, &Tab::constraintPassRequested, dialog, &DialogStub::setConstraints);
    QObject::connect(tab, &Tab::colorModeToggled, dialog, &DialogStub::toggleColorMode);
    QObject::connect(tab, &Tab::coverSourcesChanged, dialog,
                     &DialogStub::togglePublishingFronAndBackLabel);
    // Set before refresh, so a constraint pass requested during the first load already reaches
    // enableOptions.
    dialog->tab = tab;
    tab->refresh();
    dialog->calls.clear();
}

// Yields null if the keyword has no widget or the widget is of another type.
template <typename T> T* widget(Tab* tab, const QString& keyword)
{
    return qobject_cast<T*>(tab->optionWidget(keyword));
}

void tst_generaltab::widgetsAndBindings()
{
    makeTab(printerSet());
    QCOMPARE(tab->tabName(), QStringLiteral("Basic"));
    QVERIFY(tab->isAvailable());
    const QStringList combos{"PageSize", "MediaType", "InputSlot", "OutputBin"};
    for (const QString& keyword : combos) {
        auto* box = widget<ComboBoxEx>(tab, keyword);
        QVERIFY2(box, qPrintable(keyword));
        QCOMPARE(box->objectName(), "cmbBx" + keyword);
        // Each of the four combos is expected at a width of 215 pixels.
        QCOMPARE(box->width(), 215);
        auto* caption = qobject_cast<QLabel*>(tab->optionLabel(keyword));
        QVERIFY(caption);
        QCOMPARE(caption->objectName(), "lbl" + keyword);
        // Screen readers hear the caption, not the look-up key.
        QCOMPARE(caption->buddy(), static_cast<QWidget*>(box));
        // After refresh the PageSize caption is "Print size:", so its box's accessible name must
        // be "Print size".
        QCOMPARE(box->accessibleName() + QLatin1Char(':'), caption->text());
    }
    QCOMPARE(tab->optionWidget("Coll")->objectName(), QStringLiteral("butGroupCol"));
    QCOMPARE(tab->optionWidget("Coll")->accessibleName(), QStringLiteral("Collate"));
    // Button groups carry their own caption, so the label lookup returns the group itself;
    // ColorModel has no label at all.
    QCOMPARE(tab->optionLabel("Coll"), tab->optionWidget("Coll"));
    QCOMPARE(tab->optionLabel("Duplex"), tab->optionWidget("Duplex"));
    QCOMPARE(tab->optionWidget("ColorModel"), tab->colorModeGroup());
    QCOMPARE(tab->colorModeGroup()->objectName(), QStringLiteral("butGroupColorModelGeneral"));
    QCOMPARE(tab->colorModeGroup()->accessibleName(), QStringLiteral("Color"));
    QVERIFY(!tab->optionLabel("ColorModel"));
    QCOMPARE(tab->colorModeGroup()->buttonNames(), QStringList({"Full color", "Black & white"}));
    QCOMPARE(widget<SolButtonGroup>(tab, "Duplex")->buttonNames(),
             QStringList({"Off", "Long edge", "Short edge"}));
    QCOMPARE(widget<SolButtonGroup>(tab, "Coll")->buttonNames(), QStringList({"Off", "On"}));

    // With no current set the tab reports itself unavailable.
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    QVERIFY(!tab->isAvailable());
}

void tst_generaltab::customPageSizeIsNotOffered()
{
    makeTab(printerSet());
    auto* box = widget<ComboBoxEx>(tab, "PageSize");
    // Three entries out of four: Custom dropped, Letter the default.
    QCOMPARE(itemTexts(box), QStringList({"Letter", "A4", "A5"}));
    QCOMPARE(box->currentText(), QStringLiteral("Letter"));
}

void tst_generaltab::captionsAfterRefresh()
{
    // Built without makeTab so the captions can be read before the first refresh, when they still
    // hold the tab's fixed texts.
    PrinterOptionSet::setCurrentOptionSet(printerSet());
    dialog = new DialogStub;
    tab = new GeneralTab(dialog);
    QObject::connect(tab, &Tab::constraintPassRequested, dialog, &DialogStub::setConstraints);
    QObject::connect(tab, &Tab::colorModeToggled, dialog, &DialogStub::toggleColorMode);
    QObject::connect(tab, &Tab::coverSourcesChanged, dialog,
                     &DialogStub::togglePublishingFronAndBackLabel);
    auto caption = [&](const QString& keyword) {
        return qobject_cast<QLabel*>(tab->optionLabel(keyword))->text();
    };
    QCOMPARE(caption("PageSize"), QStringLiteral("Media size:"));
    QCOMPARE(caption("MediaType"), QStringLiteral("Media type:"));

    tab->refresh();
    // Refresh gives PageSize its own wording instead of the option text "Media Size", while
    // MediaType takes the option text plus a colon.
    QCOMPARE(caption("PageSize"), QStringLiteral("Print size:"));
    QCOMPARE(caption("MediaType"), QStringLiteral("Media Type:")); // the option's own text
    QCOMPARE(caption("InputSlot"), QStringLiteral("Source:"));
    QCOMPARE(caption("OutputBin"), QStringLiteral("Destination:"));
    QCOMPARE(widget<SolButtonGroup>(tab, "Duplex")->caption()->text(),
             QStringLiteral("Duplex: Off"));
}

// Rows: one or no colour mode disables the group; an unknown single keyword still shows black &
// white; two modes under other keywords stay enabled and show full colour.
void tst_generaltab::colorRule_data()
{
    QTest::addColumn<Choices>("colorModel");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("colour printer") << colorChoices << "Full color" << true;
    QTest::newRow("no ColorModel") << Choices() << "Black & white" << false;
    QTest::newRow("single mode") << Choices{{"Gray", "Black & white"}} << "Black & white" << false;
    QTest::newRow("single mode without a button")
        << Choices{{"Mono", "Grayscale"}} << "Black & white" << false;
    QTest::newRow("single colour mode") << Choices{{"CMYK", "Full color"}} << "Full color" << false;
    // Keywords of another author, worded otherwise: the buttons stand for
    // them and keep the panel's words.
    QTest::newRow("colour keywords of its own")
        << Choices{{"KCMY", "Colour (KCMY)"}, {"Mono", "Grayscale"}} << "Full color" << true;
}

void tst_generaltab::colorRule()
{
    QFETCH(Choices, colorModel);
    QFETCH(QString, shown);
    QFETCH(bool, enabled);
    makeTab(printerSet(colorModel));

    SolButtonGroup* group = tab->colorModeGroup();
    QCOMPARE(group->checkedName(), shown);
    QCOMPARE(group->isEnabled(), enabled);
    // For example "Color: Full color" in the colour-printer row.
    QCOMPARE(group->caption()->text(), "Color: " + shown);
    // A fixed state is not a conflict: the caption keeps its normal colour.
    QCOMPARE(captionColor(group), group->normalLabelColor());
}

void tst_generaltab::noDuplexShowsOff()
{
    PrinterOptionSet::setCurrentOptionSet(printerSet());
    dialog = new DialogStub;
    tab = new GeneralTab(dialog);
    QObject::connect(tab, &Tab::constraintPassRequested, dialog, &DialogStub::setConstraints);
    QObject::connect(tab, &Tab::colorModeToggled, dialog, &DialogStub::toggleColorMode);
    QObject::connect(tab, &Tab::coverSourcesChanged, dialog,
                     &DialogStub::togglePublishingFronAndBackLabel);
    // Taken before refresh and still used after it, so both refreshes must reuse the same group.
    auto* group = widget<SolButtonGroup>(tab, "Duplex");
    tab->refresh();
    // Index 2 is DuplexTumble in duplexChoices.
    QTest::mouseClick(group->button(2), Qt::LeftButton); // short edge on the first printer

    // The second set has no Duplex option, so the earlier choice cannot carry over.
    PrinterOptionSet::setCurrentOptionSet(printerSet(colorChoices, false));
    tab->refresh();
    QCOMPARE(group->checkedName(), QStringLiteral("Off"));
    QVERIFY(!group->isEnabled());
    QCOMPARE(captionColor(group), group->normalLabelColor());
    // Without the option, Duplex is left out of the collected values rather than sent as None.
    QVERIFY(!tab->collectValues().contains("Duplex"));
}

void tst_generaltab::pageSizeIsCollectedUnderItsCompanions()
{
    makeTab(printerSet());
    auto* box = widget<ComboBoxEx>(tab, "PageSize");
    // Changing the index marks the choice at once, before any collection.
    box->setCurrentIndex(box->findText("A4"));
    QCOMPARE(marked("PageSize"), QStringLiteral("A4"));

    const QHash<QString, QString> values = tab->collectValues();
    // PageSize is written under four other keywords too, including ImageableArea, PaperDimension
    // and MediaSize, none of which the set defines.
    for (const char* keyword :
         {"PageSize", "PageRegion", "ImageableArea", "PaperDimension", "MediaSize"})
        QCOMPARE(values.value(keyword), QStringLiteral("A4"));
    QCOMPARE(values.value("MediaType"), QStringLiteral("Plain"));
    QCOMPARE(values.value("Coll"), QStringLiteral("True"));
    QCOMPARE(values.value("Duplex"), QStringLiteral("None"));
    QCOMPARE(values.value("ColorModel"), QStringLiteral("CMYK"));
    // Five page-size keys plus six others, among them MediaType, Coll, Duplex and ColorModel.
    QCOMPARE(values.size(), 5 + 6);
}

void tst_generaltab::missingPageSizeCollectsNoCompanions()
{
    // Only MediaType exists, so no page-size keys at all may appear.
    auto* bare = new PrinterOptionSet;
    addOption(bare, "MediaType", "Media Type", 3, {{"Plain", "Plain"}}, "Plain");
    makeTab(bare);

    const QHash<QString, QString> values = tab->collectValues();
    QCOMPARE(values, (QHash<QString, QString>{{"MediaType", "Plain"}}));
    // The PageSize combo still exists but is disabled.
    QVERIFY(!widget<ComboBoxEx>(tab, "PageSize")->isEnabled());
}

void tst_generaltab::constraintDisablesButtonWithReason()
{
    makeTab(printerSet());
    auto* media = widget<ComboBoxEx>(tab, "MediaType");
    auto* duplex = widget<SolButtonGroup>(tab, "Duplex");
    // Short edge first, so the constraint later hits a marked choice.
    QTest::mouseClick(duplex->button(2), Qt::LeftButton);
    QCOMPARE(marked("Duplex"), QStringLiteral("DuplexTumble"));

    // Transparency forbids DuplexTumble; only that button is disabled, the group itself stays
    // enabled.
    media->setCurrentIndex(media->findText("Transparency"));
    QVERIFY(duplex->isEnabled());
    QVERIFY(!duplex->button(2)->isEnabled());
    QVERIFY(duplex->button(1)->isEnabled());
    // The reason names the forbidding option and choice by their texts, not their keywords.
    QCOMPARE(shownText(duplex->button(2)->toolTip()),
             QStringLiteral("Not available with Media Type: Transparency"));
    // The short edge was chosen: the group moved to the first free choice.
    QCOMPARE(duplex->checkedName(), QStringLiteral("Off"));
    QCOMPARE(marked("Duplex"), QStringLiteral("None"));
    QCOMPARE(tab->collectValues().value("Duplex"), QStringLiteral("None"));

    // Lifting the constraint re-enables the button and clears its tooltip.
    media->setCurrentIndex(media->findText("Plain"));
    QVERIFY(duplex->button(2)->isEnabled());
    QVERIFY(duplex->button(2)->toolTip().isEmpty());
}

void tst_generaltab::constraintDisablesComboItemWithReason()
{
    makeTab(printerSet());
    auto* media = widget<ComboBoxEx>(tab, "MediaType");
    // Thick is chosen first, then manual feed forbids it.
    media->setCurrentIndex(media->findText("Thick"));
    auto* source = widget<ComboBoxEx>(tab, "InputSlot");
    source->setCurrentIndex(source->findText("Manual feed"));

    QVERIFY(!(item(media, "Thick")->flags() & Qt::ItemIsEnabled));
    QCOMPARE(shownText(item(media, "Thick")->toolTip()),
             QStringLiteral("Not available with Paper Source: Manual feed"));
    // The box leaves the forbidden item for Plain, and the option is marked to match.
    QCOMPARE(media->currentText(), QStringLiteral("Plain"));
    QCOMPARE(marked("MediaType"), QStringLiteral("Plain"));
    // The source change requested a constraint pass, which is what ran enableOptions here.
    QVERIFY(dialog->calls.contains("setConstraints"));
}

void tst_generaltab::singleColorModeSurvivesConstraintPass()
{
    // The only colour mode becomes forbidden: the generic rule would show the
    // first button (full colour); the tab keeps showing black & white.
    makeTab(printerSet({{"Gray", "Black & white"}}));
    auto* source = widget<ComboBoxEx>(tab, "InputSlot");
    // The manual feed forbids Gray, the first and only colour mode.
    source->setCurrentIndex(source->findText("Manual feed"));

    SolButtonGroup* group = tab->colorModeGroup();
    QCOMPARE(group->checkedName(), QStringLiteral("Black & white"));
    QVERIFY(!group->isEnabled());
    QCOMPARE(captionColor(group), group->normalLabelColor());
}

void tst_generaltab::colorClickReachesMainDialogAfterMarking()
{
    makeTab(printerSet());
    // Button 1 is Gray in colourChoices.
    QTest::mouseClick(tab->colorModeGroup()->button(1), Qt::LeftButton);
    // The constraint pass is requested before colorModeToggled.
    QCOMPARE(dialog->calls, QStringList({"setConstraints", "toggleColorMode"}));
    // Gray was already marked when the stub read it, so the tab marks before it emits.
    QCOMPARE(dialog->colorMarkedAtToggle, QStringLiteral("Gray"));
    QCOMPARE(tab->collectValues().value("ColorModel"), QStringLiteral("Gray"));
}

void tst_generaltab::mediaTypeChangeReachesMainDialog()
{
    makeTab(printerSet());
    auto* media = widget<ComboBoxEx>(tab, "MediaType");
    // Index 1 is Thick; the change requests a constraint pass and then emits coverSourcesChanged,
    // logged as togglePublishing.
    media->setCurrentIndex(1);
    QCOMPARE(dialog->calls, QStringList({"setConstraints", "togglePublishing"}));

    // A refresh reloads the box without telling the main dialog.
    dialog->calls.clear();
    tab->refresh();
    // No signal is emitted while refresh reloads the widgets.
    QVERIFY(dialog->calls.isEmpty());
}

void tst_generaltab::plainParentIsEnough()
{
    // No signals are connected here; the click must still mark the choice that collectValues
    // reports.
    PrinterOptionSet::setCurrentOptionSet(printerSet());
    QWidget parent;
    auto* plain = new GeneralTab(&parent);
    plain->refresh();
    QTest::mouseClick(plain->colorModeGroup()->button(1), Qt::LeftButton);
    QCOMPARE(plain->collectValues().value("ColorModel"), QStringLiteral("Gray"));
}

// All three rows expect the same French button names, whatever the choice texts.
void tst_generaltab::translatedButtonsFollowPpdChoiceTexts_data()
{
    QTest::addColumn<Choices>("duplex");
    QTest::addColumn<QStringList>("names");

    // A PPD that translates only its option names keeps English choice
    // texts; the buttons read the panel's French words for the keywords.
    QTest::newRow("English choice texts")
        << duplexChoices
        << QStringList({QString::fromUtf8("Désactivé"), "Bord long", "Bord court"});
    QTest::newRow("translated choice texts")
        << Choices{{"None", QString::fromUtf8("Désactivé")},
                   {"DuplexNoTumble", "Bord long"},
                   {"DuplexTumble", "Bord court"}}
        << QStringList({QString::fromUtf8("Désactivé"), "Bord long", "Bord court"});
    // Words of the PPD's own for the same keywords: the panel's words show.
    QTest::newRow("choice texts of its own")
        << Choices{{"None", "1-Sided"}, {"DuplexNoTumble", "2-Sided"}, {"DuplexTumble", "Flip"}}
        << QStringList({QString::fromUtf8("Désactivé"), "Bord long", "Bord court"});
}

void tst_generaltab::translatedButtonsFollowPpdChoiceTexts()
{
    QFETCH(Choices, duplex);
    QFETCH(QStringList, names);

    QTranslator translator;
    // The test fails here if the French strings resource cannot be loaded.
    QVERIFY(translator.load(QStringLiteral(":/strings/french")));
    QCoreApplication::installTranslator(&translator);

    // Built without Duplex so that the option can be added with this row's choice texts and a
    // French option name.
    auto* set = printerSet(colorChoices, false);
    addOption(set, "Duplex", "Recto verso", 5, duplex, "None");
    makeTab(set);
    // The tab name goes through the installed translator.
    QCOMPARE(tab->tabName(), QStringLiteral("De base"));

    auto* group = widget<SolButtonGroup>(tab, "Duplex");
    QCOMPARE(group->buttonNames(), names);
    // Index 0 matches the default keyword None.
    QCOMPARE(group->checkedIndex(), 0);
    QTest::mouseClick(group->button(1), Qt::LeftButton);
    QCOMPARE(marked("Duplex"), QStringLiteral("DuplexNoTumble"));
    QCOMPARE(tab->collectValues().value("Duplex"), QStringLiteral("DuplexNoTumble"));

    // Without the option the buttons read the translated texts again.
    PrinterOptionSet::setCurrentOptionSet(printerSet(colorChoices, false));
    tab->refresh();
    QCOMPARE(group->buttonNames(),
             QStringList({QString::fromUtf8("Désactivé"), "Bord long", "Bord court"}));
    QCOMPARE(group->checkedName(), QString::fromUtf8("Désactivé"));
    // The colour choices are known by their keywords: the panel's words.
    QCOMPARE(tab->colorModeGroup()->buttonNames(), QStringList({"Quadrichromie", "Noir et blanc"}));

    // Removed so later rows and tests run without the French strings.
    QCoreApplication::removeTranslator(&translator);
}

// The moc include is needed because both Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(tst_generaltab)
#include "tst_generaltab.moc"
