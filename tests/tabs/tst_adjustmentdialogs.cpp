/*
 * Each test builds a fresh option set from the fixture PPD, makes it the current one, and creates
 * both adjustment dialogs under a throw-away parent; cleanup deletes that parent, taking the
 * dialogs with it, and clears the global selection. Tests either drive the widgets directly or
 * open a dialog modally through runOpen, which queues the edits on a zero-delay timer so they run
 * inside exec's event loop. load writes a settings file and has both dialogs read it again.
 * Assertions read back slider positions, line edit texts, the key/value pairs from collectSettings
 * and the marked choices of the current option set.
 */
#include "model/FeatureModelBuilder.h"
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/adjustmentDialog.h"
#include "tabs/monoDialog.h"
#include "tests/support/TestPaths.h"
#include "ui/ComboBoxEx.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

// The colour and monochrome adjustment windows of the Imaging tab on the
// option model of a fixture PPD: the pairing of sliders and line edits, the
// text forms they write, the saved state (load, OK, Cancel) and the modes.
namespace {

using Settings = QList<QPair<QString, QString>>;

// Linear search returning the first match; the "<missing>" text cannot equal any real value, so an
// absent key fails a comparison instead of matching an empty expectation.
QString valueOf(const Settings& settings, const QString& key)
{
    for (const auto& setting : settings) {
        if (setting.first == key)
            return setting.second;
    }
    return QStringLiteral("<missing>");
}

// Empty both when the PPD has no such option and when nothing is marked, e.g. marked("Cadj") is
// "False" right after init.
QString marked(const QString& keyword)
{
    kOption* option = PrinterOptionSet::currentOptionSet()->option(keyword);
    return option && option->markedChoice() ? option->markedChoice()->keyword() : QString();
}

void typeInto(QLineEdit* edit, const QString& text)
{
    // Clearing first makes the keystrokes replace the text; each keystroke passes the validator on
    // its own, so refused characters are dropped one by one, which validatorsRefuseOutOfRange
    // relies on.
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Ordered like the hue list's entries (Master, Red, ...), so an index here is a list entry, and
// masterVersusSingleHues' expected lists follow this order.
const QStringList hueRowKeys = {"CaHueMaster", "CaHr", "CaHy", "CaHg", "CaHc", "CaHb", "CaHm"};

} // namespace

class tst_adjustmentdialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void collectedTextForms_data();
    void collectedTextForms();
    void allSettingsInOrder();
    void validatorsRefuseOutOfRange_data();
    void validatorsRefuseOutOfRange();
    void storedPreciseValueSurvivesReload_data();
    void storedPreciseValueSurvivesReload();
    void masterVersusSingleHues_data();
    void masterVersusSingleHues();
    void hueListShowsOneRow();
    void uncheckingCustomClearsEverything();
    void monoUncheckingCustomClearsEverything();
    void switchingModesClearsTheOtherMode();
    void storedColorBalanceModeIsShown();
    void okMarksTheSwitches();
    void cancelDiscardsEdits();
    void monoCancelDiscardsEdits();
    void resetGivesNeutralState();

private:
    // Writes `stored` as the settings file and makes both dialogs read it.
    void load(const QByteArray& stored);
    // Runs `edit` while the dialog is open (exec), then closes it with `button`.
    void runOpen(QDialog* dialog, QDialogButtonBox* box, QDialogButtonBox::StandardButton button,
                 const std::function<void()>& edit);

    // Holds the settings files load writes; it lives as long as the test object, so every test
    // reuses the same folder.
    QTemporaryDir m_dir;
    adjustmentDialog* m_color = nullptr;
    monoDialog* m_mono = nullptr;
    // Parent of both dialogs, so deleting it in cleanup deletes them as well.
    QWidget* m_parent = nullptr;
};

