#include "model/OptionChoice.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "model/kOption.h"
#include "tabs/GeneralTab.h"
#include "tabs/ImagingTab.h"
#include "tabs/PrinterTab.h"
#include "tabs/adjustmentDialog.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: the Imaging tab in the main window against the
// private scheduler: what Apply writes from the adjustment windows, for a
// PostScript queue and for a raster queue, and the colour mode kept in step
// with the Basic tab.
class tst_imagingapply : public QObject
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
    void select(const QString& queue);
    void apply();
    // Opens the Imaging tab's adjustment window through its button; `edit`
    // runs while it is open and closes it.
    void openAdjustment(const std::function<void(adjustmentDialog*)>& edit);
    QStringList fileLines(const QString& queue) const;
    QString lpoptions(const QString& queue) const;
    template <class T> T* tab() const;

    QTemporaryDir m_data;
    QTemporaryDir m_tmp;
    ModalWatcher* m_watcher = nullptr;
    SolDialog* m_dialog = nullptr;
};

namespace {
const QString postScriptQueue = QStringLiteral("Velora_C6020");
const QString rasterQueue = QStringLiteral("Lumio_C2");

void typeInto(QLineEdit* edit, const QString& text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}
} // namespace

void tst_imagingapply::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    QVERIFY(SchedulerEnvironment::apply());
    QVERIFY(m_data.isValid() && m_tmp.isValid());
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(m_data.path()));
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    QVERIFY(SchedulerEnvironment::addQueue(
        rasterQueue, TestPaths::testData("ppd/imaging/solvane-lumio-c2-raster.ppd")));
}

void tst_imagingapply::cleanupTestCase()
{
    SchedulerEnvironment::removeQueue(rasterQueue);
}

void tst_imagingapply::init()
{
    QDir(UserSettings::userDirectory()).removeRecursively();
    UserSettings::ensureUserDirectory();
    QVERIFY(
        UserSettings::writeFileAtomically(UserSettings::globalSettingsPath(), "Telemetry=False\n"));
    QFile::remove(SchedulerEnvironment::home() + QStringLiteral("/.cups/lpoptions"));
    m_watcher = new ModalWatcher(this);
    m_dialog = new SolDialog;
}

void tst_imagingapply::cleanup()
{
    delete m_dialog;
    m_dialog = nullptr;
    delete m_watcher;
    m_watcher = nullptr;
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::setPrinterSettingsPath(QString());
}

template <class T> T* tst_imagingapply::tab() const
{
    for (Tab* candidate : m_dialog->allTabs()) {
        if (auto* found = qobject_cast<T*>(candidate))
            return found;
    }
    return nullptr;
}

void tst_imagingapply::select(const QString& queue)
{
    QTableWidget* table = m_dialog->printerPage()->table();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text() == queue) {
            table->setCurrentCell(row, 0);
            QVERIFY(PrinterOptionSet::currentOptionSet());
            QCOMPARE(PrinterOptionSet::currentOptionSet()->printerName(), queue);
            m_watcher->clear();
            return;
        }
    }
    QFAIL(qPrintable(queue + QStringLiteral(" is not listed")));
}

void tst_imagingapply::apply()
{
    m_watcher->clear();
    m_dialog->buttons()->button(QDialogButtonBox::Apply)->click();
    QCOMPARE(m_watcher->texts(), QStringList{QStringLiteral("Settings applied.")});
}

void tst_imagingapply::openAdjustment(const std::function<void(adjustmentDialog*)>& edit)
{
    // A watcher handles each window once: a fresh one for every opening.
    delete m_watcher;
    m_watcher = new ModalWatcher(this);
    bool handled = false;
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
    imaging->adjustmentButton()->click();
    QVERIFY(handled);
    m_watcher->handler = nullptr;
}

QStringList tst_imagingapply::fileLines(const QString& queue) const
{
    QFile file(UserSettings::userDirectory() + queue + QStringLiteral(".cfg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString tst_imagingapply::lpoptions(const QString& queue) const
{
    QProcess process;
    process.start(QStringLiteral("lpoptions"), {QStringLiteral("-p"), queue});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

void tst_imagingapply::cancelThenApplyWritesTheSavedValues()
{
    select(postScriptQueue);
    openAdjustment([](adjustmentDialog* dialog) {
        dialog->customCheckBox()->setChecked(true);
        typeInto(dialog->lineEdit("Cast"), "2.3");
        dialog->buttons()->button(QDialogButtonBox::Ok)->click();
    });
    apply();
    QStringList lines = fileLines(postScriptQueue);
    for (const char* line : {"Cadj=True;False", "CaColorSpace=0;-1", "Cast=2.0;0.0", "fCast=2.3"})
        QVERIFY2(lines.contains(QLatin1String(line)), line);
    QString stored = lpoptions(postScriptQueue);
    QVERIFY2(stored.contains("Cadj=True") && stored.contains("Cast=2.0"), qPrintable(stored));
    QVERIFY(!stored.contains("fCast"));

    // Edited, then cancelled: Apply writes the values confirmed before.
    openAdjustment([](adjustmentDialog* dialog) {
        typeInto(dialog->lineEdit("Cast"), "7");
        dialog->customCheckBox()->setChecked(false);
        dialog->buttons()->button(QDialogButtonBox::Cancel)->click();
    });
    apply();
    lines = fileLines(postScriptQueue);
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
        QCOMPARE(dialog->slider("Cast")->value(), 230);
        dialog->reject();
    });
    apply();
    QVERIFY(fileLines(postScriptQueue).contains("fCast=2.3"));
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
    apply();

    const QStringList lines = fileLines(rasterQueue);
    QVERIFY2(lines.contains("Tnlt=Level2;Level2"), qPrintable(lines.join(' ')));
    const QStringList adjustmentKeys = {"Cadj",        "CaColorSpace", "HueIndex", "Cabt", "fCabt",
                                        "CaHueMaster", "Madj",         "Malt",     "fMalt"};
    for (const QString& line : lines) {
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
    kOption* adjust = PrinterOptionSet::currentOptionSet()->option("Cadj");
    QCOMPARE(adjust->markedChoice()->keyword(), QStringLiteral("True"));

    SolButtonGroup* basic = tab<GeneralTab>()->colorModeGroup();
    SolButtonGroup* imaging = tab<ImagingTab>()->colorModeGroup();
    QTest::mouseClick(basic->button(1), Qt::LeftButton);
    QCOMPARE(imaging->checkedIndex(), 1);
    QCOMPARE(adjust->markedChoice()->keyword(), QStringLiteral("False"));

    QTest::mouseClick(imaging->button(0), Qt::LeftButton);
    QCOMPARE(basic->checkedIndex(), 0);
    QCOMPARE(PrinterOptionSet::currentOptionSet()->option("ColorModel")->markedChoice()->keyword(),
             QStringLiteral("CMYK"));
    apply();
    QVERIFY(fileLines(postScriptQueue).contains("ColorModel=CMYK;CMYK"));
    QVERIFY(fileLines(postScriptQueue).contains("Cadj=False;False"));
}

QTEST_MAIN(tst_imagingapply)
#include "tst_imagingapply.moc"
