// The root tool run directly as the test user: it refuses every argument
// that is not an existing queue followed by installable option settings,
// before anything changes, and it sets valid ones as PPD defaults. Runs with
// the private scheduler: SOL_TEST_NEEDS_SCHEDULER
#include "tests/support/PrivilegedTestEnv.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kQueue = QStringLiteral("SolPriv_Tool");
// Shell syntax that lpadmin and the scheduler accept in a queue name.
const QString kShellQueue = QStringLiteral("SolPriv_$(touch${IFS}solcanary)`touch${IFS}solcanary`");

// status stays -1 when the tool does not start, runs past the limit or crashes. Checks for > 0 and
// == 0 both fail on -1, so such a run never passes as a refusal or a success.
struct ToolRun
{
    int status = -1;
    QByteArray errors;
};

} // namespace

class tst_ppdtool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void refusesBadArguments_data();
    void refusesBadArguments();
    void setsInstallableDefaults_data();
    void setsInstallableDefaults();
    void queueAloneChangesNothing();
    void refusalsAreSafeOnATerminal_data();
    void refusalsAreSafeOnATerminal();

private:
    ToolRun runTool(const QStringList& arguments);
    bool canaryExists() const;

    QTemporaryDir m_work;
    // This is set only once the scheduler is usable, so cleanup never removes queues that were not
    // added. A skip in initTestCase skips the whole class.
    bool m_ready = false;
};

void tst_ppdtool::initTestCase()
{
    // No sudo check is made here, since the tool runs directly as the test user.
    const QString missing = PrivilegedTestEnv::useScheduler();
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    m_ready = true;
    QVERIFY(m_work.isValid());
    const QString ppd = TestPaths::testData(QStringLiteral("privileged/installable.ppd"));
    QVERIFY(SchedulerEnvironment::addQueue(kQueue, ppd));
    QVERIFY(SchedulerEnvironment::addQueue(kShellQueue, ppd));
}

void tst_ppdtool::cleanupTestCase()
{
    if (!m_ready)
        return;
    SchedulerEnvironment::removeQueue(kQueue);
    SchedulerEnvironment::removeQueue(kShellQueue);
}

void tst_ppdtool::init()
{
    // Every case starts from the fixture's defaults.
    const QString ppd = TestPaths::testData(QStringLiteral("privileged/installable.ppd"));
    // Re-adding from the fixture restores Option17 False, Option8 One and PageSize A4, the values
    // each refusal check compares against.
    QVERIFY(SchedulerEnvironment::addQueue(kQueue, ppd));
    QVERIFY(SchedulerEnvironment::addQueue(kShellQueue, ppd));
}

ToolRun tst_ppdtool::runTool(const QStringList& arguments)
{
    QProcess process;
    // Anything a shell ran would create its canary in this folder.
    process.setWorkingDirectory(m_work.path());
    // With standard input at the null device, a read by the tool ends at once instead of waiting
    // for a terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    // The arguments are passed as a list and never go through a shell, so a canary could only come
    // from the tool itself.
    process.start(PrivilegedTestEnv::buildTool(), arguments);
    ToolRun run;
    // The limit is 60000 ms. A timeout, a failed start or a crash keeps status at -1.
    if (process.waitForStarted() && process.waitForFinished(60000) &&
        process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    // Standard error is read in every case, so QVERIFY2 can show what the tool printed.
    run.errors = process.readAllStandardError();
    return run;
}

bool tst_ppdtool::canaryExists() const
{
    return QFileInfo::exists(m_work.filePath(QStringLiteral("solcanary")));
}

void tst_ppdtool::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");

    // Each row must be refused before anything changes, so afterwards all three defaults still
    // match the fixture.
    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("unknown queue")
        << QStringList{QStringLiteral("SolPriv_NoSuchQueue"), QStringLiteral("Option17=True")};
    QTest::newRow("queue with an instance")
        << QStringList{kQueue + QStringLiteral("/copy"), QStringLiteral("Option17=True")};
    QTest::newRow("option as queue") << QStringList{QStringLiteral("-x"), kQueue};
    QTest::newRow("not installable") << QStringList{kQueue, QStringLiteral("PageSize=Letter")};
    QTest::newRow("unknown keyword") << QStringList{kQueue, QStringLiteral("Option99=True")};
    QTest::newRow("unknown choice") << QStringList{kQueue, QStringLiteral("Option17=Maybe")};
    QTest::newRow("no equals sign") << QStringList{kQueue, QStringLiteral("Option17")};
    QTest::newRow("empty choice") << QStringList{kQueue, QStringLiteral("Option17=")};
    // Each setting would be valid alone; naming the keyword twice is what must be refused.
    QTest::newRow("keyword twice")
        << QStringList{kQueue, QStringLiteral("Option17=True"), QStringLiteral("Option17=False")};
    // The first two words are valid, yet Option17 and Option8 must keep their defaults. The whole
    // list is therefore judged before any of it is applied.
    QTest::newRow("one bad word among good ones")
        << QStringList{kQueue, QStringLiteral("Option17=True"), QStringLiteral("Option8=Two"),
                       QStringLiteral("PageSize=Letter")};
    QTest::newRow("shell syntax in the choice")
        << QStringList{kQueue, QStringLiteral("Option17=$(touch solcanary)")};
    QTest::newRow("back quotes in the keyword")
        << QStringList{kQueue, QStringLiteral("`touch${IFS}solcanary`=True")};
    QTest::newRow("shell syntax as queue")
        << QStringList{QStringLiteral("x;touch solcanary"), QStringLiteral("Option17=True")};
    QTest::newRow("quotes and backslash in the queue") << QStringList{
        QStringLiteral("'\"\\$(touch${IFS}solcanary)"), QStringLiteral("Option17=True")};
}