void tst_adjustmentdialogs::init()
{
    QVERIFY(m_dir.isValid());
    // The PPD is closed right after the option set is built, so the tests use only the built set.
    ppd_file_t* ppd = ppdOpenFile(
        QFile::encodeName(TestPaths::testData("ppd/solvane-velora-c6020.ppd")).constData());
    QVERIFY(ppd);
    auto* set = new PrinterOptionSet;
    FeatureModelBuilder::buildOptionSet(ppd, set);
    ppdClose(ppd);
    set->setPrinterName(QStringLiteral("velora"));
    PrinterOptionSet::setCurrentOptionSet(set);
    // No settings file path, so the loadStoredSettings calls below run without a file;
    // allSettingsInOrder checks the neutral forms that result.
    UserSettings::setPrinterSettingsPath(QString());

    m_parent = new QWidget;
    m_color = new adjustmentDialog(m_parent);
    m_mono = new monoDialog(m_parent);
    m_color->loadStoredSettings();
    m_mono->loadStoredSettings();
}

void tst_adjustmentdialogs::cleanup()
{
    delete m_parent;
    m_parent = nullptr;
    // Clears the process-wide selection so a later test starts without this test's option set.
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::setPrinterSettingsPath(QString());
}

void tst_adjustmentdialogs::load(const QByteArray& stored)
{
    // The same path on every call; the atomic write replaces the previous content, which the
    // second round of storedPreciseValueSurvivesReload relies on.
    const QString path = m_dir.path() + QStringLiteral("/velora.cfg");
    QVERIFY(UserSettings::writeFileAtomically(path, stored));
    UserSettings::setPrinterSettingsPath(path);
    // Both dialogs reload, because one file carries colour and monochrome keys together.
    m_color->loadStoredSettings();
    m_mono->loadStoredSettings();
}

void tst_adjustmentdialogs::runOpen(QDialog* dialog, QDialogButtonBox* box,
                                    QDialogButtonBox::StandardButton button,
                                    const std::function<void()>& edit)
{
    bool ran = false;
    // The dialog is the timer's context, so the lambda is dropped if the dialog is gone; the zero
    // delay lets it fire only once exec's event loop runs. Capturing by reference is fine because
    // exec blocks until the lambda has run.
    QTimer::singleShot(0, dialog, [&] {
        ran = true;
        edit();
        box->button(button)->click();
    });
    dialog->exec();
    // `ran` proves the edits happened while the dialog was open; the visibility check proves the
    // button closed it and ended exec.
    QVERIFY(ran);
    QVERIFY(!dialog->isVisible());
}

// `position` is the slider value, `shown` the line edit's text, `written` the plain key's value
// and `precise` the value under the 'f'-prefixed key.
void tst_adjustmentdialogs::collectedTextForms_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed"); // empty: the slider is moved instead
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("precise");

    // The master writes its position cut toward zero to a multiple of ten: 175 gives 170, 123
    // gives 120, -15 gives -10, and both 5 and 0 give "00".
    QTest::newRow("master 175") << "CaHueMaster"
                                << "" << 175 << "175"
                                << "170"
                                << "175";
    QTest::newRow("master 123") << "CaHueMaster"
                                << "" << 123 << "123"
                                << "120"
                                << "123";
    QTest::newRow("master -15") << "CaHueMaster"
                                << "" << -15 << "-15"
                                << "-10"
                                << "-15";
    QTest::newRow("master 5") << "CaHueMaster"
                              << "" << 5 << "5"
                              << "00"
                              << "5";
    QTest::newRow("master 0") << "CaHueMaster"
                              << "" << 0 << "0"
                              << "00"
                              << "0";
    // Colour sliders other than the master count hundredths: -333 shows -3.33 and writes the whole
    // part -3.0, while the precise key keeps -3.33.
    QTest::newRow("red -333") << "CaHr"
                              << "" << -333 << "-3.33"
                              << "-3.0"
                              << "-3.33";
    QTest::newRow("saturation 250") << "Cast"
                                    << "" << 250 << "2.5"
                                    << "2.0"
                                    << "2.5";
    QTest::newRow("contrast -1000") << "Cact"
                                    << "" << -1000 << "-10"
                                    << "-10.0"
                                    << "-10";
    // Cutting -0.5 toward zero writes "0.0", not "-0.0".
    QTest::newRow("yellow-blue -50") << "CaYB"
                                     << "" << -50 << "-0.5"
                                     << "0.0"
                                     << "-0.5";
    // Monochrome sliders count tenths, but their line edit shows the position itself: 55 shows
    // "55", writes 5.0 and keeps 5.5.
    QTest::newRow("brightness 55") << "Malt"
                                   << "" << 55 << "55"
                                   << "5.0"
                                   << "5.5";
    // -7 tenths is -0.7, which cuts to "0.0".
    QTest::newRow("mono contrast -7") << "Mact"
                                      << "" << -7 << "-7"
                                      << "0.0"
                                      << "-0.7";

    // Typed values become the nearest slider position.
    QTest::newRow("typed 2.3") << "CaHr"
                               << "2.3" << 230 << "2.3"
                               << "2.0"
                               << "2.3";
    QTest::newRow("typed 0.57") << "CaHg"
                                << "0.57" << 57 << "0.57"
                                << "0.0"
                                << "0.57";
    QTest::newRow("typed 1.15") << "Cabt"
                                << "1.15" << 115 << "1.15"
                                << "1.0"
                                << "1.15";
    QTest::newRow("typed -2.55") << "CaMG"
                                 << "-2.55" << -255 << "-2.55"
                                 << "-2.0"
                                 << "-2.55";
    QTest::newRow("typed 10") << "CaCR"
                              << "10" << 1000 << "10"
                              << "10.0"
                              << "10";
    // A lone minus stays in the edit as unfinished input, the slider stays at 0, and the precise
    // value is "0".
    QTest::newRow("typed minus only") << "Cast"
                                      << "-" << 0 << "-"
                                      << "0.0"
                                      << "0";
    // -180 is accepted for the master and written unchanged because it is already a multiple of
    // ten.
    QTest::newRow("typed master -180") << "CaHueMaster"
                                       << "-180" << -180 << "-180"
                                       << "-180"
                                       << "-180";
    // The brightness edit takes whole tenths: -100 is -10 in the precise form.
    QTest::newRow("typed brightness -100") << "Malt"
                                           << "-100" << -100 << "-100"
                                           << "-10.0"
                                           << "-10";
}

