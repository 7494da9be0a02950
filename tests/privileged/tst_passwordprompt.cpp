// The root password prompt end to end with the real sudo, as the ordinary
// test user: the right password lets the root tool update the queue's PPD,
// anything else shows "Could not authorize." and changes nothing, and shell
// syntax in passwords and queue names runs nothing. Runs with the private
// scheduler: SOL_TEST_NEEDS_SCHEDULER
#include "privileged/PasswordPrompt.h"
#include "tests/support/PrivilegedTestEnv.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const QString kQueue = QStringLiteral("SolPriv_Prompt");
// kQueue is a plain name. In kShellQueue, each `$(...)` and back-quoted part would create
// solcanary in the current folder if any shell expanded it, and `${IFS}` expands to whitespace in
// a shell.
const QString kShellQueue =
    QStringLiteral("SolPriv_$(touch${IFS}solcanary)`touch${IFS}solcanary`;x");

// Closes the message boxes that appear while it lives and remembers them as
// "title|text".
class MessageBoxCatcher : public QObject
{
public:
    // Polling every 20 ms works because a message box's exec runs its own event loop, and this
    // timer still fires inside it. Each box is recorded and then closed with Ok, so the prompt's
    // code after the box can carry on.
    MessageBoxCatcher()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // While no box is up, the active modal widget is the prompt itself. qobject_cast gives
            // null for it, so the prompt is never closed here.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen << box->windowTitle() + QLatin1Char('|') + box->text();
                box->done(QMessageBox::Ok);
            }
        });
        m_timer.start(20);
    }
    // Entries are kept in the order the boxes appeared. A box shown twice gives two entries, which
    // makes the whole-list comparisons in the tests fail.
    QStringList seen;

private:
    // The timer is a member, so polling stops when the catcher is destroyed. Boxes are caught only
    // during the runPrompt call that owns it.
    QTimer m_timer;
};

} // namespace

class tst_passwordprompt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void toolPathFollowsOverride();
    void promptLayout();
    void rightPasswordUpdatesPpd_data();
    void rightPasswordUpdatesPpd();
    void refusedAttemptChangesNothing_data();
    void refusedAttemptChangesNothing();
    void everyAttemptAsksAgain();

private:
    // Runs the prompt as the user would: type, choose the method, press OK.
    int runPrompt(const QString& queue, const QString& password, const QString& method,
                  QStringList* messages, int* authorizedCount);
    // solcanary is never deleted. Once any case creates it, this stays true and every later canary
    // check fails as well.
    bool canaryExists() const;

    // This folder is the working directory for the whole run and is removed when the test object
    // is destroyed.
    QTemporaryDir m_work;
    QString m_previousDir;
    // Empty means the scheduler and sudo are both usable. Otherwise it holds the reason, used as
    // the skip message by every test that needs them.
    QString m_sudoMissing;
};

void tst_passwordprompt::initTestCase()
{
    QVERIFY(m_work.isValid());
    // A shell would run the canary commands in the current folder.
    m_previousDir = QDir::currentPath();
    // canaryExists looks only in m_work, so the folder has to be current before any queue is added
    // or any prompt runs.
    QVERIFY(QDir::setCurrent(m_work.path()));

    // sudo is checked only when the scheduler is usable, so the first missing piece is the one
    // reported.
    m_sudoMissing = PrivilegedTestEnv::useScheduler();
    if (m_sudoMissing.isEmpty())
        m_sudoMissing = PrivilegedTestEnv::sudoMissing();
    if (m_sudoMissing.isEmpty()) {
        // The prompt then runs the test's root tool. toolPathFollowsOverride shows that this
        // variable replaces the built-in path.
        qputenv("SOL_PPD_TOOL", PrivilegedTestEnv::rootTool().toLocal8Bit());
        const QString ppd = TestPaths::testData(QStringLiteral("privileged/installable.ppd"));
        QVERIFY(SchedulerEnvironment::addQueue(kQueue, ppd));
        QVERIFY(SchedulerEnvironment::addQueue(kShellQueue, ppd));
    }
}

void tst_passwordprompt::cleanupTestCase()
{
    // Queues are removed only under the same condition that created them in initTestCase.
    if (m_sudoMissing.isEmpty()) {
        SchedulerEnvironment::removeQueue(kQueue);
        SchedulerEnvironment::removeQueue(kShellQueue);
    }
    // The old folder is restored even when every test was skipped.
    QDir::setCurrent(m_previousDir);
}

