/*
 * Drives the Imaging tab of the open main window against a real scheduler queue and reads back
 * what Apply wrote. Each test selects a queue, edits the adjustment window through openAdjustment,
 * calls clickApply, then checks the user's settings lines and the lpoptions string for that queue.
 * initTestCase adds only the raster queue, from a fixture PPD, and cleanupTestCase removes it
 * again. init gives every test a fresh user folder and a newly opened window, and cleanup closes
 * that window, so no marked choice carries over between tests.
 */
#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/kOption.h"
#include "tabs/GeneralTab.h"
#include "tabs/ImagingTab.h"
#include "tabs/adjustmentDialog.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowFixture.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <functional>
#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: the Imaging tab in the main window against the
// private scheduler: what Apply writes from the adjustment windows, for a
// PostScript queue and for a raster queue, and the colour mode kept in step
// with the Basic tab.
class tst_imagingapply : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void cancelThenApplyWritesTheSavedValues();
    void rasterQueueWritesNoAdjustmentKeywords();
    void colorModesStayInStep();

private:
    // Opens the Imaging tab's adjustment window through its button; `edit`
    // runs while it is open and closes it.
    void openAdjustment(const std::function<void(adjustmentDialog*)>& edit);
};

namespace {
// Both queues are looked up by these names; this test adds only the raster one, so only it is
// removed in cleanupTestCase.
const QString postScriptQueue = QStringLiteral("Velora_C6020");
const QString rasterQueue = QStringLiteral("Lumio_C2");

// Clears the field and then sends real key clicks, so the window reacts as it does to typing,
// which setText would not trigger.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}
} // namespace

void tst_imagingapply::initTestCase()
{
    // The check runs before any queue is added, so a skipped run leaves nothing for
    // cleanupTestCase to undo.
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    QVERIFY(setUpEnvironment());
    // The raster queue's PPD comes from the test data, so this queue's driver is known to take no
    // adjustment keywords.
    QVERIFY(SchedulerEnvironment::addQueue(
        rasterQueue, TestPaths::testData("ppd/imaging/solvane-lumio-c2-raster.ppd")));
}

void tst_imagingapply::cleanupTestCase()
{
    SchedulerEnvironment::removeQueue(rasterQueue);
}

void tst_imagingapply::init()
{
    // A fresh user folder per test means settingsLines and lpoptions only ever show what that
    // test's Apply wrote.
    QVERIFY(freshUserFolder());
    openWindow();
}

void tst_imagingapply::cleanup()
{
    closeWindow();
}

void tst_imagingapply::openAdjustment(const std::function<void(adjustmentDialog*)>& edit)
{
    // A watcher handles each window once: a fresh one for every opening.
    renewWatcher();
    bool handled = false;
    // The handler passes over any other modal window by returning false, so only an
    // adjustmentDialog is handed to edit.
    m_watcher->handler = [&](QWidget* modal) {
        auto* dialog = qobject_cast<adjustmentDialog*>(modal);
        if (!dialog)
            return false;
        handled = true;
        edit(dialog);
        return true;
    };
    ImagingTab* imaging = tab<ImagingTab>();
    QVERIFY(imaging);
    // The click blocks while the modal window runs, and the watcher's handler runs inside that
    // wait; handled is therefore already set when the click returns.
    imaging->adjustmentButton()->click();
    QVERIFY(handled);
    // The handler captures handled and edit by reference; clearing it stops a later window from
    // reaching those locals after this call returns.
    m_watcher->handler = nullptr;
}

void tst_imagingapply::cancelThenApplyWritesTheSavedValues()
{
    select(postScriptQueue);
    openAdjustment([](adjustmentDialog* dialog) {
        dialog->customCheckBox()->setChecked(true);
        typeInto(dialog->lineEdit("Cast"), "2.3");
        dialog->buttons()->button(QDialogButtonBox::Ok)->click();
    });
    // On failure the message lists the texts the watcher collected from windows shown during
    // Apply.
    QVERIFY2(clickApply(), qPrintable(m_watcher->texts().join(QLatin1Char('|'))));
    QStringList lines = settingsLines(postScriptQueue);
    // The settings file keeps the precise typed value under the f-prefixed key (fCast=2.3) beside
    // the whole-number value 2.0, while lpoptions receives Cast=2.0 and no fCast at all.
    for (const char* line : {"Cadj=True;False", "CaColorSpace=0;-1", "Cast=2.0;0.0", "fCast=2.3"})
        QVERIFY2(lines.contains(QLatin1String(line)), line);
    QString stored = lpoptions(postScriptQueue);
    QVERIFY2(stored.contains("Cadj=True") && stored.contains("Cast=2.0"), qPrintable(stored));
    QVERIFY(!stored.contains("fCast"));

    // Edited, then cancelled: Apply writes the values confirmed before.
    openAdjustment([](adjustmentDialog* dialog) {
        // The typed 7 and the unticked box are both discarded by Cancel, so the second Apply must
        // still write fCast=2.3 and Cadj=True.
        typeInto(dialog->lineEdit("Cast"), "7");
        dialog->customCheckBox()->setChecked(false);
        dialog->buttons()->button(QDialogButtonBox::Cancel)->click();
    });
    QVERIFY2(clickApply(), qPrintable(m_watcher->texts().join(QLatin1Char('|'))));
    lines = settingsLines(postScriptQueue);
    QVERIFY2(lines.contains("fCast=2.3"), qPrintable(lines.join(' ')));
    QVERIFY(lines.contains("Cadj=True;False"));
    stored = lpoptions(postScriptQueue);
    QVERIFY2(stored.contains("Cadj=True") && stored.contains("Cast=2.0"), qPrintable(stored));

    // Another queue and back: the window shows the stored precise value.
    select(QStringLiteral("Velora_M2010"));
    select(postScriptQueue);
    openAdjustment([](adjustmentDialog* dialog) {
        QVERIFY(dialog->customCheckBox()->isChecked());
        QCOMPARE(dialog->lineEdit("Cast")->text(), QStringLiteral("2.3"));
        // The slider holds the value times 100, so the stored 2.3 shows as 230.
        QCOMPARE(dialog->slider("Cast")->value(), 230);
        // reject closes the window like Cancel, so this Apply writes the same stored values again.
        dialog->reject();
    });
    QVERIFY2(clickApply(), qPrintable(m_watcher->texts().join(QLatin1Char('|'))));
    QVERIFY(settingsLines(postScriptQueue).contains("fCast=2.3"));
}