void tst_adjustmentdialogs::collectedTextForms()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(QString, shown);
    QFETCH(QString, written);
    QFETCH(QString, precise);

    // Monochrome keys start with 'M' (Malt, Mact) and colour keys with "Ca".
    const bool monochrome = key.startsWith('M');
    QSlider* slider = nullptr;
    QLineEdit* edit = nullptr;
    if (monochrome) {
        m_mono->customCheckBox()->setChecked(true);
        slider = key == "Malt" ? m_mono->brightnessSlider() : m_mono->contrastSlider();
        edit = key == "Malt" ? m_mono->brightnessEdit() : m_mono->contrastEdit();
    } else {
        m_color->customCheckBox()->setChecked(true);
        // The colour-balance keys (CaC*, CaMG, CaYB) only work in colour-balance mode, so the mode
        // is switched first.
        if (key.startsWith("CaC") || key == "CaMG" || key == "CaYB")
            m_color->colorBalanceButton()->setChecked(true);
        slider = m_color->slider(key);
        edit = m_color->lineEdit(key);
    }
    // Checks the slider and its ancestors up to the dialog are enabled, which does not need the
    // dialog shown.
    QVERIFY(slider->isEnabledTo(slider->window()));

    // An empty `typed` moves the slider; otherwise typing tests the edit-to-slider link, with
    // position the slider value the text rounds to.
    if (typed.isEmpty())
        slider->setValue(position);
    else
        typeInto(edit, typed);
    QCOMPARE(slider->value(), position);
    QCOMPARE(edit->text(), shown);

    const Settings settings = monochrome ? m_mono->collectSettings() : m_color->collectSettings();
    QCOMPARE(valueOf(settings, key), written);
    // The precise key is the plain one with 'f' in front, e.g. "fCaHr".
    QCOMPARE(valueOf(settings, 'f' + key), precise);
}