void tst_passwordprompt::init()
{
    // With sudo missing the tests skip, so no queues are needed.
    if (!m_sudoMissing.isEmpty())
        return;
    const QString ppd = TestPaths::testData(QStringLiteral("privileged/installable.ppd"));
    // Re-adding from the fixture undoes the writes of earlier cases. For example, after
    // rightPasswordUpdatesPpd sets Option17=True, the next case sees False and One again, as
    // refusedAttemptChangesNothing expects.
    QVERIFY(SchedulerEnvironment::addQueue(kQueue, ppd));
    QVERIFY(SchedulerEnvironment::addQueue(kShellQueue, ppd));
}

bool tst_passwordprompt::canaryExists() const
{
    return QFileInfo::exists(m_work.filePath(QStringLiteral("solcanary")));
}

int tst_passwordprompt::runPrompt(const QString& queue, const QString& password,
                                  const QString& method, QStringList* messages,
                                  int* authorizedCount)
{
    // These are the settings the prompt asks the tool to apply; rightPasswordUpdatesPpd checks
    // exactly Option17=True and Option8=Four.
    PasswordPrompt prompt(nullptr, queue, QStringLiteral("Option17=True Option8=Four "));
    // On success the spy is expected to count one emission; on a refusal it counts none.
    QSignalSpy authorized(&prompt, &PasswordPrompt::authorized);
    auto* edit = prompt.findChild<QLineEdit*>();
    auto* combo = prompt.findChild<QComboBox*>();
    edit->setText(password);
    combo->setCurrentText(method);
    // The catcher is created before exec, so it is alive while the dialog's loop runs and shows
    // any error box.
    MessageBoxCatcher catcher;
    // A zero timer defers the click until exec has started the dialog's event loop. The click then
    // happens inside that loop, as a user's would.
    QTimer::singleShot(0, &prompt, [&prompt] {
        // The first push button found is taken as OK.
        auto* ok = prompt.findChild<QPushButton*>();
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    const int result = prompt.exec();
    *messages = catcher.seen;
    *authorizedCount = authorized.count();
    // The password does not stay in the window.
    if (!prompt.findChild<QLineEdit*>()->text().isEmpty())
        return -1;
    // This is reached only if the field was cleared. The -1 above equals neither Accepted nor
    // Rejected, so both callers fail if the password stays in the field.
    return result;
}

void tst_passwordprompt::toolPathFollowsOverride()
{
    // The value set in initTestCase is saved here and put back at the end, so later tests still
    // run the test's root tool.
    const QByteArray saved = qgetenv("SOL_PPD_TOOL");
    qunsetenv("SOL_PPD_TOOL");
    // Without the override, the path is the build-time SOL_TOOL_DIR plus the tool name.
    QCOMPARE(PasswordPrompt::toolPath(), QStringLiteral(SOL_TOOL_DIR "/solPPDWrite_H"));
    qputenv("SOL_PPD_TOOL", "/opt/elsewhere/solPPDWrite_H");
    QCOMPARE(PasswordPrompt::toolPath(), QStringLiteral("/opt/elsewhere/solPPDWrite_H"));
    // qgetenv gives an empty array for an unset variable, so an empty saved value is restored as
    // unset.
    if (saved.isEmpty())
        qunsetenv("SOL_PPD_TOOL");
    else
        qputenv("SOL_PPD_TOOL", saved);
}

void tst_passwordprompt::promptLayout()
{
    // This test has no skip check: it only builds the dialog, and an empty settings string is
    // enough.
    PasswordPrompt prompt(nullptr, kQueue, QString());
    QCOMPARE(prompt.windowTitle(), QStringLiteral("Password Prompt"));
    auto* combo = prompt.findChild<QComboBox*>();
    QVERIFY(combo);
    // There are exactly two methods, sudo at index 0 and su at index 1; runPrompt selects them by
    // this text.
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("sudo"));
    QCOMPARE(combo->itemText(1), QStringLiteral("su"));
    QCOMPARE(prompt.findChild<QLineEdit*>()->echoMode(), QLineEdit::Password);
    QVERIFY(prompt.findChild<QLabel*>()->text() ==
            QStringLiteral("Please enter the root password."));
}

void tst_passwordprompt::rightPasswordUpdatesPpd_data()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("plain queue name") << kQueue;
    QTest::newRow("queue name with shell syntax") << kShellQueue;
}

