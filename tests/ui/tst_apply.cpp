/*
 * Drives the settings window's Apply and OK actions against a private print scheduler and checks
 * every place a successful Apply writes to: the per-queue settings file, the user's lpoptions
 * defaults and a desktop application's page-setup file. init opens a fresh window and appends two
 * fake feature tabs, so each test chooses what the merged settings hold by filling their values
 * and extras. When tabs set the same value, the later tab wins. Failure cases put a small
 * lpoptions script first on PATH, which cleanup restores. The privileged case answers the password
 * prompt through the modal watcher's handler, and cleanup checks that each test left the fixture's
 * temporary folder empty.
 */
#include "desktop/DesktopSettings.h"
#include "model/PrinterOptionSet.h"
#include "model/QueueUserDefaults.h"
#include "model/UserSettings.h"
#include "tabs/PrinterTab.h"
#include "tests/support/FakeFeatureTab.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/PrivilegedTestEnv.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowFixture.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolDialog.h"
#include "ui/SolTabWidget.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cups/cups.h>
#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: Apply against the private scheduler: the settings
// file, the user's lpoptions defaults and the desktop applications' files.
class tst_apply : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void applyWritesEverything();
    void applyReadsTheListOnlyWhenQueuesChanged();
    void syntheticOptionNeverReachesLpoptions();
    void noQueueSelected();
    void queueDeletedBeforeApply();
    void laterTabWins();
    void pageSizeKeywordsCopy();
    void lpoptionsThatDoesNotTakeIsAnError_data();
    void lpoptionsThatDoesNotTakeIsAnError();
    void okClosesOnlyAfterSuccess();
    void changedInstalledOptionAsksForRoot();
    void privilegedApply_data();
    void privilegedApply();

private:
    // Path of the per-queue settings file, formed by joining the user settings directory, the
    // queue name and ".cfg"; for example, queue Q gives <userDirectory>Q.cfg.
    QString settingsFile(const QString& queue) const;
    // Reads a file as sorted, non-empty lines, so checks don't depend on the order the writer
    // used; a missing or unreadable file gives an empty list.
    QStringList fileLines(const QString& path) const;

    // Holds the fake lpoptions script; with this folder first on PATH, the panel runs the script
    // instead of the real tool.
    QTemporaryDir m_bin;
    // PATH as it was at start; cleanup puts it back after each test, so a fake lpoptions can't
    // reach the next test.
    QByteArray m_path;
    // Recreated in init for every test; their values and extras are what the merged settings
    // collect.
    FakeFeatureTab* m_first = nullptr;
    FakeFeatureTab* m_second = nullptr;
};

void tst_apply::initTestCase()
{
    // The panel itself refuses to run as root, so the whole suite is skipped instead of failing
    // test by test.
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    QVERIFY(setUpEnvironment());
    QVERIFY(m_bin.isValid());
    // Saved once so that cleanup and the tests that prepend the fake-tool folder can restore the
    // original.
    m_path = qgetenv("PATH");
}

void tst_apply::init()
{
    // Each test starts from an empty user folder, so files left by earlier tests can't make a
    // check pass.
    QVERIFY(freshUserFolder());
    openWindow();
    m_first = new FakeFeatureTab(m_dialog, QStringLiteral("First"));
    m_second = new FakeFeatureTab(m_dialog, QStringLiteral("Second"));
    // The tabs are appended in this order, so values from the second tab replace those from the
    // first when settings are merged (see laterTabWins).
    m_dialog->appendTab(m_first);
    m_dialog->appendTab(m_second);
}

