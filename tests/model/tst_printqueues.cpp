#include "model/PrintQueues.h"
#include "model/QueuePpd.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// SOL_TEST_NEEDS_SCHEDULER: runs against the private scheduler with the
// sample queues (tools/private-cups samples).
class tst_printqueues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void makerQueuesAreListedOnce();
    void knownQueueNamesAreAllDestinations();
    void canaryNameRunsNothing();
    void statusPassesTheNameUnchanged_data();
    void statusPassesTheNameUnchanged();
    void statusOfTheRealScheduler_data();
    void statusOfTheRealScheduler();
    void statusWithoutLpstat();
    void statusJoinsOutputLines();
    void statusesOfManyQueuesKeepTheirOrder();
    void classify_data();
    void classify();
    void deviceUri();
    void fetchedCopyIsDeleted();
    void fetchOfMissingQueue();
    void lpoptionsArgumentsFollowThePpd();
    void defaultsAreStored();
    void defaultsOfTheCanary();
    void defaultsOfMissingQueue();
    void defaultsReportFailure();
    void defaultsTimeOut();
    void noTemporaryCopyLeft();

private:
    QString fakeCommand(const QString& name, const QString& script);
    QString lpoptionsFile() const;

    QTemporaryDir m_tmp;  // TMPDIR of libcups: must stay empty
    QTemporaryDir m_work; // the tests' own files
    QByteArray m_path;
};

static const QString canary = QStringLiteral("q$(touch${IFS}solcanary)");

void tst_printqueues::initTestCase()
{
    QVERIFY2(SchedulerEnvironment::apply(), "no private scheduler: run this test through ctest");
    QVERIFY(m_tmp.isValid() && m_work.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    m_path = qgetenv("PATH");
    QDir::setCurrent(m_work.path());
}

void tst_printqueues::cleanup()
{
    qputenv("PATH", m_path);
    PrintQueues::setCommandTimeout(30000);
}

QString tst_printqueues::fakeCommand(const QString& name, const QString& script)
{
    const QString dir = m_work.path() + QStringLiteral("/bin-") + name;
    QDir().mkpath(dir);
    QFile file(dir + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write("#!/bin/sh\n" + script.toUtf8() + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(dir) + ':' + m_path);
    return dir;
}

QString tst_printqueues::lpoptionsFile() const
{
    return SchedulerEnvironment::home() + QStringLiteral("/.cups/lpoptions");
}

void tst_printqueues::makerQueuesAreListedOnce()
{
    const QStringList queues = PrintQueues::listMakerQueues();
    QStringList sorted = queues;
    sorted.sort();
    QStringList expected{QStringLiteral("Brio_C3"), QStringLiteral("Velora_C6020"),
                         QStringLiteral("Velora_M2010"), canary};
    expected.sort();
    // The near misses (Manufacturer "Solvane Inc.", no "MFG:Solv", no maker
    // filter), the other maker and the non-maker test queues are not listed;
    // Velora_C6020 has two maker filter lines and is listed once.
    QCOMPARE(sorted, expected);
}

void tst_printqueues::knownQueueNamesAreAllDestinations()
{
    PrintQueues::listMakerQueues();
    const QSet<QString> all = PrintQueues::allQueueNames();
    QCOMPARE(PrintQueues::knownQueueNames(), all);
    QVERIFY(all.contains(QStringLiteral("Quillon_P400")));
    QVERIFY(all.contains(canary));
}

void tst_printqueues::canaryNameRunsNothing()
{
    QVERIFY(PrintQueues::listMakerQueues().contains(canary));
    QCOMPARE(PrintQueues::queueStatus(canary), QStringLiteral("Idle"));
    QVERIFY(PrintQueues::queueDeviceUri(canary).endsWith(QLatin1String("/dev/null")));
    for (const QString& dir :
         {m_work.path(), SchedulerEnvironment::home(), QDir::homePath(), TestPaths::binaryDir()})
        QVERIFY2(!QFile::exists(dir + QStringLiteral("/solcanary")), qPrintable(dir));
}

void tst_printqueues::statusPassesTheNameUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("command substitution") << canary;
    QTest::newRow("backticks") << QStringLiteral("q`touch solcanary`");
    QTest::newRow("double quote") << QStringLiteral("q\"; touch solcanary; \"");
    QTest::newRow("semicolon and blank") << QStringLiteral("a; touch solcanary");
    QTest::newRow("leading dash") << QStringLiteral("-E");
}

void tst_printqueues::statusPassesTheNameUnchanged()
{
    QFETCH(QString, name);
    const QString argsFile = m_work.path() + QStringLiteral("/lpstat-args");
    QFile::remove(argsFile);
    fakeCommand(
        QStringLiteral("lpstat"),
        QStringLiteral("printf '%s\\n' \"$@\" > '%1'\necho \"printer $2 is idle.\"").arg(argsFile));
    QCOMPARE(PrintQueues::queueStatus(name), QStringLiteral("Idle"));
    QFile args(argsFile);
    QVERIFY(args.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(args.readAll()), QStringLiteral("-p\n") + name + QLatin1Char('\n'));
    QVERIFY(!QFile::exists(m_work.path() + QStringLiteral("/solcanary")));
}

void tst_printqueues::statusOfTheRealScheduler_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("expected");
    QTest::newRow("idle") << "Velora_C6020"
                          << "Idle";
    // lpstat reports an unknown queue on its error stream only.
    QTest::newRow("missing queue") << "No_Such_Queue"
                                   << "";
}

