/*
 * Qt Test cases for the test page panel on the Printer tab, against a private scheduler queue
 * whose file device writes the document it receives into a temporary folder. initTestCase creates
 * that folder and the queue and sets a short poll interval for TestPageJob. init resumes the queue
 * and makes it accept jobs again, since cases pause or reject it, and opens a window. cleanup
 * closes it, cancels the queue's jobs and requires that closeWindow reports nothing and that m_tmp
 * is left empty. sentJob parses the job number from the status line so that the job can be read
 * back from the scheduler, and keepPicture saves screenshots only when SOL_SCREENSHOTS is set.
 */
#include "model/PrinterOptionSet.h"
#include "model/TestPageJob.h"
#include "model/kOption.h"
#include "tabs/PrinterTab.h"
#include "tabs/TestPagePanel.h"
#include "tests/support/FakeFeatureTab.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"
#include "tests/support/WindowFixture.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolDialog.h"

#include <QAccessible>
#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cups/cups.h>
#include <unistd.h>

// SOL_TEST_NEEDS_SCHEDULER: the Printer tab's test page in the main window,
// against the private scheduler, with a queue whose file device keeps the
// document it received. With SOL_SCREENSHOTS naming a folder, the window is
// saved there with each status line the cases show, and the printed
// document too, to look at.
class tst_testpage : public WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void sendsTheWindowsSettingsAndChangesNoDefault();
    void queuesThatDoNotPrintSaySo_data();
    void queuesThatDoNotPrintSaySo();
    void disabledWithAReason_data();
    void disabledWithAReason();
    void queueMenuFromTheKeyboard_data();
    void queueMenuFromTheKeyboard();
    void spokenNameIsTheCaption();

private:
    // Reached through the dialog's printer page on every call, so it always belongs to the current
    // window.
    TestPagePanel* panel() const { return m_dialog->printerPage()->testPage(); }
    QString status() const { return panel()->statusLabel()->text(); }
    // The job number of "Test page sent (job N).", 0 when the line says
    // something else.
    int sentJob() const;
    // Saves the window (and, when given, a file) under SOL_SCREENSHOTS.
    void keepPicture(const QString& name, const QString& file = QString()) const;
    // What the queue's device wrote; empty while the file does not exist yet.
    QByteArray deviceOutput() const;
    // Runs a poppler tool on a file and returns what it wrote to standard output.
    static QString popplerText(const QString& tool, const QString& path);

    // Lives as long as the test object, so the device's output path stays valid across all cases.
    QTemporaryDir m_device;
    QString m_output;
};