void tst_adjustmentdialogs::allSettingsInOrder()
{
    QStringList keys;
    for (const auto& setting : m_color->collectSettings())
        keys << setting.first;
    const QStringList values = {"CaHueMaster", "CaHr", "CaHy", "CaHg", "CaHc", "CaHb", "CaHm",
                                "Cast",        "Cabt", "Cact", "CaCR", "CaMG", "CaYB"};
    // The expected order: the three switches, the thirteen values, then the same thirteen under
    // their 'f' keys.
    QStringList expected{"Cadj", "CaColorSpace", "HueIndex"};
    expected << values;
    for (const QString& key : values)
        expected << 'f' + key;
    QCOMPARE(keys, expected);

    keys.clear();
    for (const auto& setting : m_mono->collectSettings())
        keys << setting.first;
    QCOMPARE(keys, QStringList({"Madj", "Malt", "Mact", "fMalt", "fMact"}));

    // Nothing adjusted: the neutral forms.
    const Settings color = m_color->collectSettings();
    QCOMPARE(valueOf(color, "Cadj"), QStringLiteral("False"));
    QCOMPARE(valueOf(color, "CaColorSpace"), QStringLiteral("-1"));
    QCOMPARE(valueOf(color, "HueIndex"), QStringLiteral("0"));
    // Even a neutral master writes "00", while other values write "0.0" and precise keys "0".
    QCOMPARE(valueOf(color, "CaHueMaster"), QStringLiteral("00"));
    QCOMPARE(valueOf(color, "CaYB"), QStringLiteral("0.0"));
    QCOMPARE(valueOf(color, "fCaYB"), QStringLiteral("0"));
}

// `kept` is what remains after each keystroke meets the validator: "181" stops at "18", "1.255" at
// "1.25" (two decimals), "11" at "1", "a2b" at "2", and "5.5" at "55" because brightness takes no
// decimal point.
void tst_adjustmentdialogs::validatorsRefuseOutOfRange_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("master 181") << "CaHueMaster"
                                << "181"
                                << "18";
    QTest::newRow("master -200") << "CaHueMaster"
                                 << "-200"
                                 << "-20";
    QTest::newRow("red 10.5") << "CaHr"
                              << "10.5"
                              << "10";
    QTest::newRow("red three decimals") << "CaHr"
                                        << "1.255"
                                        << "1.25";
    QTest::newRow("red 11") << "CaHr"
                            << "11"
                            << "1";
    QTest::newRow("letters") << "Cast"
                             << "a2b"
                             << "2";
    QTest::newRow("brightness 101") << "Malt"
                                    << "101"
                                    << "10";
    QTest::newRow("brightness decimals") << "Malt"
                                         << "5.5"
                                         << "55";
}

void tst_adjustmentdialogs::validatorsRefuseOutOfRange()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    // Both dialogs are switched to custom so their edits accept input.
    m_color->customCheckBox()->setChecked(true);
    m_mono->customCheckBox()->setChecked(true);
    // Malt is the only monochrome key among the rows.
    QLineEdit* edit = key == "Malt" ? m_mono->brightnessEdit() : m_color->lineEdit(key);
    typeInto(edit, typed);
    QCOMPARE(edit->text(), kept);
}

void tst_adjustmentdialogs::storedPreciseValueSurvivesReload_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("position");

    QTest::newRow("red 0.57") << "CaHr"
                              << "0.57" << 57;
    QTest::newRow("red 1.25") << "CaHr"
                              << "1.25" << 125;
    QTest::newRow("saturation -2.3") << "Cast"
                                     << "-2.3" << -230;
    QTest::newRow("cyan-red 1.15") << "CaCR"
                                   << "1.15" << 115;
    QTest::newRow("master -45") << "CaHueMaster"
                                << "-45" << -45;
    QTest::newRow("brightness -2.5") << "Malt"
                                     << "-2.5" << -25;
    QTest::newRow("mono contrast 0.7") << "Mact"
                                       << "0.7" << 7;
}

void tst_adjustmentdialogs::storedPreciseValueSurvivesReload()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(int, position);

    const bool monochrome = key.startsWith('M');
    // Keys starting with "CaC" are stored with CaColorSpace 1 (colour balance), all others with 0
    // (HSL).
    const QString mode = key.startsWith("CaC") ? "1" : "0";
    QByteArray file = "Cadj=True;False\nMadj=True;False\nCaColorSpace=" + mode.toUtf8() + ";-1\nf" +
                      key.toUtf8() + '=' + stored.toUtf8() + '\n';
    // Round 0 reads the hand-written file; round 1 reads the file rebuilt from collectSettings,
    // proving the written form reads back to the same state.
    for (int round = 0; round < 2; ++round) {
        load(file);
        QSlider* slider =
            monochrome ? (key == "Malt" ? m_mono->brightnessSlider() : m_mono->contrastSlider())
                       : m_color->slider(key);
        // Stored values become positions in each slider's unit: red 0.57 gives 57, master -45
        // gives -45, brightness -2.5 gives -25.
        QCOMPARE(slider->value(), position);
        // Monochrome edits show the position rather than the stored text, so only colour edits are
        // compared.
        if (!monochrome)
            QCOMPARE(m_color->lineEdit(key)->text(), stored);

        // What Apply writes is what the next load reads.
        const Settings settings =
            monochrome ? m_mono->collectSettings() : m_color->collectSettings();
        QCOMPARE(valueOf(settings, 'f' + key), stored);
        file.clear();
        // The other dialog's settings are appended too, so the rebuilt file keeps its switches for
        // the next load.
        for (const auto& setting :
             settings + (monochrome ? m_color->collectSettings() : m_mono->collectSettings()))
            file += setting.first.toUtf8() + '=' + setting.second.toUtf8() + '\n';
    }
}

