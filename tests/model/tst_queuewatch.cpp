/*
 * Drives a QueueWatch against a private scheduler that initTestCase must find, changes queues
 * through SchedulerEnvironment and polls the watch until its snapshot reflects each change. Both
 * delivery methods run the same add, pause, resume and remove sequence on a queue named after the
 * data row, so rows never share a queue. Every queuesChanged emission is recorded, so the test can
 * check that each snapshot differs from the one before.
 */
#include "model/PrintQueues.h"
#include "model/QueueWatch.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QtTest>

#include <cups/cups.h>

#include <memory>

// SOL_TEST_NEEDS_SCHEDULER: the watch follows the private scheduler's queues
// as they are added, paused, resumed and removed, with events or by polling.
class tst_queuewatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void followsTheScheduler_data();
    void followsTheScheduler();
    void quietSchedulerIsNotAskedForTheList();

private:
    // Waits until the watch's picture satisfies `condition`.
    template <typename Condition>
    static bool waitFor(QueueWatch& watch, Condition condition, int milliseconds = 8000);
    static int stateOf(const QueueWatch& watch, const QString& name);
    static int listRequestsLogged();
};

void tst_queuewatch::initTestCase()
{
    QVERIFY2(SchedulerEnvironment::apply(), "no private scheduler: run this test through ctest");
}

template <typename Condition>
bool tst_queuewatch::waitFor(QueueWatch& watch, Condition condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    // The condition is evaluated only once the watch has a first snapshot. qWait keeps the event
    // loop running, so the watch can take in events or fire its timers while the test waits.
    while (!(watch.hasSnapshot() && condition())) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

int tst_queuewatch::stateOf(const QueueWatch& watch, const QString& name)
{
    for (const PrintQueues::QueueInfo& queue : watch.queues()) {
        if (queue.name == name)
            return queue.state;
    }
    // A queue missing from the snapshot gives -1, which no IPP printer state uses.
    return -1;
}

// CUPS-Get-Printers requests in the scheduler's access log so far.
int tst_queuewatch::listRequestsLogged()
{
    QFile log(SchedulerEnvironment::schedulerDir() + QStringLiteral("/log/access_log"));
    if (!log.open(QIODevice::ReadOnly))
        return -1;
    return log.readAll().count("CUPS-Get-Printers");
}

void tst_queuewatch::followsTheScheduler_data()
{
    QTest::addColumn<QueueWatch::Method>("method");
    QTest::addRow("events") << QueueWatch::Method::Events;
    QTest::addRow("polling") << QueueWatch::Method::Polling;
}

void tst_queuewatch::followsTheScheduler()
{
    QFETCH(QueueWatch::Method, method);
    const QString queue = QStringLiteral("Watched_") + QString::fromLatin1(QTest::currentDataTag());
    // Removing first clears a queue left by an interrupted earlier run; the result is not checked,
    // since the queue may not exist.
    SchedulerEnvironment::removeQueue(queue);

    QueueWatch watch;
    QList<QList<PrintQueues::QueueInfo>> pictures;
    connect(&watch, &QueueWatch::queuesChanged, this,
            [&pictures, &watch] { pictures.append(watch.queues()); });
    watch.start(200, method);
    // The condition always holds, so this waits only for the first snapshot.
    QVERIFY(waitFor(watch, [] { return true; }));
    QCOMPARE(watch.method(), method);
    // The first snapshot must list exactly the queues that a direct query returns.
    QCOMPARE(watch.queueNames(), PrintQueues::allQueueNames());

    QVERIFY(SchedulerEnvironment::addQueue(
        queue, TestPaths::testData(QStringLiteral("ppd/solvane-velora-c6020.ppd"))));
    QVERIFY(waitFor(watch, [&] { return stateOf(watch, queue) == IPP_PSTATE_IDLE; }));

    QVERIFY(SchedulerEnvironment::queueOperation(queue, IPP_OP_PAUSE_PRINTER));
    QVERIFY(waitFor(watch, [&] { return stateOf(watch, queue) == IPP_PSTATE_STOPPED; }));
    QVERIFY(SchedulerEnvironment::queueOperation(queue, IPP_OP_RESUME_PRINTER));
    QVERIFY(waitFor(watch, [&] { return stateOf(watch, queue) == IPP_PSTATE_IDLE; }));

    QVERIFY(SchedulerEnvironment::removeQueue(queue));
    QVERIFY(waitFor(watch, [&] { return !watch.queueNames().contains(queue); }));
    QCOMPARE(watch.queueNames(), PrintQueues::allQueueNames());

    // A signal comes with a change only.
    QVERIFY(pictures.size() >= 5);
    // Each recorded snapshot is compared with the one before it, and the index in the message
    // points at a repeated one.
    for (int i = 1; i < pictures.size(); ++i)
        QVERIFY2(pictures.at(i) != pictures.at(i - 1), qPrintable(QString::number(i)));
}

void tst_queuewatch::quietSchedulerIsNotAskedForTheList()
{
    QueueWatch watch;
    // Started without a method, the watch is expected to choose events against this scheduler.
    watch.start(100);
    QVERIFY(waitFor(watch, [] { return true; }));
    QCOMPARE(watch.method(), QueueWatch::Method::Events);
    const int before = listRequestsLogged();
    // The first snapshot must have cost at least one logged list request; an unreadable log fails
    // here as -1.
    QVERIFY(before > 0);
    // Ten looks at the events, none at the list while nothing happens.
    QTest::qWait(1000);
    QCOMPARE(listRequestsLogged(), before);
}

QTEST_GUILESS_MAIN(tst_queuewatch)
#include "tst_queuewatch.moc"