void tst_apply::cleanup()
{
    // Restores PATH in case the test put the fake-tool folder first.
    qputenv("PATH", m_path);
    closeWindow();
    // Every test must leave the fixture's temporary folder empty; a failure here means something
    // was written there and not removed.
    QCOMPARE(QDir(m_tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

QString tst_apply::settingsFile(const QString& queue) const
{
    return UserSettings::userDirectory() + queue + QStringLiteral(".cfg");
}

QStringList tst_apply::fileLines(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Empty parts are skipped, so a trailing newline gives no empty entry.
    QStringList lines =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

void tst_apply::applyWritesEverything()
{
    const QString gedit = SchedulerEnvironment::home() + QStringLiteral("/.config/gedit");
    QVERIFY(QDir().mkpath(gedit));
    // A page-setup file with stale content must exist first, so the final check shows Apply
    // replaced it rather than only creating it.
    QVERIFY(UserSettings::writeFileAtomically(gedit + QStringLiteral("/gedit-page-setup"), "old"));

    select(QStringLiteral("Velora_C6020"));
    // Both values differ from the queue's defaults (A4 and None, shown after ";" below), so each
    // one is a real change.
    m_first->values = {{QStringLiteral("PageSize"), QStringLiteral("A5")},
                       {QStringLiteral("Duplex"), QStringLiteral("DuplexTumble")}};
    // Called directly on this thread, so every file and message below is ready once this returns.
    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");

    // Exactly one message box appears, the success one; a second box would mean something also
    // reported an error.
    QCOMPARE(m_watcher->texts(), QStringList{QStringLiteral("Settings applied.")});
    QCOMPARE(m_watcher->seen.constFirst().title, QStringLiteral("Success"));
    QVERIFY(m_dialog->lastApplySucceeded());

    // The settings file carries the PPD default after ";".
    const QStringList lines = fileLines(settingsFile(QStringLiteral("Velora_C6020")));
    QVERIFY2(lines.contains(QStringLiteral("PageSize=A5;A4")), qPrintable(lines.join(' ')));
    QVERIFY(lines.contains(QStringLiteral("Duplex=DuplexTumble;None")));

    // The same choices must reach the user's lpoptions defaults, both as the tool lists them and
    // as QueueUserDefaults reads them back.
    const QString stored = lpoptions(QStringLiteral("Velora_C6020"));
    QVERIFY2(stored.contains(QStringLiteral("PageSize=A5")), qPrintable(stored));
    QVERIFY(stored.contains(QStringLiteral("Duplex=DuplexTumble")));
    QCOMPARE(
        QueueUserDefaults::read(QStringLiteral("Velora_C6020")).value(QStringLiteral("PageSize")),
        QStringLiteral("A5"));

    // The page-setup file now holds exactly the text DesktopSettings produces for A5 instead of
    // "old".
    QFile pageSetup(gedit + QStringLiteral("/gedit-page-setup"));
    QVERIFY(pageSetup.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(pageSetup.readAll()),
             DesktopSettings::pageSetupText(QStringLiteral("A5")));
}

void tst_apply::applyReadsTheListOnlyWhenQueuesChanged()
{
    select(QStringLiteral("Velora_C6020"));
    QTableWidget* table = m_dialog->printerPage()->table();
    // Returns column 2, the status, from the row whose column 0 is the queue, or an empty string
    // if the queue isn't listed.
    const auto statusOf = [table](const QString& queue) {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() == queue)
                return table->item(row, 2)->text();
        }
        return QString();
    };
    const QString paused = QStringLiteral("Velora_M2010");
    // Pausing on the scheduler changes a queue's state without changing the set of queues, so the
    // table can show it only if the list is read again.
    QVERIFY(SchedulerEnvironment::queueOperation(paused, IPP_OP_PAUSE_PRINTER));

    // The same queues: the list stays as it was read.
    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    // Read now but compared only at the end, after the queue is resumed and removed, so a failing
    // comparison can't leave the scheduler altered for later tests.
    const QString unchanged = statusOf(paused);

    // A new queue: the list is read again, states included.
    const QString added = QStringLiteral("Apply_Added");
    QVERIFY(SchedulerEnvironment::addQueue(
        added, TestPaths::testData(QStringLiteral("ppd/solvane-velora-m2010.ppd"))));
    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    const QString reread = statusOf(paused);
    const QString addedStatus = statusOf(added);

    QVERIFY(SchedulerEnvironment::queueOperation(paused, IPP_OP_RESUME_PRINTER));
    QVERIFY(SchedulerEnvironment::removeQueue(added));
    QCOMPARE(m_watcher->texts(), (QStringList{QStringLiteral("Settings applied."),
                                              QStringLiteral("Settings applied.")}));
    // Idle means an Apply with the same queues kept the old rows; Paused means adding a queue made
    // Apply read every row again.
    QCOMPARE(unchanged, QStringLiteral("Idle"));
    QCOMPARE(reread, QStringLiteral("Paused"));
    QCOMPARE(addedStatus, QStringLiteral("Idle"));
    // Reading the list again keeps the queue that was chosen selected.
    QCOMPARE(table->item(table->currentRow(), 0)->text(), QStringLiteral("Velora_C6020"));
}

void tst_apply::syntheticOptionNeverReachesLpoptions()
{
    select(QStringLiteral("Velora_C6020"));
    // cStpl must reach only the settings file, while ColorModel must also reach lpoptions.
    m_first->values = {{QStringLiteral("cStpl"), QStringLiteral("True")},
                       {QStringLiteral("ColorModel"), QStringLiteral("Gray")}};
    // extras is a multi-map, so two values under one key become two separate lines in the settings
    // file.
    m_first->extras.insert(QStringLiteral("WaterMarkText"), QStringLiteral("one"));
    m_first->extras.insert(QStringLiteral("WaterMarkText"), QStringLiteral("two"));
    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    QCOMPARE(m_watcher->texts(), QStringList{QStringLiteral("Settings applied.")});

    const QStringList lines = fileLines(settingsFile(QStringLiteral("Velora_C6020")));
    QVERIFY2(lines.contains(QStringLiteral("cStpl=True")), qPrintable(lines.join(' ')));
    QVERIFY(lines.contains(QStringLiteral("WaterMarkText=one")));
    QVERIFY(lines.contains(QStringLiteral("WaterMarkText=two")));
    const QString stored = lpoptions(QStringLiteral("Velora_C6020"));
    QVERIFY2(stored.contains(QStringLiteral("ColorModel=Gray")), qPrintable(stored));
    QVERIFY(!stored.contains(QStringLiteral("cStpl")));
    QVERIFY(!stored.contains(QStringLiteral("WaterMarkText")));
}

void tst_apply::noQueueSelected()
{
    m_first->values = {{QStringLiteral("PageSize"), QStringLiteral("A5")}};
    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    // With no queue selected, Apply only warns, and the warning box has no title.
    QCOMPARE(m_watcher->texts(), QStringList{QStringLiteral("Select a printer.")});
    QCOMPARE(m_watcher->seen.constFirst().title, QString());
    // Only the global Settings file exists: no per-queue file was written, and no lpoptions file
    // was created under the test home.
    QCOMPARE(QDir(UserSettings::userDirectory()).entryList(QDir::Files),
             QStringList{QStringLiteral("Settings")});
    QVERIFY(!QFile::exists(SchedulerEnvironment::home() + QStringLiteral("/.cups/lpoptions")));
}

void tst_apply::queueDeletedBeforeApply()
{
    const QString queue = QStringLiteral("Apply_Gone");
    QVERIFY(SchedulerEnvironment::addQueue(
        queue, TestPaths::testData(QStringLiteral("ppd/solvane-velora-m2010.ppd"))));
    // The new queue is listed only after the list is refreshed, so select() can find it.
    m_dialog->printerPage()->refreshPrinterList();
    m_first->values = {{QStringLiteral("PageSize"), QStringLiteral("Letter")}};
    select(queue);
    // Selecting the queue writes its settings file; the content is kept to show that a failed
    // Apply leaves it untouched.
    const QStringList before = fileLines(settingsFile(queue));
    QVERIFY(!before.isEmpty());
    // Another tab is made current, so the check below can show that a failed Apply switches back
    // to the first tab.
    m_dialog->tabStrip()->setCurrentIndex(1);
    // The queue is removed on the scheduler after it was selected, so Apply finds it gone.
    QVERIFY(SchedulerEnvironment::removeQueue(queue));

    m_first->values = {{QStringLiteral("PageSize"), QStringLiteral("A5")}};
    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");

    QVERIFY(!m_watcher->texts().isEmpty());
    QCOMPARE(m_watcher->texts().constFirst(),
             QStringLiteral("Error: Printer does not exist or lpoptions failed."));
    QCOMPARE(m_watcher->seen.constFirst().title, QStringLiteral("Error"));
    QVERIFY(!m_watcher->texts().contains(QStringLiteral("Settings applied.")));
    QCOMPARE(m_dialog->tabStrip()->currentIndex(), 0);
    QCOMPARE(fileLines(settingsFile(queue)), before);
    QVERIFY(!m_dialog->lastApplySucceeded());
    // The queue is gone: nothing stays selected.
    QVERIFY(!PrinterOptionSet::currentOptionSet());
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Solvane Optidesk"));
    // With nothing selected, the title falls back to the bare window name and Apply is disabled.
    QVERIFY(!m_dialog->buttons()->button(QDialogButtonBox::Apply)->isEnabled());
}

void tst_apply::laterTabWins()
{
    select(QStringLiteral("Velora_C6020"));
    m_first->values = {{QStringLiteral("PageSize"), QStringLiteral("A5")},
                       {QStringLiteral("Duplex"), QStringLiteral("DuplexTumble")}};
    m_second->values = {{QStringLiteral("PageSize"), QStringLiteral("Letter")}};
    m_first->extras.insert(QStringLiteral("Note"), QStringLiteral("a"));
    m_second->extras.insert(QStringLiteral("Note"), QStringLiteral("b"));

    // Merges all tabs in order: a plain value from a later tab replaces the earlier one, while
    // extras under the same key keep both.
    const QMultiHash<QString, QString> merged = SolDialog::collectAllSettings(m_dialog->allTabs());
    // values() returns every entry under the key, so a single entry proves Letter replaced A5
    // rather than sitting beside it.
    QCOMPARE(merged.values(QStringLiteral("PageSize")), QStringList{QStringLiteral("Letter")});
    QCOMPARE(merged.value(QStringLiteral("Duplex")), QStringLiteral("DuplexTumble"));
    QStringList notes = merged.values(QStringLiteral("Note"));
    // Sorted so the check doesn't depend on the order QMultiHash returns the values in.
    notes.sort();
    QCOMPARE(notes, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // The Printer tab's installed options are not part of it.
    QVERIFY(!merged.contains(QStringLiteral("Option17")));

    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    QVERIFY(lpoptions(QStringLiteral("Velora_C6020")).contains(QStringLiteral("PageSize=Letter")));
    // The winning Letter reaches both outputs, and ";A4" shows the queue's default is still A4.
    QVERIFY(fileLines(settingsFile(QStringLiteral("Velora_C6020")))
                .contains(QStringLiteral("PageSize=Letter;A4")));
}

void tst_apply::pageSizeKeywordsCopy()
{
    select(QStringLiteral("Velora_C6020"));
    ComboBoxEx* pageSize = nullptr;
    // The box is found by object name among all children, so the test doesn't depend on which tab
    // holds it.
    for (auto* combo : m_dialog->findChildren<ComboBoxEx*>()) {
        if (combo->objectName() == QLatin1String("cmbBxPageSize"))
            pageSize = combo;
    }
    // Skipped, not failed, when there is no such box or it has no A5 entry.
    if (!pageSize || pageSize->findText(QStringLiteral("A5")) < 0)
        QSKIP("The Basic tab has no media size box yet.");
    pageSize->setCurrentIndex(pageSize->findText(QStringLiteral("A5")));

    const QMultiHash<QString, QString> merged = SolDialog::collectAllSettings(m_dialog->allTabs());
    // One media size choice fills all five keywords in the merged settings.
    for (const char* keyword :
         {"PageSize", "PageRegion", "ImageableArea", "PaperDimension", "MediaSize"})
        QCOMPARE(merged.value(QLatin1String(keyword)), QStringLiteral("A5"));
    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    QCOMPARE(m_watcher->texts(), QStringList{QStringLiteral("Settings applied.")});
    const QString stored = lpoptions(QStringLiteral("Velora_C6020"));
    QVERIFY2(stored.contains(QStringLiteral("PageSize=A5")), qPrintable(stored));
    // Not every merged keyword is passed on: PaperDimension must stay out of lpoptions.
    QVERIFY(!stored.contains(QStringLiteral("PaperDimension")));
}

void tst_apply::lpoptionsThatDoesNotTakeIsAnError_data()
{
    QTest::addColumn<QByteArray>("script");
    // Two ways the tool can fail to store a choice: exiting 0 without storing anything, and
    // exiting 1.
    QTest::newRow("exit 0, nothing stored") << QByteArray("#!/bin/sh\nexit 0\n");
    QTest::newRow("exit 1") << QByteArray("#!/bin/sh\nexit 1\n");
}

void tst_apply::lpoptionsThatDoesNotTakeIsAnError()
{
    QFETCH(QByteArray, script);
    select(QStringLiteral("Velora_C6020"));
    const QString fake = m_bin.path() + QStringLiteral("/lpoptions");
    QFile file(fake);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(script);
    file.close();
    // The owner execute bit is needed for the script to run when it is found through PATH.
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The fake folder goes first, so the PATH lookup finds the script before the real tool;
    // cleanup restores PATH.
    qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);

    m_first->values = {{QStringLiteral("PageSize"), QStringLiteral("Letter")}};
    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    QVERIFY(!m_watcher->texts().isEmpty());
    // Both rows must give the same error first, so Apply has to notice the value wasn't stored
    // even when the tool exits 0.
    QCOMPARE(m_watcher->texts().constFirst(),
             QStringLiteral("Error: Printer does not exist or lpoptions failed."));
    QVERIFY(!m_watcher->texts().contains(QStringLiteral("Settings applied.")));
    QVERIFY(!m_dialog->lastApplySucceeded());
    // A failed Apply switches the window back to the first tab.
    QCOMPARE(m_dialog->tabStrip()->currentIndex(), 0);
}

void tst_apply::okClosesOnlyAfterSuccess()
{
    select(QStringLiteral("Velora_C6020"));
    // Shown so that isVisible can tell whether OK closed the window.
    m_dialog->show();
    qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_path);
    QFile fake(m_bin.path() + QStringLiteral("/lpoptions"));
    QVERIFY(fake.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fake.write("#!/bin/sh\nexit 1\n");
    fake.close();
    QVERIFY(fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // OK with a failing lpoptions keeps the window open.
    m_dialog->buttons()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(m_dialog->isVisible());

    // With the real tool back, the watcher is cleared so only the second OK's messages are
    // counted.
    qputenv("PATH", m_path);
    m_watcher->clear();
    m_dialog->buttons()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(m_watcher->texts(), QStringList{QStringLiteral("Settings applied.")});
    QVERIFY(!m_dialog->isVisible());
    // The window closed through accept, so its result is Accepted.
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

void tst_apply::changedInstalledOptionAsksForRoot()
{
    select(QStringLiteral("Velora_C6020"));
    const QStringList before = fileLines(settingsFile(QStringLiteral("Velora_C6020")));
    auto* box =
        qobject_cast<QCheckBox*>(m_dialog->printerPage()->optionWidget(QStringLiteral("Option19")));
    QVERIFY(box);
    box->setChecked(false);
    m_first->values = {{QStringLiteral("PageSize"), QStringLiteral("A5")}};

    // The prompt is cancelled: nothing is written and OK would keep the window.
    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    // The password prompt is the only modal shown; no success or error message follows it.
    QCOMPARE(m_watcher->classNames(), QStringList{QStringLiteral("PasswordPrompt")});
    QCOMPARE(m_watcher->seen.constFirst().title, QStringLiteral("Password Prompt"));
    QVERIFY(!m_dialog->lastApplySucceeded());
    QCOMPARE(fileLines(settingsFile(QStringLiteral("Velora_C6020"))), before);
    // The root warning stays visible because the installed option is still changed.
    QVERIFY(m_dialog->printerPage()->rootWarning()->isVisibleTo(m_dialog->printerPage()));
}

void tst_apply::privilegedApply_data()
{
    QTest::addColumn<bool>("rightPassword");
    QTest::newRow("right password") << true;
    QTest::newRow("wrong password") << false;
}

// The whole privileged path with the real sudo: the set-up of tools/test
// (run as root) gives the test user a password and a sudo rule for the tool.
void tst_apply::privilegedApply()
{
    QFETCH(bool, rightPassword);
    // Gives a reason when sudo isn't prepared for the test user, and the test is skipped with that
    // reason.
    const QString missing = PrivilegedTestEnv::sudoMissing();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    const QByteArray savedTool = qgetenv("SOL_PPD_TOOL");
    // Points the panel at the root-side tool that the test environment provides; the old value is
    // restored at the end.
    qputenv("SOL_PPD_TOOL", QFile::encodeName(PrivilegedTestEnv::rootTool()));

    const QString queue = QStringLiteral("Apply_Root");
    QVERIFY(SchedulerEnvironment::addQueue(
        queue, TestPaths::testData(QStringLiteral("ppd/solvane-velora-c6020.ppd"))));
    m_dialog->printerPage()->refreshPrinterList();
    m_first->values = {{QStringLiteral("PageSize"), QStringLiteral("Letter")}};
    select(queue);
    // A5 is set after selecting, so Apply has a change to write besides the installed option.
    m_first->values = {{QStringLiteral("PageSize"), QStringLiteral("A5")}};
    const QStringList before = fileLines(settingsFile(queue));
    auto* box =
        qobject_cast<QCheckBox*>(m_dialog->printerPage()->optionWidget(QStringLiteral("Option19")));
    // Option19 starts ticked, so unticking it is a real change to the queue's default.
    QVERIFY(box && box->isChecked());
    box->setChecked(false);

    const QString password =
        rightPassword ? PrivilegedTestEnv::testPassword() : QStringLiteral("wrong'$(id)\"");
    // Fills the prompt's line edit and presses the button labelled OK; it returns false when
    // either widget isn't found.
    m_watcher->handler = [password](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        QPushButton* ok = nullptr;
        for (auto* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("OK"))
                ok = button;
        }
        if (!edit || !ok)
            return false;
        edit->setText(password);
        // Clicked from a fresh timer: the prompt's own messages must still
        // reach this watcher.
        QTimer::singleShot(0, ok, &QPushButton::click);
        return true;
    };
    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    // Cleared so that later modals aren't answered with this password.
    m_watcher->handler = nullptr;

    // The prompt always comes first, and what follows it depends on the password.
    QCOMPARE(m_watcher->classNames().value(0), QStringLiteral("PasswordPrompt"));
    if (rightPassword) {
        // mid(1) skips the prompt's entry; the right password is followed only by the success
        // message.
        QCOMPARE(m_watcher->texts().mid(1), QStringList{QStringLiteral("Settings applied.")});
        QVERIFY(m_dialog->lastApplySucceeded());
        // The queue's default for Option19 is now False, the root warning is hidden and the
        // installed options no longer count as changed.
        QCOMPARE(PrivilegedTestEnv::ppdDefault(queue, QStringLiteral("Option19")),
                 QStringLiteral("False"));
        QVERIFY(!m_dialog->printerPage()->rootWarning()->isVisibleTo(m_dialog->printerPage()));
        QVERIFY(!m_dialog->printerPage()->isInstalledOptionsChanged());
        QVERIFY(fileLines(settingsFile(queue)).contains(QStringLiteral("PageSize=A5;A4")));
        QVERIFY(lpoptions(queue).contains(QStringLiteral("PageSize=A5")));
    } else {
        // A wrong password changes nothing: Option19 stays True, the warning stays and the
        // settings file is as before.
        QCOMPARE(m_watcher->texts().mid(1), QStringList{QStringLiteral("Could not authorize.")});
        QVERIFY(!m_dialog->lastApplySucceeded());
        QCOMPARE(PrivilegedTestEnv::ppdDefault(queue, QStringLiteral("Option19")),
                 QStringLiteral("True"));
        QVERIFY(m_dialog->printerPage()->rootWarning()->isVisibleTo(m_dialog->printerPage()));
        QCOMPARE(fileLines(settingsFile(queue)), before);
    }
    QVERIFY(SchedulerEnvironment::removeQueue(queue));
    qputenv("SOL_PPD_TOOL", savedTool);
    // A file named solcanary must not appear in the working directory, whichever password was
    // used.
    QVERIFY(!QFile::exists(QStringLiteral("solcanary")));
}

QTEST_MAIN(tst_apply)
#include "tst_apply.moc"