void tst_adjustmentdialogs::masterVersusSingleHues_data()
{
    // Steps "key=position" move a slider, "key:text" type into the line edit.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("expected"); // master, red ... magenta

    // Each row's steps run in order; the last hue move decides whether the master or the single
    // hues keep their values.
    QTest::newRow("master clears one single hue")
        << QStringList{"CaHr=250", "CaHueMaster=30"} << QList<int>{30, 0, 0, 0, 0, 0, 0};
    QTest::newRow("master clears several single hues")
        << QStringList{"CaHr=250", "CaHy=-100", "CaHm=5", "CaHueMaster=30"}
        << QList<int>{30, 0, 0, 0, 0, 0, 0};
    QTest::newRow("single hue clears master")
        << QStringList{"CaHueMaster=30", "CaHr=100"} << QList<int>{0, 100, 0, 0, 0, 0, 0};
    QTest::newRow("single hues add up")
        << QStringList{"CaHr=100", "CaHb=-200"} << QList<int>{0, 100, 0, 0, 0, -200, 0};
    QTest::newRow("typed master clears single hues")
        << QStringList{"CaHr=100", "CaHg=300", "CaHueMaster:45"}
        << QList<int>{45, 0, 0, 0, 0, 0, 0};
    QTest::newRow("typed single hue clears master")
        << QStringList{"CaHueMaster=30", "CaHm:1.5"} << QList<int>{0, 0, 0, 0, 0, 0, 150};
    QTest::newRow("master back to zero keeps nothing else")
        << QStringList{"CaHueMaster=30", "CaHueMaster=0"} << QList<int>{0, 0, 0, 0, 0, 0, 0};
}

void tst_adjustmentdialogs::masterVersusSingleHues()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, expected);
    m_color->customCheckBox()->setChecked(true);

    for (const QString& step : steps) {
        // A ':' marks a typed step, e.g. "CaHm:1.5" types 1.5 and moves the slider to 150.
        const bool typed = step.contains(':');
        const QStringList parts = step.split(typed ? ':' : '=');
        if (typed)
            typeInto(m_color->lineEdit(parts.at(0)), parts.at(1));
        else
            m_color->slider(parts.at(0))->setValue(parts.at(1).toInt());
    }
    QList<int> positions;
    for (const QString& key : hueRowKeys)
        positions << m_color->slider(key)->value();
    QCOMPARE(positions, expected);
    // Every line edit shows its slider.
    QCOMPARE(m_color->lineEdit("CaHueMaster")->text(), QString::number(expected.at(0)));
    // Single hues count hundredths and print with 'g', so 100 shows "1", 150 shows "1.5" and -200
    // shows "-2", while the master shows its position.
    for (int i = 1; i < hueRowKeys.size(); ++i)
        QCOMPARE(m_color->lineEdit(hueRowKeys.at(i))->text(),
                 QString::number(expected.at(i) / 100.0, 'g', 6));
}

