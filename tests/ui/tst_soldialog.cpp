/*
 * Drives the main window against the private scheduler and its sample queues. The tests cover
 * start-up without a printer, selecting queues and the option set this builds, how conflicts and
 * repeated constraint passes set the buttons and tab icons, queues that vanish before or while
 * being selected, Cancel, the scheduler requests that clicks cause, and printer status. Each test
 * builds its own SolDialog on a fresh user folder with a renewed watcher; cleanup closes the
 * window and requires the temporary folder to be empty. Fake tabs added with appendTab count
 * passes or raise conflicts on demand, and VanishingTab removes a queue partway through a pass.
 */
#include "model/PrintQueues.h"
#include "model/PrinterOptionSet.h"
#include "model/QueueWatch.h"
#include "model/UserSettings.h"
#include "tabs/GWLTab.h"
#include "tabs/PrinterTab.h"
#include "tabs/PublishingTab.h"
#include "tests/support/FakeFeatureTab.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowFixture.h"
#include "ui/SolDialog.h"
#include "ui/SolTabBar.h"
#include "ui/SolTabWidget.h"
#include "ui/Tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <functional>

#include <unistd.h>

namespace {
// A tab that removes a queue from the scheduler in the middle of the next
// constraint pass, before the pass ends with the installed-printers check.
class VanishingTab : public FakeFeatureTab
{
public:
    using FakeFeatureTab::FakeFeatureTab;
    // Queue removed on the next call of updateCustomConstraints; empty means nothing is removed.
    QString queueToRemove;
    void updateCustomConstraints() override
    {
        if (!queueToRemove.isEmpty())
            SchedulerEnvironment::removeQueue(queueToRemove);
        // Cleared so that only the first pass after it is set removes the queue.
        queueToRemove.clear();
    }
};
} // namespace

// SOL_TEST_NEEDS_SCHEDULER: the main window against the private scheduler
// with the sample queues, as an ordinary user (the window refuses root).
class tst_soldialog : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstRunAsksForConsentFirst();
    void startsWithoutPrinter();
    void activatingTheWindowSelectsNothing();
    void selectingAQueueBuildsTheSet();
    void sameRowOtherColumnDoesNothing();
    void conflictDisablesTheButtons();
    void printerChangeEnablesButtonsDespiteConflict();
    void cascadingPassesStopAfterTenRepeats();
    void unavailableTabLeavesTheStrip();
    void vanishedQueueIsUnselected();
    void selectingAVanishedQueueLeavesNoPrinter();
    void queueVanishingInTheFirstPassLeavesNoButtons();
    void cancelRefreshesStoredDefaults();
    void clicksAskTheSchedulerNothing();
    void statusFollowsTheScheduler();
    void everyChangeRunsOnePass_data();
    void everyChangeRunsOnePass();

private:
    // Picks a queue by its table row; column lets a test click another cell of the same row.
    void select(SolDialog& dialog, const QString& queue, int column = 0);
    static bool sameIcon(const QIcon& a, const QIcon& b);
    static QByteArrayList requestsLogged();
};

void tst_soldialog::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    QVERIFY(setUpEnvironment());
}

void tst_soldialog::init()
{
    QVERIFY(freshUserFolder());
    // Gives each test a watcher that starts empty of earlier messages.
    renewWatcher();
}

