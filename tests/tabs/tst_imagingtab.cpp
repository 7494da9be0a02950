/*
 * Unit tests for ImagingTab on its own, built from fixture PPDs or hand-made option sets, with no
 * scheduler. makeTab makes the chosen set current, can write stored settings to a temporary file,
 * and parents the tab to a DialogStub that records the constraintPassRequested and
 * colorModeToggled signals and runs bounded constraint passes. Tests then click the tab's widgets
 * or mark policy options directly and compare three views: the marked choice in the current option
 * set (read through marked), the widget state, and collectValues, the keyword map the tab hands
 * over for Apply. cleanup deletes the stub and with it the tab, and clears the current set and
 * settings path.
 */
#include "model/FeatureModelBuilder.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/ImagingTab.h"
#include "tabs/adjustmentDialog.h"
#include "tabs/monoDialog.h"
#include "tests/support/TestPaths.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolButtonGroup.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// The Imaging tab on fixture PPDs: toner saving with and without levels, the
// colour mode, the adjustment windows and what the tab collects for Apply.
namespace {

// Stands in for the main dialog: records which of its slots the tab reached
// and runs the tab's part of a constraint pass.
class DialogStub : public QWidget
{
    Q_OBJECT

public:
    // Slot names in the order the tab's signals reached them; makeTab empties it once setup is
    // done.
    QStringList calls;
    // Set by makeTab; while it is null, setConstraints records the call but runs no pass.
    Tab* tab = nullptr;

public slots:
    void setConstraints()
    {
        calls << QStringLiteral("setConstraints");
        // A pass repeats while widgets change, as the main dialog's does.
        for (int pass = 0; tab && pass < 10 && tab->enableOptions(); ++pass) {
        }
    }
    void toggleColorMode() { calls << QStringLiteral("toggleColorMode"); }
};

QString marked(const QString& keyword)
{
    // An empty string stands for both a missing option and one with no marked choice.
    kOption* option = PrinterOptionSet::currentOptionSet()->option(keyword);
    return option && option->markedChoice() ? option->markedChoice()->keyword() : QString();
}

PrinterOptionSet* fromPpd(const QString& fixture)
{
    // A fixture that cannot be opened yields nullptr, which makeTab's QVERIFY then reports as a
    // failure.
    ppd_file_t* ppd = ppdOpenFile(QFile::encodeName(TestPaths::testData(fixture)).constData());
    if (!ppd)
        return nullptr;
    auto* set = new PrinterOptionSet;
    FeatureModelBuilder::buildOptionSet(ppd, set);
    // The PPD is closed once the set is built, so the tests use the set without the PPD file.
    ppdClose(ppd);
    // Every set built here carries the same printer name, whichever fixture it came from.
    set->setPrinterName(QStringLiteral("imaging"));
    return set;
}

const QString velora = QStringLiteral("ppd/solvane-velora-c6020.ppd"); // PostScript, 5 levels
const QString lumio = QStringLiteral("ppd/imaging/solvane-lumio-c2-raster.ppd"); // raster
const QString brio = QStringLiteral("ppd/dxmero-brio-c3.ppd");                   // Off / On
const QString mono = QStringLiteral("ppd/solvane-velora-m2010.ppd");             // Gray only
// Other authors: KCMY colour and a True/False toner saver; grey listed before
// colour and the levels from Level5 down, in French.
const QString kcmy = QStringLiteral("ppd/imaging/kcmy-toner-boolean.ppd");
const QString reversed = QStringLiteral("ppd/imaging/toner-levels-reversed.ppd");

QStringList itemTexts(QComboBox* box)
{
    // Item texts in list order, so a comparison also checks the order of the items.
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

class tst_imagingtab : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void widgetsAndBindings();
    void availability_data();
    void availability();
    void tonerLiteLoad_data();
    void tonerLiteLoad();
    void tonerLiteLevelsFollowClicks();
    void tonerClicksSendThePrintersKeywords_data();
    void tonerClicksSendThePrintersKeywords();
    void tonerPolicyForcesSaving_data();
    void tonerPolicyForcesSaving();
    void colorModel_data();
    void colorModel();
    void missingResolutionShows600Dpi();
    void adjustmentKeywords_data();
    void adjustmentKeywords();
    void adjustmentButtonOpensTheShownMode();
    void rasterQueueOffersNoAdjustment_data();
    void rasterQueueOffersNoAdjustment();
    void colorClickResetsTheOtherModesAdjustments();
    void colorPolicyForcesBlackAndWhite();
    void cancelledEditsAreNotCollected();

private:
    // Stored settings, when given, go into a file under m_dir that becomes the settings path; an
    // empty array leaves no stored settings.
    void makeTab(PrinterOptionSet* set, const QByteArray& stored = QByteArray());

    // Holds the stored settings files; it is removed with the test object at the end of the run.
    QTemporaryDir m_dir;
    // Parent of the tab; deleting it in cleanup also takes the tab with it.
    DialogStub* m_dialog = nullptr;
    ImagingTab* m_tab = nullptr;
};

void tst_imagingtab::init()
{
    QVERIFY(m_dir.isValid());
    // Clears any path left by an earlier run, so a test that stores nothing reads no settings.
    UserSettings::setPrinterSettingsPath(QString());
}

void tst_imagingtab::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
    m_tab = nullptr;
    // Leaves no current set behind for the next test's tab to pick up.
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::setPrinterSettingsPath(QString());
}