namespace {
const QString kQueue = QStringLiteral("TestPage_Window");

// Gives an empty array both for a missing file and for an empty one, so a before and after
// comparison holds in either case.
QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

void tst_testpage::initTestCase()
{
    if (geteuid() == 0)
        QSKIP("The panel refuses to run as root; run the suite through tools/test.");
    // The folder must exist before its path becomes the device's output.
    QVERIFY(m_device.isValid());
    QVERIFY(setUpEnvironment());
    QVERIFY(freshUserFolder());
    m_output = m_device.filePath(QStringLiteral("device-output.pdf"));
    QVERIFY(SchedulerEnvironment::addFileQueue(
        kQueue, TestPaths::testData(QStringLiteral("ppd/testpage/pdf-direct.ppd")), m_output));
    // A short interval keeps the waits below, which count in poll intervals, short.
    TestPageJob::setPollInterval(200);
}

void tst_testpage::init()
{
    QVERIFY(freshUserFolder());
    // Removes the previous case's document, so the "%PDF-" wait only sees this case's output.
    QFile::remove(m_output);
    // Undoes any pause or rejection an earlier case left on the queue.
    QVERIFY(SchedulerEnvironment::queueOperation(kQueue, IPP_OP_RESUME_PRINTER));
    QVERIFY(SchedulerEnvironment::queueOperation(kQueue, IPP_OP_CUPS_ACCEPT_JOBS));
    openWindow();
}

void tst_testpage::cleanup()
{
    const QStringList seen = closeWindow();
    // Jobs are cancelled before the check below, so a failing check still leaves an empty queue
    // for the next case.
    SchedulerEnvironment::cancelJobs(kQueue);
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('|'))));
    // Nothing the case did may leave an entry in the fixture's temporary folder.
    QCOMPARE(QDir(m_tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void tst_testpage::cleanupTestCase()
{
    SchedulerEnvironment::removeQueue(kQueue);
}

int tst_testpage::sentJob() const
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Test page sent \\(job (\\d+)\\)\\.")).match(status());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void tst_testpage::keepPicture(const QString& name, const QString& file) const
{
    const QString pictures = qEnvironmentVariable("SOL_SCREENSHOTS");
    if (pictures.isEmpty())
        return;
    // grab needs a shown, exposed window; if it never gets exposed, nothing is saved.
    if (!m_dialog->isVisible()) {
        m_dialog->show();
        if (!QTest::qWaitForWindowExposed(m_dialog))
            return;
    }
    // Saved as, for example, testpage-completed.png, with the document beside it as
    // testpage-completed.pdf.
    m_dialog->grab().save(pictures + QStringLiteral("/testpage-") + name + QStringLiteral(".png"));
    if (!file.isEmpty())
        QFile::copy(file, pictures + QStringLiteral("/testpage-") + name + QStringLiteral(".pdf"));
}

QByteArray tst_testpage::deviceOutput() const
{
    return fileContents(m_output);
}

QString tst_testpage::popplerText(const QString& tool, const QString& path)
{
    QStringList arguments{path};
    // pdftotext writes to a file unless given "-"; pdfinfo writes to standard output anyway.
    if (tool == QLatin1String("pdftotext"))
        arguments << QStringLiteral("-");
    QProcess process;
    process.start(tool, arguments);
    // Waits at most 30 seconds; the output is read whether or not the tool finished, so it may be
    // partial or empty.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

void tst_testpage::sendsTheWindowsSettingsAndChangesNoDefault()
{
    select(kQueue);
    // A change in the window that is not applied: short-edge duplex.
    auto* duplex = widget<SolButtonGroup>(QStringLiteral("butGroupDuplex"));
    QVERIFY(duplex);
    duplex->button(2)->click();
    // An unapplied change leaves the button enabled.
    QVERIFY(panel()->button()->isEnabled());

    // A paused queue keeps the job, so its attributes can be read back.
    QVERIFY(SchedulerEnvironment::queueOperation(kQueue, IPP_OP_PAUSE_PRINTER));
    // Snapshots of the user's lpoptions file, the queue's defaults and its settings lines,
    // compared after the job is sent.
    const QString lpoptionsFile = SchedulerEnvironment::home() + QStringLiteral("/.cups/lpoptions");
    const QByteArray lpoptionsBefore = fileContents(lpoptionsFile);
    const QString defaultsBefore = lpoptions(kQueue);
    const QStringList settingsBefore = settingsLines(kQueue);

    QTest::mouseClick(panel()->button(), Qt::LeftButton);
    // The line gets its job number once the request is answered; up to three request deadlines are
    // allowed.
    QTRY_VERIFY_WITH_TIMEOUT(sentJob() > 0, 3 * TestPageJob::requestDeadline);
    const int job = sentJob();

    // Nothing of the window's settings reached the defaults or the files.
    QCOMPARE(fileContents(lpoptionsFile), lpoptionsBefore);
    QCOMPARE(lpoptions(kQueue), defaultsBefore);
    QCOMPARE(settingsLines(kQueue), settingsBefore);

    // The job's options are exactly what Apply gives lpoptions: every PPD
    // option of the queue is on both or on neither, with the same choice.
    const QHash<QString, QString> attributes = SchedulerEnvironment::jobAttributes(job);
    // The unapplied short-edge choice is in the job itself.
    QCOMPARE(attributes.value(QStringLiteral("Duplex")), QStringLiteral("DuplexTumble"));
    // Apply only now, after the no-change checks, so the resulting defaults can serve as the
    // reference for the job's options; clearing the watcher drops Apply's message.
    QVERIFY(apply());
    m_watcher->clear();
    const QHash<QString, QString> defaults = queueDefaults(kQueue);
    QStringList keywords;
    for (const kOption* option : PrinterOptionSet::currentOptionSet()->allOptions()) {
        // Only PPD options are compared; the panel's other options are not job attributes.
        if (!option->isFromPpd())
            continue;
        const QString keyword = option->keyword();
        keywords.append(keyword);
        QVERIFY2(attributes.contains(keyword) == defaults.contains(keyword), qPrintable(keyword));
        // Choices are compared without case.
        QCOMPARE(attributes.value(keyword).toLower(), defaults.value(keyword).toLower());
    }
    // Makes sure the Duplex option was among those compared.
    QVERIFY(keywords.contains(QStringLiteral("Duplex")));

    // The queue goes on: the page is printed, and the line follows the job.
    QVERIFY(SchedulerEnvironment::queueOperation(kQueue, IPP_OP_RESUME_PRINTER));
    // The line may end with either final state: the job completed, or the scheduler stopped
    // listing it.
    QTRY_VERIFY_WITH_TIMEOUT(status().endsWith(QStringLiteral(" Completed.")) ||
                                 status().endsWith(QStringLiteral(
                                     " Finished: the print system no longer lists the job.")),
                             30000);
    // The job number stays at the start of the line through its later updates.
    QVERIFY(status().startsWith(QStringLiteral("Test page sent (job %1).").arg(job)));
    keepPicture(QStringLiteral("completed"), m_output);

    // The document is a PDF with the queue and the settings sent, one sheet
    // printed on both sides.
    QTRY_VERIFY_WITH_TIMEOUT(deviceOutput().startsWith("%PDF-"), 10000);
    const QString text = popplerText(QStringLiteral("pdftotext"), m_output);
    QVERIFY2(text.contains(kQueue), qPrintable(text));
    // Every option sent with the job must appear on the page as keyword=choice.
    for (const QString& keyword : qAsConst(keywords)) {
        if (!attributes.contains(keyword))
            continue;
        const QString pair = keyword + QLatin1Char('=') + defaults.value(keyword);
        QVERIFY2(text.contains(pair), qPrintable(pair + QStringLiteral(" not in: ") + text));
    }
    // Two pages: the single sheet printed on both sides.
    QVERIFY(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))
                .match(popplerText(QStringLiteral("pdfinfo"), m_output))
                .hasMatch());
}

void tst_testpage::queuesThatDoNotPrintSaySo_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("jobWaits");

    // A rejecting queue takes no job, so no job number and no active job.
    QTest::newRow("rejecting") << int(IPP_OP_CUPS_REJECT_JOBS)
                               << QStringLiteral(
                                      "^The printer TestPage_Window does not accept jobs "
                                      "now; the test page was not sent\\.$")
                               << false;
    // A paused queue takes the job, and it stays active.
    QTest::newRow("paused") << int(IPP_OP_PAUSE_PRINTER)
                            << QStringLiteral("^Test page sent \\(job \\d+\\)\\. The printer is "
                                              "paused: the job waits until it is resumed\\.$")
                            << true;
}