void tst_adjustmentdialogs::hueListShowsOneRow()
{
    m_color->customCheckBox()->setChecked(true);
    // Shown so that isVisible reflects which hue row the list has switched to; before show() every
    // widget reports invisible.
    m_color->show();
    ComboBoxEx* list = m_color->hueList();
    QCOMPARE(list->count(), 7);
    QCOMPARE(list->itemText(0), QStringLiteral("Master"));
    QCOMPARE(list->itemText(1), QStringLiteral("Red"));

    for (int entry = 0; entry < list->count(); ++entry) {
        list->setCurrentIndex(entry);
        // Only the row matching the selected entry is visible, while the saturation slider stays
        // visible for every entry.
        for (int row = 0; row < hueRowKeys.size(); ++row)
            QCOMPARE(m_color->slider(hueRowKeys.at(row))->isVisible(), row == entry);
        QVERIFY(m_color->slider("Cast")->isVisible());
    }
    list->setCurrentIndex(3);
    QCOMPARE(valueOf(m_color->collectSettings(), "HueIndex"), QStringLiteral("3"));
    m_color->colorBalanceButton()->setChecked(true);
    // In colour-balance mode HueIndex is written as 0 whatever the list shows.
    QCOMPARE(valueOf(m_color->collectSettings(), "HueIndex"), QStringLiteral("0"));
}

void tst_adjustmentdialogs::uncheckingCustomClearsEverything()
{
    m_color->customCheckBox()->setChecked(true);
    m_color->hueList()->setCurrentIndex(2);
    m_color->slider("CaHy")->setValue(300);
    m_color->slider("Cact")->setValue(-120);
    m_color->colorBalanceButton()->setChecked(true);
    m_color->slider("CaMG")->setValue(700);

    m_color->customCheckBox()->setChecked(false);
    // After unchecking, every value slider is at 0 and every edit shows "0", whichever mode was
    // active.
    for (const QString& key : adjustmentDialog::valueKeys()) {
        QCOMPARE(m_color->slider(key)->value(), 0);
        QCOMPARE(m_color->lineEdit(key)->text(), QStringLiteral("0"));
    }
    // Unchecking returns to HSL mode: its button is checked but disabled, the hue group shows and
    // the levels group hides.
    QVERIFY(m_color->hslButton()->isChecked());
    QVERIFY(!m_color->hslButton()->isEnabled());
    QVERIFY(!m_color->colorBalanceButton()->isEnabled());
    QVERIFY(!m_color->hueGroup()->isEnabled());
    QVERIFY(!m_color->levelsGroup()->isEnabled());
    QVERIFY(!m_color->hueGroup()->isHidden());
    QVERIFY(m_color->levelsGroup()->isHidden());
    const Settings settings = m_color->collectSettings();
    QCOMPARE(valueOf(settings, "Cadj"), QStringLiteral("False"));
    QCOMPARE(valueOf(settings, "CaColorSpace"), QStringLiteral("-1"));
    QCOMPARE(valueOf(settings, "HueIndex"), QStringLiteral("0"));
}

void tst_adjustmentdialogs::monoUncheckingCustomClearsEverything()
{
    // The monochrome sliders are disabled until custom is checked.
    QVERIFY(!m_mono->brightnessSlider()->isEnabled());
    m_mono->customCheckBox()->setChecked(true);
    QVERIFY(m_mono->brightnessSlider()->isEnabled());
    typeInto(m_mono->brightnessEdit(), "-42");
    m_mono->contrastSlider()->setValue(17);
    QCOMPARE(m_mono->contrastEdit()->text(), QStringLiteral("17"));

    m_mono->customCheckBox()->setChecked(false);
    QCOMPARE(m_mono->brightnessSlider()->value(), 0);
    QCOMPARE(m_mono->contrastSlider()->value(), 0);
    QCOMPARE(m_mono->brightnessEdit()->text(), QStringLiteral("0"));
    QVERIFY(!m_mono->contrastEdit()->isEnabled());
    // The monochrome neutral form: switch "False", written values "0.0", precise values "0".
    QCOMPARE(
        m_mono->collectSettings(),
        Settings(
            {{"Madj", "False"}, {"Malt", "0.0"}, {"Mact", "0.0"}, {"fMalt", "0"}, {"fMact", "0"}}));
}