void tst_imagingtab::makeTab(PrinterOptionSet* set, const QByteArray& stored)
{
    QVERIFY(set);
    PrinterOptionSet::setCurrentOptionSet(set);
    if (!stored.isEmpty()) {
        const QString path = m_dir.path() + QStringLiteral("/imaging.cfg");
        QVERIFY(UserSettings::writeFileAtomically(path, stored));
        UserSettings::setPrinterSettingsPath(path);
    }
    m_dialog = new DialogStub;
    m_tab = new ImagingTab(m_dialog);
    // Both connections are made before refresh, so any signal the first load raises reaches the
    // stub.
    QObject::connect(m_tab, &Tab::constraintPassRequested, m_dialog, &DialogStub::setConstraints);
    QObject::connect(m_tab, &Tab::colorModeToggled, m_dialog, &DialogStub::toggleColorMode);
    // Must be set before the pass below, or the pass would not reach the tab.
    m_dialog->tab = m_tab;
    m_tab->refresh();
    // One pass settles the widgets as the main dialog would; clearing calls then leaves only what
    // the test itself causes.
    m_dialog->setConstraints();
    m_dialog->calls.clear();
}

void tst_imagingtab::widgetsAndBindings()
{
    makeTab(fromPpd(velora));
    QCOMPARE(m_tab->tabName(), QStringLiteral("Imaging"));
    const QStringList combos{"Trap", "CIE", "Resolution", "Crep", "RCM"};
    for (const QString& keyword : combos) {
        auto* box = qobject_cast<ComboBoxEx*>(m_tab->optionWidget(keyword));
        QVERIFY2(box, qPrintable(keyword));
        // Widget names are cmbBx plus the keyword, and captions are lbl plus the keyword.
        QCOMPARE(box->objectName(), "cmbBx" + keyword);
        // Screen readers hear the caption, not the look-up key.
        auto* caption = m_tab->findChild<QLabel*>("lbl" + keyword);
        QVERIFY2(caption, qPrintable(keyword));
        QCOMPARE(caption->buddy(), static_cast<QWidget*>(box));
        // The caption text is the accessible name with a trailing colon, e.g. Trapping plus ':'
        // gives Trapping:.
        QCOMPARE(box->accessibleName() + QLatin1Char(':'), caption->text());
        QCOMPARE(box->width(), 175);
        QVERIFY(box->isEnabled());
    }
    // This option's widgets are named after SVSCREENMODE rather than the keyword they are looked
    // up by.
    QCOMPARE(m_tab->optionWidget("KSCREENMODE")->objectName(), QStringLiteral("cmbBxSVSCREENMODE"));
    QCOMPARE(m_tab->optionWidget("KSCREENMODE")->accessibleName() + QLatin1Char(':'),
             m_tab->findChild<QLabel*>("lblSVSCREENMODE")->text());
    for (const QString keyword : {"SVGlossmode", "Smoothing", "GBTn", "KMoirePrevention"}) {
        QVERIFY(qobject_cast<QCheckBox*>(m_tab->optionWidget(keyword)));
        // A check box is its own label, so label and widget are the same object.
        QCOMPARE(m_tab->optionLabel(keyword), m_tab->optionWidget(keyword));
    }
    QCOMPARE(m_tab->optionWidget("ColorModel"), m_tab->colorModeGroup());
    // Toner saving has no single widget: its label is the button group and its level list is
    // looked up as cTnlt.
    QCOMPARE(m_tab->optionLabel("Tnlt"), m_tab->tonerLiteGroup());
    QVERIFY(!m_tab->optionWidget("Tnlt"));
    QCOMPARE(m_tab->optionWidget("cTnlt"), m_tab->tonerLiteLevels());
    QCOMPARE(m_tab->colorModeGroup()->buttonNames(), QStringList({"Full color", "Black & white"}));
    QCOMPARE(m_tab->tonerLiteGroup()->buttonNames(), QStringList({"Off", "On"}));
    QVERIFY(m_tab->adjustmentButton()->isEnabled());

    // Captions from the model; the check boxes carry the option texts.
    QCOMPARE(qobject_cast<QLabel*>(m_tab->optionLabel("Trap"))->text(),
             QStringLiteral("Trapping:"));
    QCOMPARE(qobject_cast<QCheckBox*>(m_tab->optionWidget("Smoothing"))->text(),
             QStringLiteral("KIR"));
    QCOMPARE(m_tab->colorModeGroup()->caption()->text(), QStringLiteral("Color: Full color"));
    // The check box reports its choice keyword, not its on-screen state.
    QCOMPARE(m_tab->collectValues().value("Smoothing"), QStringLiteral("True"));
}