void tst_testpage::queuesThatDoNotPrintSaySo()
{
    QFETCH(int, operation);
    QFETCH(QString, expected);
    QFETCH(bool, jobWaits);
    select(kQueue);
    QVERIFY(SchedulerEnvironment::queueOperation(kQueue, operation));
    const QString defaultsBefore = lpoptions(kQueue);

    panel()->button()->click();
    const QRegularExpression pattern(expected);
    QTRY_VERIFY2_WITH_TIMEOUT(pattern.match(status()).hasMatch(), qPrintable(status()),
                              3 * TestPageJob::requestDeadline);
    // The line stays as it is while nothing changes.
    QTest::qWait(3 * TestPageJob::pollInterval());
    QVERIFY2(pattern.match(status()).hasMatch(), qPrintable(status()));
    keepPicture(QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(SchedulerEnvironment::activeJobs(kQueue).size(), jobWaits ? 1 : 0);
    QCOMPARE(lpoptions(kQueue), defaultsBefore);
    // The button stays enabled, so the page can be sent again.
    QVERIFY(panel()->button()->isEnabled());
}

void tst_testpage::disabledWithAReason_data()
{
    QTest::addColumn<bool>("selectQueue");
    QTest::addColumn<bool>("conflict");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no queue selected") << false << false << "Select a printer first.";
    QTest::newRow("conflict shown")
        << true << true << "Some settings are in conflict; resolve them first.";
    QTest::newRow("free") << true << false << "";
}

void tst_testpage::disabledWithAReason()
{
    QFETCH(bool, selectQueue);
    QFETCH(bool, conflict);
    QFETCH(QString, reason);
    // Parented to the dialog and added as a tab, so its conflict flag counts in setConstraints.
    auto* fake = new FakeFeatureTab(m_dialog);
    m_dialog->appendTab(fake);
    if (selectQueue)
        select(kQueue);
    fake->conflict = conflict;
    m_dialog->setConstraints();
    // Apply and the test page share the condition: both are enabled exactly when there is no
    // reason.
    QCOMPARE(m_dialog->buttons()->button(QDialogButtonBox::Apply)->isEnabled(), reason.isEmpty());

    QPushButton* button = panel()->button();
    QCOMPARE(button->isEnabled(), reason.isEmpty());
    QCOMPARE(panel()->action()->isEnabled(), reason.isEmpty());
    // The reason is both tooltip and accessible description, and empty when the button is free.
    QCOMPARE(button->toolTip(), reason);
    QCOMPARE(button->accessibleDescription(), reason);

    // A click on a disabled button sends nothing.
    QTest::mouseClick(button, Qt::LeftButton);
    // In the free row the click does send a job; cleanup cancels it.
    if (!reason.isEmpty()) {
        QCOMPARE(status(), QString());
        QVERIFY(panel()->statusLabel()->isHidden());
    }

    // The conflict resolved, the next pass frees the button.
    if (conflict) {
        // Clearing the flag alone changes nothing; the next constraint pass does.
        fake->conflict = false;
        m_dialog->setConstraints();
        QVERIFY(button->isEnabled());
        QCOMPARE(button->toolTip(), QString());
        QCOMPARE(button->accessibleDescription(), QString());
    }
}

void tst_testpage::queueMenuFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void tst_testpage::queueMenuFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Key events and the context menu need the window shown and active.
    QVERIFY(showWindowActive());
    QTableWidget* table = m_dialog->printerPage()->table();

    // Without a current row there is no row to act on.
    table->setFocus();
    QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The menu may not have been created yet, so null counts as not shown.
    QVERIFY(!m_dialog->printerPage()->queueMenu() ||
            !m_dialog->printerPage()->queueMenu()->isVisible());

    select(kQueue);
    // Paused, so the job the menu sends below waits instead of printing.
    QVERIFY(SchedulerEnvironment::queueOperation(kQueue, IPP_OP_PAUSE_PRINTER));
    table->setFocus();
    QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QMenu* menu = m_dialog->printerPage()->queueMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    // The menu holds exactly the panel's own action, under the button's text.
    QCOMPARE(menu->actions(), QList<QAction*>{panel()->action()});
    QCOMPARE(menu->actions().first()->text(), panel()->button()->text());
    QVERIFY(menu->actions().first()->isEnabled());
    // The menu's entry prints the page as the button does.
    menu->actions().first()->trigger();
    // The action was triggered directly, so the menu is closed by hand.
    menu->close();
    QTRY_VERIFY_WITH_TIMEOUT(sentJob() > 0, 3 * TestPageJob::requestDeadline);
}

void tst_testpage::spokenNameIsTheCaption()
{
    select(kQueue);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(panel()->button());
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Print Test Page"));
    // The object name is separate from the spoken name.
    QCOMPARE(panel()->button()->objectName(), QStringLiteral("butTestPage"));
}

QTEST_MAIN(tst_testpage)
#include "tst_testpage.moc"