void tst_passwordprompt::rightPasswordUpdatesPpd()
{
    if (!m_sudoMissing.isEmpty())
        QSKIP(qPrintable(m_sudoMissing));
    QFETCH(QString, queue);

    // The test password is itself full of shell syntax (see the set-up).
    QStringList messages;
    int authorizedCount = 0;
    // "sudo" must match the combo's item text exactly, or setCurrentText selects nothing new.
    const int result = runPrompt(queue, PrivilegedTestEnv::testPassword(), QStringLiteral("sudo"),
                                 &messages, &authorizedCount);

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(authorizedCount, 1);
    // An empty list means no box at all appeared on success.
    QCOMPARE(messages, QStringList());
    QCOMPARE(PrivilegedTestEnv::ppdDefault(queue, QStringLiteral("Option17")),
             QStringLiteral("True"));
    QCOMPARE(PrivilegedTestEnv::ppdDefault(queue, QStringLiteral("Option8")),
             QStringLiteral("Four"));
    QVERIFY(!canaryExists());
}

void tst_passwordprompt::refusedAttemptChangesNothing_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("method");

    // The right password is reused below: once with a second line appended, and once given to su.
    const QString right = PrivilegedTestEnv::testPassword();
    QTest::newRow("wrong password") << kQueue << QStringLiteral("wrong") << QStringLiteral("sudo");
    QTest::newRow("command substitution")
        << kQueue << QStringLiteral("$(touch solcanary)") << QStringLiteral("sudo");
    QTest::newRow("quotes, back quotes, backslash")
        << kShellQueue << QStringLiteral("\"; touch solcanary; `touch solcanary` '\\")
        << QStringLiteral("sudo");
    // This row must be refused, so the text after the newline must not let the first line pass as
    // the password alone.
    QTest::newRow("right password plus a second line")
        << kQueue << right + QStringLiteral("\ntouch solcanary") << QStringLiteral("sudo");
    QTest::newRow("empty password") << kQueue << QString() << QStringLiteral("sudo");
    // The test user's password is not root's.
    QTest::newRow("su with the user's password") << kShellQueue << right << QStringLiteral("su");
}

void tst_passwordprompt::refusedAttemptChangesNothing()
{
    if (!m_sudoMissing.isEmpty())
        QSKIP(qPrintable(m_sudoMissing));
    QFETCH(QString, queue);
    QFETCH(QString, password);
    QFETCH(QString, method);

    QStringList messages;
    int authorizedCount = 0;
    const int result = runPrompt(queue, password, method, &messages, &authorizedCount);

    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(authorizedCount, 0);
    // Exactly one box is expected, with this exact title and text.
    QCOMPARE(messages, QStringList{QStringLiteral("Error|Could not authorize.")});
    QCOMPARE(PrivilegedTestEnv::ppdDefault(queue, QStringLiteral("Option17")),
             QStringLiteral("False"));
    QCOMPARE(PrivilegedTestEnv::ppdDefault(queue, QStringLiteral("Option8")),
             QStringLiteral("One"));
    QVERIFY(!canaryExists());
}

void tst_passwordprompt::everyAttemptAsksAgain()
{
    if (!m_sudoMissing.isEmpty())
        QSKIP(qPrintable(m_sudoMissing));

    const QString right = PrivilegedTestEnv::testPassword();
    // runPpdWriter is called directly without the dialog. It returns 0 on success and takes the
    // settings as a list.
    QCOMPARE(PasswordPrompt::runPpdWriter(right, PasswordPrompt::Method::Sudo, kQueue,
                                          {QStringLiteral("Option8=Two")}),
             0);
    // A moment later a wrong password is refused: nothing was cached.
    QVERIFY(PasswordPrompt::runPpdWriter(QStringLiteral("wrong"), PasswordPrompt::Method::Sudo,
                                         kQueue, {QStringLiteral("Option8=Four")}) != 0);
    // Option8 is still Two, which shows the second run changed nothing.
    QCOMPARE(PrivilegedTestEnv::ppdDefault(kQueue, QStringLiteral("Option8")),
             QStringLiteral("Two"));
}

// QTEST_MAIN creates a QApplication because the prompt and the message boxes are widgets.
QTEST_MAIN(tst_passwordprompt)
#include "tst_passwordprompt.moc"