void tst_imagingtab::availability_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("available");

    QTest::newRow("nothing of the tab") << "PageSize" << false;
    QTest::newRow("a bound option") << "Crep" << true;
    QTest::newRow("toner saving only") << "Tnlt" << true;
    QTest::newRow("colour adjustment only") << "Cadj" << true;
    QTest::newRow("monochrome adjustment only") << "Madj" << true;
}

void tst_imagingtab::availability()
{
    QFETCH(QString, keyword);
    QFETCH(bool, available);
    auto* set = new PrinterOptionSet;
    // A set with this one option, offering False and True, shows which single keyword is enough
    // for the tab to count as available.
    auto* option = new kOption(keyword, keyword);
    option->addChoice("False", "Off");
    option->addChoice("True", "On");
    set->insertOption(option);
    makeTab(set);
    QCOMPARE(m_tab->isAvailable(), available);
    // Only the two adjustment switches enable the adjustment button; toner saving or a bound
    // option alone leaves it disabled.
    QCOMPARE(m_tab->adjustmentButton()->isEnabled(), keyword == "Cadj" || keyword == "Madj");

    // With no current set the same tab reports itself unavailable, without a refresh.
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    QVERIFY(!m_tab->isAvailable());
}

void tst_imagingtab::tonerLiteLoad_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("listShown");
    QTest::addColumn<QString>("level"); // shown level, when the list is shown
    QTest::addColumn<QString>("value"); // marked and collected

    // A stored level turns the buttons to On and selects that level in the five-item list.
    QTest::newRow("five levels, stored fifth level")
        << velora << QByteArray("Tnlt=Level5;Off\n") << "On" << true << "Level 5"
        << "Level5";
    QTest::newRow("five levels, stored first level")
        << velora << QByteArray("Tnlt=Level1;Off\n") << "On" << true << "Level 1"
        << "Level1";
    // Stored Off still leaves the list on the middle level, Level 3, ready for the next click on
    // On.
    QTest::newRow("five levels, stored off")
        << velora << QByteArray("Tnlt=Off;Off\n") << "Off" << true << "Level 3"
        << "Off";
    QTest::newRow("five levels, nothing stored")
        << velora << QByteArray() << "Off" << true << "Level 3"
        << "Off";
    QTest::newRow("five levels, default second level")
        << lumio << QByteArray() << "On" << true << "Saving 2"
        << "Level2";
    // A bare On stored for a five-level printer marks the middle level, Level3, shown as Saving 3.
    QTest::newRow("five levels, stored On")
        << lumio << QByteArray("Tnlt=On\n") << "On" << true << "Saving 3"
        << "Level3";
    // A printer with only Off and On gets no level list at all.
    QTest::newRow("off and on, stored on")
        << brio << QByteArray("Tnlt=On;Off\n") << "On" << false << ""
        << "On";
    QTest::newRow("off and on, nothing stored") << brio << QByteArray() << "Off" << false << ""
                                                << "Off";
    // Levels listed from the strongest down: the item carries its keyword.
    QTest::newRow("reversed levels, stored first level")
        << reversed << QByteArray("Tnlt=Level1;Off\n") << "On" << true << "Economie 1"
        << "Level1";
    QTest::newRow("reversed levels, stored fourth level")
        << reversed << QByteArray("Tnlt=Level4;Off\n") << "On" << true << "Economie 4"
        << "Level4";
    QTest::newRow("reversed levels, nothing stored")
        << reversed << QByteArray() << "Off" << true << "Economie 3"
        << "Off";
    // A True/False switch: its own keywords, not On and Off.
    QTest::newRow("true and false, stored true")
        << kcmy << QByteArray("Tnlt=True;False\n") << "On" << false << ""
        << "True";
    QTest::newRow("true and false, nothing stored") << kcmy << QByteArray() << "Off" << false << ""
                                                    << "False";
}