void tst_soldialog::cleanup()
{
    closeWindow();
    // No temporary PPD copy may stay behind.
    QCOMPARE(QDir(m_tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void tst_soldialog::select(SolDialog& dialog, const QString& queue, int column)
{
    // rowOf gives -1 when the queue is not listed, which fails here with the queue's name.
    const int row = rowOf(dialog, queue);
    QVERIFY2(row >= 0, qPrintable(queue));
    dialog.printerPage()->table()->setCurrentCell(row, column);
}

bool tst_soldialog::sameIcon(const QIcon& a, const QIcon& b)
{
    // QIcon has no equality of its own, so both icons are rendered at 28 by 28 and the pixels
    // compared.
    return a.pixmap(28, 28).toImage() == b.pixmap(28, 28).toImage();
}

void tst_soldialog::firstRunAsksForConsentFirst()
{
    // Without the global settings file, this counts as a first run.
    QFile::remove(UserSettings::globalSettingsPath());
    bool windowVisible = true;
    // Runs for each modal window seen and records whether the main window was visible at that
    // moment.
    m_watcher->handler = [&windowVisible](QWidget*) {
        windowVisible = false;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<SolDialog*>(top) && top->isVisible())
                windowVisible = true;
        }
        return false;
    };
    SolDialog dialog;
    // The consent dialog is the only modal window, and it came up before the main window showed.
    QCOMPARE(m_watcher->classNames(), QStringList{QStringLiteral("TelemetryDialog")});
    QVERIFY(!windowVisible);

    // Once answered, it is not asked again.
    QVERIFY(QFile(UserSettings::globalSettingsPath()).open(QIODevice::WriteOnly));
    m_watcher->clear();
    // Once the global settings file exists, a new window asks nothing.
    SolDialog second;
    QVERIFY(m_watcher->seen.isEmpty());
}

void tst_soldialog::startsWithoutPrinter()
{
    SolDialog dialog;
    QCOMPARE(dialog.size(), QSize(800, 735));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Solvane Optidesk"));
    QVERIFY(!PrinterOptionSet::currentOptionSet());
    // Every tab in strip order; without a printer only the Printer tab shows.
    QCOMPARE(dialog.tabStrip()->count(), dialog.allTabs().size());
    QStringList titles;
    for (int i = 0; i < dialog.tabStrip()->count(); ++i) {
        titles << dialog.tabStrip()->tabText(i);
        // Only index 0, the Printer tab, is enabled.
        QCOMPARE(dialog.tabStrip()->isTabEnabled(i), i == 0);
    }
    QCOMPARE(titles, QStringList({"Printer", "Basic", "Layout", "Finishing", "Imaging",
                                  "Publishing", "Job", "Watermark", "Gatewell"}));
    QCOMPARE(dialog.tabStrip()->indexOf(dialog.publishingPage()), titles.indexOf("Publishing"));
    // The print-management tab is last, under its own name in every language.
    QCOMPARE(dialog.tabStrip()->indexOf(dialog.gwlPage()), titles.size() - 1);
    QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(!dialog.saveAs()->isEnabled());
    QVERIFY(!dialog.profiles()->isEnabled());
    QVERIFY(m_watcher->seen.isEmpty());
}

void tst_soldialog::activatingTheWindowSelectsNothing()
{
    // When the window becomes active, keyboard focus lands on a widget of
    // it; the queue table must not take that as picking its first queue.
    SolDialog dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Lets the focus events caused by activation be handled before checking that no queue was
    // picked.
    QCoreApplication::processEvents();
    QVERIFY(!PrinterOptionSet::currentOptionSet());
    QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
}

void tst_soldialog::selectingAQueueBuildsTheSet()
{
    SolDialog dialog;
    select(dialog, QStringLiteral("Velora_C6020"));

    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    QVERIFY(set);
    QCOMPARE(set->printerName(), QStringLiteral("Velora_C6020"));
    QVERIFY(set->option(QStringLiteral("PageSize")));
    // The settings path is the user directory followed by the queue name and ".cfg".
    QCOMPARE(UserSettings::printerSettingsPath(),
             UserSettings::userDirectory() + QStringLiteral("Velora_C6020.cfg"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Solvane Optidesk - Velora_C6020"));
    QVERIFY(dialog.tabStrip()->isTabEnabled(1));
    // The strip makes room for the tabs that became available.
    QVERIFY(dialog.tabStrip()->solTabBar()->tabRect(1).height() > 0);
    // The tabs stack downwards: tab 2 starts at or below the bottom of tab 1.
    QVERIFY(dialog.tabStrip()->solTabBar()->tabRect(2).top() >=
            dialog.tabStrip()->solTabBar()->tabRect(1).bottom());
    QVERIFY(dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(dialog.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(dialog.saveAs()->isEnabled());
    QVERIFY(dialog.profiles()->isEnabled());
    // The first selection of a queue stores its settings at once.
    QVERIFY(UserSettings::printerSettingsExists(QStringLiteral("Velora_C6020")));
    QVERIFY(m_watcher->seen.isEmpty());

    // Another queue replaces the set.
    select(dialog, QStringLiteral("Velora_M2010"));
    QVERIFY(PrinterOptionSet::currentOptionSet());
    QCOMPARE(PrinterOptionSet::currentOptionSet()->printerName(), QStringLiteral("Velora_M2010"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Solvane Optidesk - Velora_M2010"));
}

void tst_soldialog::sameRowOtherColumnDoesNothing()
{
    SolDialog dialog;
    select(dialog, QStringLiteral("Velora_C6020"));
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    QVERIFY(set);
    // Set by hand so that any re-handling of the selection would overwrite it.
    dialog.setWindowTitle(QStringLiteral("unchanged"));

    // Column 2 of the same row.
    select(dialog, QStringLiteral("Velora_C6020"), 2);
    QCOMPARE(PrinterOptionSet::currentOptionSet(), set);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("unchanged"));
}

void tst_soldialog::conflictDisablesTheButtons()
{
    SolDialog dialog;
    auto* fake = new FakeFeatureTab(&dialog);
    const int index = dialog.appendTab(fake);
    select(dialog, QStringLiteral("Velora_C6020"));

    fake->conflict = true;
    // A pass with a conflict disables OK, Apply and Save As, and makes settingsValid false.
    dialog.setConstraints();
    QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(!dialog.saveAs()->isEnabled());
    QVERIFY(!SolDialog::settingsValid());
    // The conflicting tab shows its constraint icon, and gets its normal icon back once the
    // conflict is gone.
    QVERIFY(sameIcon(dialog.tabStrip()->tabIcon(index), fake->tabConstraintIcon()));

    fake->conflict = false;
    dialog.setConstraints();
    QVERIFY(dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(dialog.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(dialog.saveAs()->isEnabled());
    QVERIFY(SolDialog::settingsValid());
    QVERIFY(sameIcon(dialog.tabStrip()->tabIcon(index), fake->tabIcon()));
}

void tst_soldialog::printerChangeEnablesButtonsDespiteConflict()
{
    SolDialog dialog;
    auto* fake = new FakeFeatureTab(&dialog);
    dialog.appendTab(fake);
    // The conflict exists before the printer is chosen. After a printer change the buttons are
    // still enabled, although the settings are not valid.
    fake->conflict = true;
    select(dialog, QStringLiteral("Velora_C6020"));
    QVERIFY(!SolDialog::settingsValid());
    QVERIFY(dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(dialog.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(dialog.saveAs()->isEnabled());
    QVERIFY(dialog.profiles()->isEnabled());
}

void tst_soldialog::cascadingPassesStopAfterTenRepeats()
{
    SolDialog dialog;
    auto* fake = new FakeFeatureTab(&dialog);
    dialog.appendTab(fake);
    select(dialog, QStringLiteral("Velora_C6020"));

    fake->changesEveryPass = true;
    fake->passes = 0;
    dialog.setConstraints();
    // The first pass plus ten repeats gives 11 passes; the repeat count is then back at 0.
    QCOMPARE(fake->passes, 11);
    QCOMPARE(dialog.repeatedPasses(), 0);

    // A pass that settles runs once.
    fake->changesEveryPass = false;
    fake->passes = 0;
    dialog.setConstraints();
    QCOMPARE(fake->passes, 1);
}

void tst_soldialog::unavailableTabLeavesTheStrip()
{
    SolDialog dialog;
    auto* fake = new FakeFeatureTab(&dialog);
    // Set before appendTab, so the tab starts out of reach.
    fake->available = false;
    const int index = dialog.appendTab(fake);
    QVERIFY(!dialog.tabStrip()->isTabEnabled(index));

    select(dialog, QStringLiteral("Velora_C6020"));
    QVERIFY(!dialog.tabStrip()->isTabEnabled(index));
    fake->available = true;
    select(dialog, QStringLiteral("Velora_M2010"));
    // Availability is read again on the next printer selection, not when the flag changes.
    QVERIFY(dialog.tabStrip()->isTabEnabled(index));
}

void tst_soldialog::vanishedQueueIsUnselected()
{
    const QString queue = QStringLiteral("Soldialog_Gone");
    QVERIFY(SchedulerEnvironment::addQueue(
        queue, TestPaths::testData(QStringLiteral("ppd/solvane-velora-m2010.ppd"))));
    SolDialog dialog;
    select(dialog, queue);
    QVERIFY(PrinterOptionSet::currentOptionSet());
    m_watcher->clear();

    // The queue is removed behind the window's back, with no call into the window.
    QVERIFY(SchedulerEnvironment::removeQueue(queue));
    // The window notices by itself, without a click.
    QTRY_COMPARE_WITH_TIMEOUT(
        m_watcher->texts(),
        QStringList{QStringLiteral(
            "It looks like your installed printers have changed.\nReloading list now.")},
        10000);
    QCOMPARE(m_watcher->seen.constFirst().title, QStringLiteral("Error"));
    QVERIFY(!PrinterOptionSet::currentOptionSet());
    QCOMPARE(rowOf(dialog, queue), -1);
    QCOMPARE(dialog.printerPage()->table()->selectedItems().size(), 0);
    QVERIFY(!dialog.tabStrip()->isTabEnabled(1));
    // The tab shrinks to zero height rather than just being disabled.
    QCOMPARE(dialog.tabStrip()->solTabBar()->tabRect(1).height(), 0);
    QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    // After the reload, the known queue names match the scheduler's list again.
    QCOMPARE(PrintQueues::knownQueueNames(), PrintQueues::allQueueNames());

    // Another queue can be selected afterwards.
    select(dialog, QStringLiteral("Velora_M2010"));
    QVERIFY(PrinterOptionSet::currentOptionSet());
}

void tst_soldialog::selectingAVanishedQueueLeavesNoPrinter()
{
    const QString queue = QStringLiteral("Soldialog_Late");
    QVERIFY(SchedulerEnvironment::addQueue(
        queue, TestPaths::testData(QStringLiteral("ppd/solvane-velora-m2010.ppd"))));
    SolDialog dialog;
    select(dialog, QStringLiteral("Velora_C6020"));
    // The row is taken while the queue still exists, so the click below lands on a stale entry.
    const int row = rowOf(dialog, queue);
    QVERIFY(row >= 0);
    QVERIFY(SchedulerEnvironment::removeQueue(queue));
    m_watcher->clear();

    dialog.printerPage()->table()->setCurrentCell(row, 0);
    // Selecting a queue that no longer exists leaves no option set right away, before any reload.
    QVERIFY(!PrinterOptionSet::currentOptionSet());
    // The list is read again when the window hears of the change.
    QTRY_VERIFY_WITH_TIMEOUT(!m_watcher->texts().isEmpty(), 10000);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Solvane Optidesk"));
    QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(!dialog.saveAs()->isEnabled());
    QVERIFY(!dialog.tabStrip()->isTabEnabled(1));
    // The list changed since it was read: it is read again, with a message.
    QCOMPARE(m_watcher->texts(),
             QStringList{QStringLiteral(
                 "It looks like your installed printers have changed.\nReloading list now.")});
    QCOMPARE(rowOf(dialog, queue), -1);
    // No settings file is written for the vanished queue.
    QVERIFY(!UserSettings::printerSettingsExists(queue));
}

void tst_soldialog::cancelRefreshesStoredDefaults()
{
    SolDialog dialog;
    select(dialog, QStringLiteral("Velora_C6020"));
    const QString path = UserSettings::printerSettingsPath();
    // An entry whose PPD default after the ";" is stale takes the current
    // default; an up-to-date entry stays.
    QVERIFY(UserSettings::writeFileAtomically(
        path, "Duplex=DuplexTumble;DuplexNoTumble\nPageSize=A5;A4\n"));
    // Invoked by name, as the Cancel button would.
    QMetaObject::invokeMethod(&dialog, "reject");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Duplex=None;None\nPageSize=A5;A4\n"));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void tst_soldialog::queueVanishingInTheFirstPassLeavesNoButtons()
{
    const QString queue = QStringLiteral("Soldialog_FirstPass");
    QVERIFY(SchedulerEnvironment::addQueue(
        queue, TestPaths::testData(QStringLiteral("ppd/solvane-velora-m2010.ppd"))));
    SolDialog dialog;
    auto* tab = new VanishingTab(&dialog);
    dialog.appendTab(tab);
    m_watcher->clear();
    // Set only after appendTab and the clear, so the queue goes in the pass that the selection
    // below starts.
    tab->queueToRemove = queue;

    select(dialog, queue);
    QTRY_VERIFY_WITH_TIMEOUT(!m_watcher->texts().isEmpty(), 10000);
    QCOMPARE(m_watcher->texts(),
             QStringList{QStringLiteral(
                 "It looks like your installed printers have changed.\nReloading list now.")});
    // The queue disappears within the first pass, and the window ends with no printer and every
    // button disabled.
    QVERIFY(!PrinterOptionSet::currentOptionSet());
    QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Apply)->isEnabled());
    QVERIFY(!dialog.saveAs()->isEnabled());
    QVERIFY(!dialog.profiles()->isEnabled());
    QCOMPARE(rowOf(dialog, queue), -1);
}

// The scheduler's access log: one line per request, naming its operation.
// The window's watch asks for events on its own; those are left out.
QByteArrayList tst_soldialog::requestsLogged()
{
    // A missing or unreadable log gives an empty list.
    QFile log(SchedulerEnvironment::schedulerDir() + QStringLiteral("/log/access_log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList requests;
    for (const QByteArray& line : log.readAll().split('\n')) {
        // The watch's own event requests are left out, so only requests caused by the window's use
        // remain.
        if (!line.isEmpty() && !line.contains("Get-Notifications") &&
            !line.contains("Renew-Subscription") && !line.contains("Create-Printer-Subscriptions"))
            requests.append(line);
    }
    return requests;
}

void tst_soldialog::clicksAskTheSchedulerNothing()
{
    SolDialog dialog;
    select(dialog, QStringLiteral("Velora_C6020"));
    // Waits for the watch's first snapshot, so its requests are logged before the baseline is
    // taken.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.queueWatch()->hasSnapshot(), 10000);
    const QByteArrayList before = requestsLogged();
    QVERIFY(!before.isEmpty());

    // Clicks on options of several tabs, each followed by its pass.
    int clicked = 0;
    for (Tab* tab : dialog.allTabs()) {
        for (QCheckBox* box : tab->findChildren<QCheckBox*>()) {
            // The count covers all tabs together, so at most six boxes are clicked in all;
            // clicking twice brings each back to where it was.
            if (box->isEnabled() && clicked < 6) {
                box->click();
                box->click();
                ++clicked;
            }
        }
    }
    QVERIFY(clicked > 0);
    dialog.setConstraints();
    // Only the lines logged after the baseline are compared, and there must be none.
    QCOMPARE(requestsLogged().mid(before.size()), QByteArrayList());
}

void tst_soldialog::statusFollowsTheScheduler()
{
    const QString queue = QStringLiteral("Soldialog_Status");
    QVERIFY(SchedulerEnvironment::addQueue(
        queue, TestPaths::testData(QStringLiteral("ppd/solvane-velora-m2010.ppd"))));
    SolDialog dialog;
    const int row = rowOf(dialog, queue);
    QVERIFY(row >= 0);
    const auto status = [&dialog, row] {
        // Column 2 of the queue's row holds its status.
        return dialog.printerPage()->table()->item(row, 2)->text();
    };
    QCOMPARE(status(), QStringLiteral("Idle"));

    // A non-zero exit code fails the test before any status is awaited.
    QCOMPARE(QProcess::execute(QStringLiteral("/usr/sbin/cupsdisable"), {queue}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Paused"), 10000);
    QCOMPARE(QProcess::execute(QStringLiteral("/usr/sbin/cupsenable"), {queue}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Idle"), 10000);
    // Status changes come without any message box.
    QVERIFY(m_watcher->texts().isEmpty());
    QVERIFY(SchedulerEnvironment::removeQueue(queue));
}

void tst_soldialog::everyChangeRunsOnePass_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("ppd");
    // An empty PPD means an existing sample queue is used, which is neither added nor removed.
    QTest::newRow("our largest fixture") << QStringLiteral("Velora_C6020") << QString();
    QTest::newRow("off keyed Off") << QStringLiteral("Soldialog_OffKeyed")
                                   << QStringLiteral("ppd/finishing/off-keyed-off.ppd");
    QTest::newRow("German, off keyed False")
        << QStringLiteral("Soldialog_FalseKeyed")
        << QStringLiteral("ppd/finishing/off-keyed-false-german.ppd");
    QTest::newRow("worded otherwise") << QStringLiteral("Soldialog_Worded")
                                      << QStringLiteral("ppd/variants/worded-otherwise.ppd");
}

// A click, a feature switch with everything it resets, a choice with what
// the constraints then force: each is one constraint pass.
void tst_soldialog::everyChangeRunsOnePass()
{
    QFETCH(QString, queue);
    QFETCH(QString, ppd);
    if (!ppd.isEmpty())
        QVERIFY(SchedulerEnvironment::addQueue(queue, TestPaths::testData(ppd)));
    SolDialog dialog;
    select(dialog, queue);
    QVERIFY(PrinterOptionSet::currentOptionSet());

    QStringList extraPasses;
    int changes = 0;
    const auto change = [&](QWidget* widget, const std::function<void()>& act) {
        // Passes are counted from the window's running total before and after the action.
        const quint64 before = dialog.constraintPasses();
        act();
        // Processes events so that passes queued by the action are counted too.
        QCoreApplication::processEvents();
        const quint64 passes = dialog.constraintPasses() - before;
        ++changes;
        // One pass per change is expected; more are recorded under a widget's name.
        if (passes > 1) {
            // A switch's check box is named by its button.
            QWidget* named = widget;
            // Walks up to the nearest parent with an object name.
            while (named->objectName().isEmpty() && named->parentWidget())
                named = named->parentWidget();
            extraPasses << QStringLiteral("%1: %2 passes").arg(named->objectName()).arg(passes);
        }
    };
    for (Tab* tab : dialog.allTabs()) {
        if (!tab->isAvailable())
            continue;
        QList<QWidget*> targets;
        for (QAbstractButton* button : tab->findChildren<QAbstractButton*>()) {
            if (button->isCheckable())
                targets.append(button);
        }
        for (QComboBox* box : tab->findChildren<QComboBox*>())
            targets.append(box);
        for (QWidget* widget : qAsConst(targets)) {
            // Twice: on and off again, there and back.
            for (int round = 0; round < 2 && widget->isEnabled(); ++round) {
                if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                    change(button, [button] { button->click(); });
                } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
                    // A box with fewer than two entries has nothing to change to.
                    if (box->count() < 2)
                        break;
                    // Wraps round; for example, with 3 entries, index 2 moves to 0.
                    const int to = (box->currentIndex() + 1) % box->count();
                    change(box, [box, to] { box->setCurrentIndex(to); });
                }
            }
        }
    }
    // Makes sure enough changes were made for the check below to mean something.
    QVERIFY(changes > 20);
    QVERIFY2(extraPasses.isEmpty(), qPrintable(extraPasses.join(QStringLiteral("; "))));
    if (!ppd.isEmpty())
        QVERIFY(SchedulerEnvironment::removeQueue(queue));
}

QTEST_MAIN(tst_soldialog)
#include "tst_soldialog.moc"