void tst_ppdtool::refusesBadArguments()
{
    QFETCH(QStringList, arguments);

    const ToolRun run = runTool(arguments);

    // > 0 excludes both success and the -1 marker for a run that did not finish.
    QVERIFY2(run.status > 0, run.errors.constData());
    // The refusal must say something on standard error.
    QVERIFY(!run.errors.trimmed().isEmpty());
    QCOMPARE(PrivilegedTestEnv::ppdDefault(kQueue, QStringLiteral("Option17")),
             QStringLiteral("False"));
    QCOMPARE(PrivilegedTestEnv::ppdDefault(kQueue, QStringLiteral("Option8")),
             QStringLiteral("One"));
    // Only kQueue is checked, even for rows that name another queue.
    QCOMPARE(PrivilegedTestEnv::ppdDefault(kQueue, QStringLiteral("PageSize")),
             QStringLiteral("A4"));
    QVERIFY(!canaryExists());
}

void tst_ppdtool::setsInstallableDefaults_data()
{
    QTest::addColumn<QString>("queue");
    QTest::newRow("plain name") << kQueue;
    QTest::newRow("name with shell syntax") << kShellQueue;
}

void tst_ppdtool::setsInstallableDefaults()
{
    QFETCH(QString, queue);

    const ToolRun run =
        runTool({queue, QStringLiteral("Option17=True"), QStringLiteral("Option8=Four")});

    QVERIFY2(run.status == 0, run.errors.constData());
    QCOMPARE(PrivilegedTestEnv::ppdDefault(queue, QStringLiteral("Option17")),
             QStringLiteral("True"));
    QCOMPARE(PrivilegedTestEnv::ppdDefault(queue, QStringLiteral("Option8")),
             QStringLiteral("Four"));
    // PageSize stays A4, so only the named options change.
    QCOMPARE(PrivilegedTestEnv::ppdDefault(queue, QStringLiteral("PageSize")),
             QStringLiteral("A4"));
    QVERIFY(!canaryExists());
}

void tst_ppdtool::queueAloneChangesNothing()
{
    const ToolRun run = runTool({kQueue});

    // A queue with no settings is accepted, and Option17 keeps False.
    QVERIFY2(run.status == 0, run.errors.constData());
    QCOMPARE(PrivilegedTestEnv::ppdDefault(kQueue, QStringLiteral("Option17")),
             QStringLiteral("False"));
}

void tst_ppdtool::refusalsAreSafeOnATerminal_data()
{
    QTest::addColumn<QStringList>("arguments");
    // In the shown form, each control byte appears as \xNN text and a backslash as \x5c. For
    // example, "a", 0x7f, "\", "b" becomes a\x7f\x5cb.
    QTest::addColumn<QByteArray>("shown"); // how the refused text appears

    QTest::newRow("title sequence in the choice")
        << QStringList{kQueue, QString::fromUtf8("Option17=\x1b]0;owned\x07")}
        << QByteArray("Option17=\\x1b]0;owned\\x07");
    QTest::newRow("colour sequence in the keyword")
        << QStringList{kQueue, QString::fromUtf8("\x1b[31mOption17=True")}
        << QByteArray("\\x1b[31mOption17=True");
    // The literal is split because a C++ hex escape takes every following hex digit, and "2" would
    // join \x9b. Each of the two UTF-8 bytes is expected as its own \xNN.
    QTest::newRow("C1 sequence in an unknown queue")
        << QStringList{QString::fromUtf8("SolPriv_\xc2\x9b"
                                         "2J"),
                       QStringLiteral("Option17=True")}
        << QByteArray("SolPriv_\\xc2\\x9b"
                      "2J");
    QTest::newRow("delete and backslash in the choice")
        << QStringList{kQueue, QString::fromUtf8("Option17=a\x7f\\b")}
        << QByteArray("Option17=a\\x7f\\x5cb");
}

// Refused words are echoed in the message, but no control character of
// theirs reaches the terminal raw.
void tst_ppdtool::refusalsAreSafeOnATerminal()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, shown);

    const ToolRun run = runTool(arguments);

    QVERIFY2(run.status > 0, run.errors.constData());
    QVERIFY2(run.errors.contains(shown), run.errors.constData());
    // Every byte of the message must be a newline or at least 0x20, and must not be 0x7f, 0x9b or
    // 0xc2. The escaped text \x1b consists of four printable bytes and passes, while a raw 0x1b
    // would fail.
    for (const char c : run.errors) {
        const auto byte = static_cast<unsigned char>(c);
        QVERIFY2(byte == '\n' || (byte >= 0x20 && byte != 0x7f && byte != 0x9b && byte != 0xc2),
                 qPrintable(QStringLiteral("raw byte 0x%1 in the message").arg(byte, 2, 16)));
    }
}

// Nothing here needs widgets, because the tool runs as a child process.
QTEST_GUILESS_MAIN(tst_ppdtool)
#include "tst_ppdtool.moc"