void tst_imagingtab::tonerLiteLoad()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, stored);
    QFETCH(QString, button);
    QFETCH(bool, listShown);
    QFETCH(QString, level);
    QFETCH(QString, value);
    makeTab(fromPpd(fixture), stored);

    QCOMPARE(m_tab->tonerLiteGroup()->checkedName(), button);
    ComboBoxEx* levels = m_tab->tonerLiteLevels();
    // isHidden is checked instead of isVisible because the tab is never shown, and isVisible would
    // be false for every widget.
    QCOMPARE(!levels->isHidden(), listShown);
    if (listShown) {
        QCOMPARE(levels->count(), 5);
        QCOMPARE(levels->currentText(), level);
        // The list is enabled only while the buttons say On.
        QCOMPARE(levels->isEnabled(), button == "On");
    }
    // What is shown, marked and collected agree.
    QCOMPARE(marked("Tnlt"), value);
    QCOMPARE(m_tab->collectValues().value("Tnlt"), value);
}

void tst_imagingtab::tonerLiteLevelsFollowClicks()
{
    makeTab(fromPpd(velora), "Tnlt=Level5;Off\n");
    ComboBoxEx* levels = m_tab->tonerLiteLevels();
    QCOMPARE(itemTexts(levels),
             QStringList({"Level 1", "Level 2", "Level 3", "Level 4", "Level 5"}));
    SolButtonGroup* group = m_tab->tonerLiteGroup();

    QTest::mouseClick(group->button(0), Qt::LeftButton);
    // Off moves the list back to its middle item, index 2, and disables it.
    QCOMPARE(levels->currentIndex(), 2);
    QVERIFY(!levels->isEnabled());
    QCOMPARE(marked("Tnlt"), QStringLiteral("Off"));
    QCOMPARE(m_tab->collectValues().value("Tnlt"), QStringLiteral("Off"));
    // The click raises one constraint pass and no colour-mode toggle.
    QCOMPARE(m_dialog->calls, QStringList{"setConstraints"});

    QTest::mouseClick(group->button(1), Qt::LeftButton);
    QVERIFY(levels->isEnabled());
    // On after Off marks the middle level, Level3, not the Level5 that was stored.
    QCOMPARE(marked("Tnlt"), QStringLiteral("Level3"));
    levels->setCurrentIndex(3);
    QCOMPARE(marked("Tnlt"), QStringLiteral("Level4"));
    QCOMPARE(m_tab->collectValues().value("Tnlt"), QStringLiteral("Level4"));
    // One pass each for Off, On and the level change makes three.
    QCOMPARE(m_dialog->calls.count("setConstraints"), 3);
}