void tst_adjustmentdialogs::switchingModesClearsTheOtherMode()
{
    m_color->customCheckBox()->setChecked(true);
    m_color->slider("Cast")->setValue(250);
    m_color->slider("CaHr")->setValue(-100);

    // Switching to colour balance swaps the groups and zeros every value.
    m_color->colorBalanceButton()->setChecked(true);
    QVERIFY(m_color->hueGroup()->isHidden());
    QVERIFY(!m_color->levelsGroup()->isHidden());
    for (const QString& key : adjustmentDialog::valueKeys())
        QCOMPARE(m_color->slider(key)->value(), 0);
    m_color->slider("CaYB")->setValue(-300);

    m_color->hslButton()->setChecked(true);
    QVERIFY(!m_color->hueGroup()->isHidden());
    QVERIFY(m_color->levelsGroup()->isHidden());
    // Switching back to HSL zeros the colour-balance value set just before.
    QCOMPARE(m_color->slider("CaYB")->value(), 0);
    QCOMPARE(m_color->lineEdit("CaYB")->text(), QStringLiteral("0"));
}

void tst_adjustmentdialogs::storedColorBalanceModeIsShown()
{
    load("Cadj=True;False\nCaColorSpace=1;-1\nfCaMG=-1.5\n");
    // Loading alone marks the mode option, before the dialog has been opened.
    QCOMPARE(marked("CaColorSpace"), QStringLiteral("1"));
    runOpen(m_color, m_color->buttons(), QDialogButtonBox::Cancel, [&] {
        QVERIFY(m_color->colorBalanceButton()->isChecked());
        QVERIFY(!m_color->hslButton()->isChecked());
        QVERIFY(m_color->levelsGroup()->isVisible());
        QVERIFY(!m_color->hueGroup()->isVisible());
        QCOMPARE(m_color->lineEdit("CaMG")->text(), QStringLiteral("-1.5"));
        // The radio buttons read the mode option's texts.
        QCOMPARE(m_color->hslButton()->text(),
                 QStringLiteral("HSL (hue, saturation and lightness)"));
        QCOMPARE(m_color->colorBalanceButton()->text(), QStringLiteral("Color balance"));
    });
    QCOMPARE(valueOf(m_color->collectSettings(), "CaColorSpace"), QStringLiteral("1"));
    // Cancel keeps the stored state: -1.5 is written cut toward zero as "-1.0".
    QCOMPARE(valueOf(m_color->collectSettings(), "CaMG"), QStringLiteral("-1.0"));
}

void tst_adjustmentdialogs::okMarksTheSwitches()
{
    // Nothing is marked custom before the dialog is confirmed.
    QCOMPARE(marked("Cadj"), QStringLiteral("False"));
    runOpen(m_color, m_color->buttons(), QDialogButtonBox::Ok, [&] {
        m_color->customCheckBox()->setChecked(true);
        m_color->colorBalanceButton()->setChecked(true);
        typeInto(m_color->lineEdit("CaCR"), "3.25");
    });
    QCOMPARE(marked("Cadj"), QStringLiteral("True"));
    QCOMPARE(marked("CaColorSpace"), QStringLiteral("1"));
    // savedState keeps the values in the valueKeys order, so index 10 is CaCR after the seven hue
    // keys, Cast, Cabt and Cact, holding 3.25 as a number.
    QCOMPARE(m_color->savedState().at(10), qMakePair(QStringLiteral("CaCR"), 3.25));

    runOpen(m_mono, m_mono->buttons(), QDialogButtonBox::Ok, [&] {
        m_mono->customCheckBox()->setChecked(true);
        typeInto(m_mono->contrastEdit(), "-30");
    });
    QCOMPARE(marked("Madj"), QStringLiteral("True"));
    // Monochrome savedState holds slider positions as integers, brightness first.
    QCOMPARE(m_mono->savedState(), (QList<QPair<QString, int>>{{"Malt", 0}, {"Mact", -30}}));
}