void tst_printqueues::statusOfTheRealScheduler()
{
    QFETCH(QString, queue);
    QFETCH(QString, expected);
    QCOMPARE(PrintQueues::queueStatus(queue), expected);
}

void tst_printqueues::statusWithoutLpstat()
{
    const QString empty = m_work.path() + QStringLiteral("/empty-bin");
    QDir().mkpath(empty);
    qputenv("PATH", QFile::encodeName(empty));
    QCOMPARE(PrintQueues::queueStatus(QStringLiteral("Velora_C6020")),
             QStringLiteral("Error: Printer does not exist or lpstat failed."));
}

void tst_printqueues::statusJoinsOutputLines()
{
    fakeCommand(QStringLiteral("lpstat"),
                QStringLiteral("echo 'printer X disabled since today -'\necho '\treason unknown'"));
    QCOMPARE(PrintQueues::queueStatus(QStringLiteral("X")),
             QStringLiteral("printer X disabled since today -\treason unknown"));
}

void tst_printqueues::statusesOfManyQueuesKeepTheirOrder()
{
    // More queues than run side by side: every answer lands in its own row.
    fakeCommand(QStringLiteral("lpstat"), QStringLiteral("printf 'state of %s' \"$2\""));
    QStringList names;
    QStringList expected;
    for (int i = 0; i < 19; ++i) {
        names << QStringLiteral("Queue_%1").arg(i);
        expected << QStringLiteral("state of Queue_%1").arg(i);
    }
    names << QStringLiteral("q$(touch${IFS}x)`y`");
    expected << QStringLiteral("state of q$(touch${IFS}x)`y`");
    QCOMPARE(PrintQueues::queueStatuses(names), expected);
    QVERIFY(PrintQueues::queueStatuses({}).isEmpty());
}

void tst_printqueues::classify_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("expected");
    QTest::newRow("idle") << "printer Office is idle.  enabled since Mon"
                          << "Idle";
    QTest::newRow("printing") << "printer Office now printing Office-12.  enabled since Mon"
                              << "Printing";
    QTest::newRow("disabled is returned as is") << "printer Office disabled since Mon -"
                                                << "printer Office disabled since Mon -";
    QTest::newRow("French paused")
        << QString::fromUtf8("l'imprimante Office est désactivée") << "Paused";
    QTest::newRow("German idle") << "Drucker Office ist im Leerlauf."
                                 << "Idle";
    QTest::newRow("Italian printing") << "la stampante Office sta stampando Office-3."
                                      << "Printing";
    QTest::newRow("printing word needs its blank") << "Drucker Office druckt"
                                                   << "Drucker Office druckt";
    QTest::newRow("idle wins over printing") << "idle printing"
                                             << "Idle";
    QTest::newRow("case matters") << "IDLE"
                                  << "IDLE";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_printqueues::classify()
{
    QFETCH(QString, output);
    QFETCH(QString, expected);
    QCOMPARE(PrintQueues::classifyStatus(output), expected);
}

void tst_printqueues::deviceUri()
{
    QCOMPARE(PrintQueues::queueDeviceUri(QStringLiteral("Velora_C6020")),
             QStringLiteral("file:/dev/null"));
    QCOMPARE(PrintQueues::queueDeviceUri(QStringLiteral("No_Such_Queue")), QString());
}