void tst_imagingtab::tonerClicksSendThePrintersKeywords_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("on");     // marked and collected after "On"
    QTest::addColumn<int>("pick");       // list item picked then, -1: none
    QTest::addColumn<QString>("picked"); // its keyword

    QTest::newRow("levels in order") << velora << "Off"
                                     << "Level3" << 0 << "Level1";
    // In the reversed list, index 0 is Level5, the first item listed.
    QTest::newRow("levels reversed") << reversed << "Off"
                                     << "Level3" << 0 << "Level5";
    QTest::newRow("off and on") << brio << "Off"
                                << "On" << -1 << "";
    QTest::newRow("true and false") << kcmy << "False"
                                    << "True" << -1 << "";
}

void tst_imagingtab::tonerClicksSendThePrintersKeywords()
{
    QFETCH(QString, fixture);
    QFETCH(QString, off);
    QFETCH(QString, on);
    QFETCH(int, pick);
    QFETCH(QString, picked);
    makeTab(fromPpd(fixture));
    SolButtonGroup* group = m_tab->tonerLiteGroup();
    ComboBoxEx* levels = m_tab->tonerLiteLevels();

    QTest::mouseClick(group->button(1), Qt::LeftButton);
    QCOMPARE(marked("Tnlt"), on);
    QCOMPARE(m_tab->collectValues().value("Tnlt"), on);
    if (pick >= 0) {
        // Right after On, the list's current item is the middle level the click marked.
        QCOMPARE(levels->currentData(ComboBoxEx::KeywordRole).toString(), on);
        levels->setCurrentIndex(pick);
        QCOMPARE(marked("Tnlt"), picked);
        QCOMPARE(m_tab->collectValues().value("Tnlt"), picked);
    }
    QTest::mouseClick(group->button(0), Qt::LeftButton);
    QCOMPARE(marked("Tnlt"), off);
    QCOMPARE(m_tab->collectValues().value("Tnlt"), off);
    if (pick >= 0)
        QCOMPARE(levels->currentData(ComboBoxEx::KeywordRole).toString(), QStringLiteral("Level3"));
}

void tst_imagingtab::tonerPolicyForcesSaving_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("forced");

    QTest::newRow("five levels") << velora << "Level3";
    QTest::newRow("off and on") << brio << "On";
}

void tst_imagingtab::tonerPolicyForcesSaving()
{
    QFETCH(QString, fixture);
    QFETCH(QString, forced);
    makeTab(fromPpd(fixture));
    SolButtonGroup* group = m_tab->tonerLiteGroup();
    QCOMPARE(group->checkedName(), QStringLiteral("Off"));

    // The print-management policy: its switch is marked directly, and the
    // built-in constraint forbids switching toner saving off.
    PrinterOptionSet::currentOptionSet()->markOptionChoice("GWLTonerlite", "On");
    QVERIFY(
        PrinterOptionSet::currentOptionSet()->option("Tnlt")->choices().first()->isConstrained());
    // The pass, not the marking itself, moves the buttons to On and disables them.
    m_dialog->setConstraints();

    QCOMPARE(group->checkedName(), QStringLiteral("On"));
    QVERIFY(!group->isEnabled());
    // The caption keeps its normal colour while the group is disabled.
    QCOMPARE(group->caption()->palette().color(QPalette::Disabled, QPalette::WindowText),
             group->normalLabelColor());
    QCOMPARE(marked("Tnlt"), forced);
    QCOMPARE(m_tab->collectValues().value("Tnlt"), forced);
    // With levels, the forced choice is the middle level, and the list stays usable at index 2.
    if (forced == "Level3") {
        QVERIFY(m_tab->tonerLiteLevels()->isEnabled());
        QCOMPARE(m_tab->tonerLiteLevels()->currentIndex(), 2);
    }

    // The policy lifted: the buttons are free again and keep "On".
    PrinterOptionSet::currentOptionSet()->markOptionChoice("GWLTonerlite", "Off");
    // Lifting the policy re-enables the group but does not undo the forced On.
    m_dialog->setConstraints();
    QVERIFY(group->isEnabled());
    QCOMPARE(group->checkedName(), QStringLiteral("On"));
}