void tst_adjustmentdialogs::cancelDiscardsEdits()
{
    load("Cadj=True;False\nCaColorSpace=0;-1\nHueIndex=2\nfCaHy=1.25\nfCast=-0.5\n");
    const Settings saved = m_color->collectSettings();
    QCOMPARE(valueOf(saved, "fCaHy"), QStringLiteral("1.25"));
    // HueIndex 2 selects the yellow hue row, matching the stored fCaHy.
    QCOMPARE(valueOf(saved, "HueIndex"), QStringLiteral("2"));

    // Edits of every kind, then Cancel: the saved state comes back, so what
    // Apply collects is what was last confirmed.
    runOpen(m_color, m_color->buttons(), QDialogButtonBox::Cancel, [&] {
        QCOMPARE(m_color->hueList()->currentIndex(), 2);
        typeInto(m_color->lineEdit("CaHy"), "7");
        m_color->slider("Cast")->setValue(900);
        m_color->colorBalanceButton()->setChecked(true);
        m_color->slider("CaCR")->setValue(-400);
    });
    QCOMPARE(m_color->collectSettings(), saved);
    // The mode button pressed inside the dialog is not marked after Cancel.
    QCOMPARE(marked("CaColorSpace"), QStringLiteral("0"));

    // Switching the mode off and Cancel: the saved hue entry stays.
    runOpen(m_color, m_color->buttons(), QDialogButtonBox::Cancel,
            [&] { m_color->customCheckBox()->setChecked(false); });
    QCOMPARE(m_color->collectSettings(), saved);
    // Unchecking custom returns the hue list to its first entry, but Cancel brings back the saved
    // entry 2.
    QCOMPARE(m_color->savedHue(), 2);

    // Closing the window is a Cancel too.
    QTimer::singleShot(0, m_color, [&] {
        m_color->slider("Cabt")->setValue(100);
        m_color->close();
    });
    // Same zero-timer pattern as runOpen, but the window is closed without a button.
    m_color->exec();
    QCOMPARE(m_color->collectSettings(), saved);

    // Opening again shows the saved values.
    runOpen(m_color, m_color->buttons(), QDialogButtonBox::Cancel, [&] {
        QCOMPARE(m_color->lineEdit("CaHy")->text(), QStringLiteral("1.25"));
        QCOMPARE(m_color->slider("CaHy")->value(), 125);
        // Visible because the restored hue entry 2 selects the CaHy row.
        QVERIFY(m_color->slider("CaHy")->isVisible());
    });
}

void tst_adjustmentdialogs::monoCancelDiscardsEdits()
{
    load("Madj=True;False\nfMalt=-2.5\nfMact=4\n");
    const Settings saved = m_mono->collectSettings();
    // fMalt -2.5 writes "-2.0", and the whole value 4 writes "4.0" while its precise form stays
    // "4".
    QCOMPARE(saved, Settings({{"Madj", "True"},
                              {"Malt", "-2.0"},
                              {"Mact", "4.0"},
                              {"fMalt", "-2.5"},
                              {"fMact", "4"}}));
    runOpen(m_mono, m_mono->buttons(), QDialogButtonBox::Cancel, [&] {
        // The stored -2.5 appears as -25 tenths in the brightness edit.
        QCOMPARE(m_mono->brightnessEdit()->text(), QStringLiteral("-25"));
        typeInto(m_mono->brightnessEdit(), "80");
        m_mono->customCheckBox()->setChecked(false);
    });
    QCOMPARE(m_mono->collectSettings(), saved);
    // Unchecking custom inside a cancelled dialog leaves the switch marked True.
    QCOMPARE(marked("Madj"), QStringLiteral("True"));
}

void tst_adjustmentdialogs::resetGivesNeutralState()
{
    load("Cadj=True;False\nCaColorSpace=1;-1\nfCaYB=2\nMadj=True;False\nfMalt=3\n");
    // Resets both dialogs while the loaded file stays the settings path; the checks below show
    // that marks and collected values still turn neutral.
    m_color->resetStates();
    m_mono->resetStates();
    QCOMPARE(marked("Cadj"), QStringLiteral("False"));
    QCOMPARE(marked("CaColorSpace"), QStringLiteral("-1"));
    QCOMPARE(marked("Madj"), QStringLiteral("False"));
    QVERIFY(!m_color->customCheckBox()->isChecked());
    QCOMPARE(valueOf(m_color->collectSettings(), "fCaYB"), QStringLiteral("0"));
    QCOMPARE(valueOf(m_mono->collectSettings(), "fMalt"), QStringLiteral("0"));
    // Opening after a reset shows the neutral state, not the stored one.
    runOpen(m_color, m_color->buttons(), QDialogButtonBox::Cancel,
            [&] { QCOMPARE(m_color->slider("CaYB")->value(), 0); });
}

// QTEST_MAIN creates the application object the dialogs need and runs every private slot in
// declaration order, each wrapped by init and cleanup.
QTEST_MAIN(tst_adjustmentdialogs)
#include "tst_adjustmentdialogs.moc"