void tst_printqueues::fetchedCopyIsDeleted()
{
    QString path;
    {
        const QueuePpd ppd(QStringLiteral("Velora_C6020"));
        QVERIFY(ppd.isOpen());
        path = ppd.path();
        QVERIFY(QFileInfo::exists(path) || QFileInfo(path).isSymLink());
        QCOMPARE(QByteArray(ppd.ppd()->modelname), QByteArray("Solvane Velora C6020 MFP"));
    }
    QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
}

void tst_printqueues::fetchOfMissingQueue()
{
    QCOMPARE(PrintQueues::fetchQueuePpd(QStringLiteral("No_Such_Queue")), QString());
    const QueuePpd ppd(QStringLiteral("No_Such_Queue"));
    QVERIFY(!ppd.isOpen());
}

void tst_printqueues::lpoptionsArgumentsFollowThePpd()
{
    const QueuePpd ppd(QStringLiteral("Velora_C6020"));
    QVERIFY(ppd.isOpen());
    const QHash<QString, QString> values{{"Duplex", "DuplexTumble"}, {"PageSize", "A5"},
                                         {"cStpl", "True"},          {"MediaType", ""},
                                         {"Option24", "False"},      {"NotAnOption", "x"}};
    // Installable options come first in this PPD, then General.
    QCOMPARE(PrintQueues::lpoptionsArguments(ppd.ppd(), canary, values),
             (QStringList{"-p", canary, "-o", "Option24=False", "-o", "PageSize=A5", "-o",
                          "Duplex=DuplexTumble"}));
}

void tst_printqueues::defaultsAreStored()
{
    QFile::remove(lpoptionsFile());
    QVERIFY(PrintQueues::setQueueDefaults(QStringLiteral("Velora_C6020"),
                                          {{"PageSize", "A5"}, {"cStpl", "True"}, {"Duplex", ""}}));
    QFile file(lpoptionsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    QVERIFY2(content.contains(QLatin1String("Dest Velora_C6020 ")), qPrintable(content));
    QVERIFY(content.contains(QLatin1String("PageSize=A5")));
    QVERIFY(!content.contains(QLatin1String("cStpl")));
    QVERIFY(!content.contains(QLatin1String("Duplex")));
}

void tst_printqueues::defaultsOfTheCanary()
{
    QVERIFY(PrintQueues::setQueueDefaults(canary, {{"PageSize", "A5"}}));
    QFile file(lpoptionsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(file.readAll()).contains(canary));
    QVERIFY(!QFile::exists(m_work.path() + QStringLiteral("/solcanary")));
}

void tst_printqueues::defaultsOfMissingQueue()
{
    QVERIFY(!PrintQueues::setQueueDefaults(QStringLiteral("No_Such_Queue"), {{"PageSize", "A4"}}));
}

void tst_printqueues::defaultsReportFailure()
{
    fakeCommand(QStringLiteral("lpoptions"),
                QStringLiteral("echo 'lpoptions: Unknown printer' >&2\nexit 1"));
    QVERIFY(!PrintQueues::setQueueDefaults(QStringLiteral("Velora_C6020"), {{"PageSize", "A4"}}));
}

void tst_printqueues::defaultsTimeOut()
{
    const QString pidFile = m_work.path() + QStringLiteral("/lpoptions-pid");
    fakeCommand(QStringLiteral("lpoptions"),
                QStringLiteral("echo $$ > '%1'\nexec sleep 30").arg(pidFile));
    PrintQueues::setCommandTimeout(300);
    QVERIFY(!PrintQueues::setQueueDefaults(QStringLiteral("Velora_C6020"), {{"PageSize", "A4"}}));
    // The stuck command was ended, and the PPD copy removed (noTemporaryCopyLeft).
    QFile pid(pidFile);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    QVERIFY(!QFile::exists(QStringLiteral("/proc/") + QString::fromUtf8(pid.readAll().trimmed())));
}

void tst_printqueues::noTemporaryCopyLeft()
{
    // Every fetch above, failed or not, cleaned up after itself.
    QCOMPARE(QDir(m_tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList());
}

QTEST_GUILESS_MAIN(tst_printqueues)
#include "tst_printqueues.moc"