void tst_imagingtab::colorModel_data()
{
    QTest::addColumn<QString>("fixture"); // empty: a printer without ColorModel
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("collected");

    QTest::newRow("colour printer") << velora << "Full color" << true << "CMYK";
    QTest::newRow("RGB by default, worded otherwise") << lumio << "Full color" << true << "RGB";
    // Untouched, a colour printer stays in colour whatever its colour keyword
    // and wherever its grey choice is listed.
    QTest::newRow("KCMY colour") << kcmy << "Full color" << true << "KCMY";
    QTest::newRow("grey listed first") << reversed << "Full color" << true << "CMYK";
    // A printer whose only mode is grey shows black and white with the group disabled.
    QTest::newRow("single gray mode") << mono << "Black & white" << false << "Gray";
    QTest::newRow("no ColorModel") << ""
                                   << "Black & white" << false << "Gray";
}

void tst_imagingtab::colorModel()
{
    QFETCH(QString, fixture);
    QFETCH(QString, shown);
    QFETCH(bool, enabled);
    QFETCH(QString, collected);
    PrinterOptionSet* set = nullptr;
    if (fixture.isEmpty()) {
        // A set holding only a Crep option stands for a printer without ColorModel; the tab then
        // collects Gray.
        set = new PrinterOptionSet;
        auto* option = new kOption("Crep", "Color Reproduction");
        option->addChoice("Standard", "Standard");
        option->setDefaultChoice(option->choices().first());
        set->insertOption(option);
    } else {
        set = fromPpd(fixture);
    }
    makeTab(set);

    SolButtonGroup* group = m_tab->colorModeGroup();
    QCOMPARE(group->checkedName(), shown);
    QCOMPARE(group->isEnabled(), enabled);
    QCOMPARE(group->caption()->palette().color(QPalette::Disabled, QPalette::WindowText),
             group->normalLabelColor());
    QCOMPARE(m_tab->collectValues().value("ColorModel"), collected);
}

void tst_imagingtab::missingResolutionShows600Dpi()
{
    auto* set = new PrinterOptionSet;
    auto* option = new kOption("Crep", "Color Reproduction");
    option->addChoice("Standard", "Standard");
    set->insertOption(option);
    makeTab(set);
    auto* box = qobject_cast<ComboBoxEx*>(m_tab->optionWidget("Resolution"));
    // Without a Resolution option the box shows a single disabled 600 dpi item and collects
    // nothing.
    QCOMPARE(itemTexts(box), QStringList{"600 dpi"});
    QVERIFY(!box->isEnabled());
    QVERIFY(!m_tab->collectValues().contains("Resolution"));
}

void tst_imagingtab::adjustmentKeywords_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("written");

    QTest::newRow("PostScript filter") << velora << true;
    QTest::newRow("raster filter") << lumio << false;
}