void tst_imagingapply::rasterQueueWritesNoAdjustmentKeywords()
{
    // The queue's driver takes no adjustments: the windows are not offered
    // (an edit there would be dropped), and the button says why.
    select(rasterQueue);
    QPushButton* adjustment = tab<ImagingTab>()->adjustmentButton();
    QVERIFY(!adjustment->isEnabled());
    QVERIFY(!adjustment->toolTip().isEmpty());
    QCOMPARE(adjustment->accessibleDescription(), adjustment->toolTip());
    QVERIFY2(clickApply(), qPrintable(m_watcher->texts().join(QLatin1Char('|'))));

    const QStringList lines = settingsLines(rasterQueue);
    // Even with the adjustment button disabled, Apply still writes this queue's toner-saving
    // setting.
    QVERIFY2(lines.contains("Tnlt=Level2;Level2"), qPrintable(lines.join(' ')));
    const QStringList adjustmentKeys = {"Cadj",        "CaColorSpace", "HueIndex", "Cabt", "fCabt",
                                        "CaHueMaster", "Madj",         "Malt",     "fMalt"};
    for (const QString& line : lines) {
        // The key is everything before the first '='; a line without '=' is compared whole.
        const QString key = line.section(QLatin1Char('='), 0, 0);
        QVERIFY2(!adjustmentKeys.contains(key), qPrintable(line));
    }
    const QString stored = lpoptions(rasterQueue);
    QVERIFY2(stored.contains("Tnlt=Level2"), qPrintable(stored));
    QVERIFY2(!stored.contains("Cadj") && !stored.contains("Cabt"), qPrintable(stored));
}

void tst_imagingapply::colorModesStayInStep()
{
    select(postScriptQueue);
    openAdjustment([](adjustmentDialog* dialog) {
        dialog->customCheckBox()->setChecked(true);
        dialog->buttons()->button(QDialogButtonBox::Ok)->click();
    });
    // After OK with the custom box ticked, the window has marked True on the shared option set's
    // Cadj option.
    kOption* adjust = PrinterOptionSet::currentOptionSet()->option("Cadj");
    QCOMPARE(adjust->markedChoice()->keyword(), QStringLiteral("True"));

    SolButtonGroup* basic = tab<GeneralTab>()->colorModeGroup();
    SolButtonGroup* imaging = tab<ImagingTab>()->colorModeGroup();
    // A click on the Basic tab's black-and-white button moves the Imaging tab's group as well and
    // clears the colour adjustment.
    QTest::mouseClick(basic->button(1), Qt::LeftButton);
    QCOMPARE(imaging->checkedIndex(), 1);
    QCOMPARE(adjust->markedChoice()->keyword(), QStringLiteral("False"));

    // Going back to colour from the Imaging tab moves the Basic tab too, but Cadj stays False;
    // Apply below writes Cadj=False.
    QTest::mouseClick(imaging->button(0), Qt::LeftButton);
    QCOMPARE(basic->checkedIndex(), 0);
    QCOMPARE(PrinterOptionSet::currentOptionSet()->option("ColorModel")->markedChoice()->keyword(),
             QStringLiteral("CMYK"));
    QVERIFY2(clickApply(), qPrintable(m_watcher->texts().join(QLatin1Char('|'))));
    QVERIFY(settingsLines(postScriptQueue).contains("ColorModel=CMYK;CMYK"));
    QVERIFY(settingsLines(postScriptQueue).contains("Cadj=False;False"));
}

// Builds the application object and runs every private slot of the test class in order.
QTEST_MAIN(tst_imagingapply)
#include "tst_imagingapply.moc"