void tst_imagingtab::adjustmentKeywords()
{
    QFETCH(QString, fixture);
    QFETCH(bool, written);
    // With fCast=1.5 stored, the PostScript case collects fCast as 1.5 but Cast as 1.0, and
    // fMalt=2 gives Malt 2.0.
    makeTab(fromPpd(fixture), "Cadj=True\nCaColorSpace=0\nfCast=1.5\nMadj=True\nfMalt=2\n");
    // The filter type decides the case: a raster or PDF filter drops every adjustment key from the
    // collected values.
    QCOMPARE(PrinterOptionSet::currentOptionSet()->usesRasterOrPdfFilter(), !written);

    const QHash<QString, QString> values = m_tab->collectValues();
    const QStringList adjustmentKeys = {"Cadj", "CaColorSpace", "HueIndex", "CaHueMaster",
                                        "Cast", "fCast",        "CaYB",     "Madj",
                                        "Malt", "fMalt"};
    for (const QString& key : adjustmentKeys)
        QVERIFY2(values.contains(key) == written, qPrintable(key));
    if (written) {
        QCOMPARE(values.value("Cadj"), QStringLiteral("True"));
        QCOMPARE(values.value("Cast"), QStringLiteral("1.0"));
        QCOMPARE(values.value("fCast"), QStringLiteral("1.5"));
        QCOMPARE(values.value("Malt"), QStringLiteral("2.0"));
        // Eleven bound options (the level list collects nothing), Tnlt and
        // both windows.
        QCOMPARE(values.size(), 11 + 1 + 29 + 5);
    }
    // The other options are written whatever the filter.
    QVERIFY(values.contains("ColorModel"));
    QVERIFY(values.contains("Tnlt"));
}

void tst_imagingtab::adjustmentButtonOpensTheShownMode()
{
    makeTab(fromPpd(velora));
    QStringList opened;
    // The zero timer is parented to the dialog and fires once the dialog's modal loop is running;
    // it records the class name and closes the window.
    const auto watch = [&](QDialog* dialog) {
        QTimer::singleShot(0, dialog, [&opened, dialog] {
            opened << QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        });
    };
    watch(m_tab->colorAdjustment());
    QTest::mouseClick(m_tab->adjustmentButton(), Qt::LeftButton);
    // After switching to black and white, the same button opens the monochrome window.
    QTest::mouseClick(m_tab->colorModeGroup()->button(1), Qt::LeftButton);
    watch(m_tab->monoAdjustment());
    QTest::mouseClick(m_tab->adjustmentButton(), Qt::LeftButton);
    QCOMPARE(opened, QStringList({"adjustmentDialog", "monoDialog"}));
}

void tst_imagingtab::rasterQueueOffersNoAdjustment_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("offered");

    QTest::newRow("PostScript filter") << velora << true;
    QTest::newRow("raster filter") << lumio << false;
}

void tst_imagingtab::rasterQueueOffersNoAdjustment()
{
    // A raster queue takes no adjustment keywords: the windows are not
    // offered, and the button says why, to the eye and to screen readers.
    QFETCH(QString, fixture);
    QFETCH(bool, offered);
    makeTab(fromPpd(fixture));
    QPushButton* button = m_tab->adjustmentButton();
    QCOMPARE(button->isEnabled(), offered);
    QCOMPARE(m_tab->optionLabel("Cadj")->isEnabled(), offered);
    // The text goes through tr, so the comparison holds under any translation.
    const QString reason = ImagingTab::tr("This printer's driver does not take adjustments.");
    QCOMPARE(button->toolTip(), offered ? QString() : reason);
    QCOMPARE(button->accessibleDescription(), offered ? QString() : reason);

    // The same tab on the other kind of queue: the state follows the printer.
    PrinterOptionSet::setCurrentOptionSet(fromPpd(offered ? lumio : velora));
    m_tab->refresh();
    QCOMPARE(button->isEnabled(), !offered);
    QCOMPARE(button->toolTip(), offered ? reason : QString());
    QCOMPARE(button->accessibleDescription(), offered ? reason : QString());
}

void tst_imagingtab::colorClickResetsTheOtherModesAdjustments()
{
    makeTab(fromPpd(velora), "Cadj=True;False\nCaColorSpace=1;-1\nfCaCR=2.5\n"
                             "Madj=True;False\nfMact=-3\n");
    QCOMPARE(marked("Cadj"), QStringLiteral("True"));
    SolButtonGroup* group = m_tab->colorModeGroup();

    // Black & white: the colour adjustments go, the monochrome ones stay.
    QTest::mouseClick(group->button(1), Qt::LeftButton);
    // A colour-mode click raises the toggle first and then one constraint pass.
    QCOMPARE(m_dialog->calls, QStringList({"toggleColorMode", "setConstraints"}));
    QCOMPARE(marked("ColorModel"), QStringLiteral("Gray"));
    QCOMPARE(marked("Cadj"), QStringLiteral("False"));
    QCOMPARE(marked("CaColorSpace"), QStringLiteral("-1"));
    QCOMPARE(marked("Madj"), QStringLiteral("True"));
    QHash<QString, QString> values = m_tab->collectValues();
    // The reset colour adjustment is collected as 0, while the monochrome value stored as -3 is
    // kept.
    QCOMPARE(values.value("fCaCR"), QStringLiteral("0"));
    QCOMPARE(values.value("fMact"), QStringLiteral("-3"));

    // Full colour again: now the monochrome adjustments go.
    QTest::mouseClick(group->button(0), Qt::LeftButton);
    QCOMPARE(marked("Madj"), QStringLiteral("False"));
    values = m_tab->collectValues();
    QCOMPARE(values.value("Madj"), QStringLiteral("False"));
    // Going back to colour resets the monochrome side in the same way.
    QCOMPARE(values.value("fMact"), QStringLiteral("0"));
}

void tst_imagingtab::colorPolicyForcesBlackAndWhite()
{
    makeTab(fromPpd(velora), "Cadj=True;False\nCaColorSpace=0;-1\nfCast=2\n"
                             "Madj=True;False\nfMalt=1\n");
    // The print-management colour policy forbids the colour choices: the
    // pass moves the group to black & white, and the colour adjustments go
    // as they do for a click.
    PrinterOptionSet::currentOptionSet()->markOptionChoice("GWLColorMode", "On");
    m_dialog->setConstraints();

    SolButtonGroup* group = m_tab->colorModeGroup();
    QCOMPARE(group->checkedName(), QStringLiteral("Black & white"));
    QCOMPARE(marked("ColorModel"), QStringLiteral("Gray"));
    QCOMPARE(marked("Cadj"), QStringLiteral("False"));
    QCOMPARE(marked("Madj"), QStringLiteral("True"));
    const QHash<QString, QString> values = m_tab->collectValues();
    QCOMPARE(values.value("ColorModel"), QStringLiteral("Gray"));
    QCOMPARE(values.value("fCast"), QStringLiteral("0"));
    QCOMPARE(values.value("fMalt"), QStringLiteral("1"));
}

void tst_imagingtab::cancelledEditsAreNotCollected()
{
    makeTab(fromPpd(velora), "Cadj=True;False\nCaColorSpace=0;-1\nfCaHr=0.57\n");
    adjustmentDialog* dialog = m_tab->colorAdjustment();
    // Queued before the click so that it runs inside the window's modal loop, which the click
    // starts.
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->lineEdit("CaHr")->setText(QStringLiteral("4"));
        dialog->customCheckBox()->setChecked(false);
        dialog->buttons()->button(QDialogButtonBox::Cancel)->click();
    });
    QTest::mouseClick(m_tab->adjustmentButton(), Qt::LeftButton);
    QHash<QString, QString> values = m_tab->collectValues();
    QCOMPARE(values.value("Cadj"), QStringLiteral("True"));
    // CaHr is collected as 0.0 from the stored fCaHr=0.57, and Cancel discards the typed 4.
    QCOMPARE(values.value("CaHr"), QStringLiteral("0.0"));
    QCOMPARE(values.value("fCaHr"), QStringLiteral("0.57"));

    QTimer::singleShot(0, dialog, [dialog] {
        dialog->lineEdit("CaHr")->setText(QStringLiteral("4"));
        dialog->buttons()->button(QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(m_tab->adjustmentButton(), Qt::LeftButton);
    values = m_tab->collectValues();
    QCOMPARE(values.value("CaHr"), QStringLiteral("4.0"));
    // After OK the typed 4 is kept under fCaHr and collected as 4.0 under CaHr.
    QCOMPARE(values.value("fCaHr"), QStringLiteral("4"));
    QCOMPARE(m_dialog->calls.count("setConstraints"), 1); // after OK only
}

// Builds the application object and runs every private slot of the test class in order.
QTEST_MAIN(tst_imagingtab)
#include "tst_imagingtab.moc"
