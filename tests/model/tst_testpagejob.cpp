#include "model/TestPageJob.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QLocalServer>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cups/cups.h>

// SOL_TEST_NEEDS_SCHEDULER: sending a document as a job of its own and
// following its state, against the private scheduler, with a queue whose
// file device keeps what it received.
class tst_testpagejob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void jobCarriesExactlyTheOptions_data();
    void jobCarriesExactlyTheOptions();
    void refusedSends_data();
    void refusedSends();
    void aLaterSendReplacesTheEarlier();
    void goneBeforeTheAnswer();

private:
    // Waits for the job's answer to the latest send, at most three request
    // deadlines; false when none came.
    static bool waitForResult(QSignalSpy& spy, TestPageJob::Result* result);
    QByteArray output() const;

    QTemporaryDir m_dir;
    QString m_output;
};

namespace {

const QString kQueue = QStringLiteral("TestPage_Direct");
// The options of the fixture PPD (tests/data/ppd/testpage/pdf-direct.ppd).
const QStringList kPpdKeywords = {QStringLiteral("PageSize"), QStringLiteral("PageRegion"),
                                  QStringLiteral("Duplex"), QStringLiteral("ColorModel"),
                                  QStringLiteral("Coll")};

// Not a PDF a printer could print, but the file device keeps it byte for byte.
QByteArray document(const QByteArray& marker)
{
    return QByteArray("%PDF-1.4\n% ") + marker + "\n%%EOF\n";
}

} // namespace

void tst_testpagejob::initTestCase()
{
    QVERIFY(SchedulerEnvironment::apply());
    QVERIFY(m_dir.isValid());
    m_output = m_dir.filePath(QStringLiteral("device-output"));
    QVERIFY(SchedulerEnvironment::addFileQueue(
        kQueue, TestPaths::testData(QStringLiteral("ppd/testpage/pdf-direct.ppd")), m_output));
    TestPageJob::setPollInterval(100);
}

void tst_testpagejob::init()
{
    QFile::remove(m_output);
    QVERIFY(SchedulerEnvironment::queueOperation(kQueue, IPP_OP_RESUME_PRINTER));
    QVERIFY(SchedulerEnvironment::queueOperation(kQueue, IPP_OP_CUPS_ACCEPT_JOBS));
}

void tst_testpagejob::cleanup()
{
    SchedulerEnvironment::cancelJobs(kQueue);
}

void tst_testpagejob::cleanupTestCase()
{
    SchedulerEnvironment::removeQueue(kQueue);
}

bool tst_testpagejob::waitForResult(QSignalSpy& spy, TestPageJob::Result* result)
{
    if (spy.isEmpty() && !spy.wait(3 * TestPageJob::requestDeadline))
        return false;
    *result = spy.takeFirst().at(0).value<TestPageJob::Result>();
    return true;
}

QByteArray tst_testpagejob::output() const
{
    QFile file(m_output);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_testpagejob::jobCarriesExactlyTheOptions_data()
{
    QTest::addColumn<TestPageJob::Options>("options");

    QTest::newRow("the PPD's defaults") << TestPageJob::Options{{"ColorModel", "CMYK"},
                                                                {"Coll", "True"},
                                                                {"Duplex", "None"},
                                                                {"PageRegion", "Letter"},
                                                                {"PageSize", "Letter"}};
    QTest::newRow("every option changed") << TestPageJob::Options{{"ColorModel", "Gray"},
                                                                  {"Coll", "False"},
                                                                  {"Duplex", "DuplexTumble"},
                                                                  {"PageRegion", "EnvDL"},
                                                                  {"PageSize", "EnvDL"}};
    QTest::newRow("one option") << TestPageJob::Options{{"Duplex", "DuplexNoTumble"}};
    QTest::newRow("none") << TestPageJob::Options{};
}

void tst_testpagejob::jobCarriesExactlyTheOptions()
{
    QFETCH(TestPageJob::Options, options);
    // A paused queue keeps the job, so its attributes can be read.
    QVERIFY(SchedulerEnvironment::queueOperation(kQueue, IPP_OP_PAUSE_PRINTER));

    TestPageJob job;
    QSignalSpy finished(&job, &TestPageJob::finished);
    QSignalSpy progressed(&job, &TestPageJob::progressed);
    const QByteArray pdf = document(QTest::currentDataTag());
    const int request = job.send(kQueue, QStringLiteral("Test page"), options, pdf);
    TestPageJob::Result result;
    QVERIFY(waitForResult(finished, &result));
    QCOMPARE(result.request, request);
    QCOMPARE(result.outcome, TestPageJob::Outcome::Sent);
    QVERIFY(result.jobId > 0);
    QVERIFY(result.queuePaused);

    // The job waits, and says why.
    QTRY_VERIFY_WITH_TIMEOUT(!progressed.isEmpty(), 10000);
    const auto waiting = progressed.first().at(0).value<TestPageJob::Progress>();
    QCOMPARE(waiting.jobId, result.jobId);
    QCOMPARE(waiting.state, TestPageJob::State::Pending);
    QVERIFY(waiting.queuePaused);

    const QHash<QString, QString> attributes = SchedulerEnvironment::jobAttributes(result.jobId);
    QCOMPARE(attributes.value(QStringLiteral("job-name")), QStringLiteral("Test page"));
    QCOMPARE(attributes.value(QStringLiteral("document-format")),
             QStringLiteral("application/pdf"));
    // Every option of the PPD is on the job exactly when it was sent, with
    // its choice (a True/False choice travels as an IPP boolean).
    QHash<QString, QString> sent;
    for (const auto& option : options)
        sent.insert(option.first, option.second);
    for (const QString& keyword : kPpdKeywords) {
        QCOMPARE(attributes.contains(keyword), sent.contains(keyword));
        if (sent.contains(keyword))
            QCOMPARE(attributes.value(keyword).toLower(), sent.value(keyword).toLower());
    }

    // Once the queue goes on, the document reaches the device unchanged and
    // the job ends.
    QVERIFY(SchedulerEnvironment::queueOperation(kQueue, IPP_OP_RESUME_PRINTER));
    QTRY_VERIFY_WITH_TIMEOUT(!progressed.isEmpty() &&
                                 (progressed.last().at(0).value<TestPageJob::Progress>().state ==
                                      TestPageJob::State::Completed ||
                                  progressed.last().at(0).value<TestPageJob::Progress>().state ==
                                      TestPageJob::State::Gone),
                             30000);
    QTRY_COMPARE_WITH_TIMEOUT(output(), pdf, 10000);
}

void tst_testpagejob::refusedSends_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<int>("operation");
    // "": the test scheduler; "none": no scheduler at the address;
    // "silent": one that takes the connection and never answers.
    QTest::addColumn<QString>("server");
    QTest::addColumn<TestPageJob::Outcome>("outcome");

    QTest::newRow("rejecting queue")
        << kQueue << int(IPP_OP_CUPS_REJECT_JOBS) << "" << TestPageJob::Outcome::NotAccepting;
    QTest::newRow("no such queue")
        << QStringLiteral("TestPage_Nowhere") << 0 << "" << TestPageJob::Outcome::NoSuchQueue;
    QTest::newRow("no scheduler") << kQueue << 0 << "none" << TestPageJob::Outcome::NoAnswer;
    QTest::newRow("scheduler never answers")
        << kQueue << 0 << "silent" << TestPageJob::Outcome::NoAnswer;
}

void tst_testpagejob::refusedSends()
{
    QFETCH(QString, queue);
    QFETCH(int, operation);
    QFETCH(QString, server);
    QFETCH(TestPageJob::Outcome, outcome);
    if (operation)
        QVERIFY(SchedulerEnvironment::queueOperation(queue, operation));
    const QByteArray scheduler = qgetenv("CUPS_SERVER");
    // The sending thread is new: it reads the scheduler's address afresh.
    QLocalServer silent;
    if (server == QLatin1String("silent")) {
        // Connections are taken and never read: every request runs into
        // its deadline.
        QVERIFY(silent.listen(m_dir.filePath(QStringLiteral("silent-socket"))));
        qputenv("CUPS_SERVER", QFile::encodeName(silent.fullServerName()));
    } else if (server == QLatin1String("none")) {
        qputenv("CUPS_SERVER", QFile::encodeName(m_dir.filePath(QStringLiteral("no-socket"))));
    }
    const auto restore = qScopeGuard([&] { qputenv("CUPS_SERVER", scheduler); });

    TestPageJob job;
    QSignalSpy finished(&job, &TestPageJob::finished);
    QSignalSpy progressed(&job, &TestPageJob::progressed);
    job.send(queue, QStringLiteral("Test page"), {{"Duplex", "None"}}, document("refused"));
    TestPageJob::Result result;
    QVERIFY(waitForResult(finished, &result));
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(result.jobId, 0);
    QVERIFY(SchedulerEnvironment::activeJobs(kQueue).isEmpty());
    QTest::qWait(3 * TestPageJob::pollInterval());
    QVERIFY(progressed.isEmpty());
}

void tst_testpagejob::aLaterSendReplacesTheEarlier()
{
    QVERIFY(SchedulerEnvironment::queueOperation(kQueue, IPP_OP_PAUSE_PRINTER));
    TestPageJob job;
    QSignalSpy finished(&job, &TestPageJob::finished);
    QSignalSpy progressed(&job, &TestPageJob::progressed);
    const int first = job.send(kQueue, QStringLiteral("first"), {}, document("first"));
    const int second = job.send(kQueue, QStringLiteral("second"), {}, document("second"));
    QVERIFY(second != first);
    QCOMPARE(job.currentRequest(), second);

    TestPageJob::Result result;
    QVERIFY(waitForResult(finished, &result));
    QCOMPARE(result.request, second);
    QCOMPARE(result.outcome, TestPageJob::Outcome::Sent);
    QCOMPARE(SchedulerEnvironment::jobAttributes(result.jobId).value(QStringLiteral("job-name")),
             QStringLiteral("second"));
    QTRY_VERIFY_WITH_TIMEOUT(!progressed.isEmpty(), 10000);
    // Whatever the first request still did, nothing of it arrives.
    QTest::qWait(3 * TestPageJob::pollInterval());
    QVERIFY(finished.isEmpty());
    for (const QList<QVariant>& signal : qAsConst(progressed))
        QCOMPARE(signal.at(0).value<TestPageJob::Progress>().request, second);
}

void tst_testpagejob::goneBeforeTheAnswer()
{
    QVERIFY(SchedulerEnvironment::queueOperation(kQueue, IPP_OP_PAUSE_PRINTER));
    QObject receiver;
    int answers = 0;
    {
        TestPageJob job;
        connect(&job, &TestPageJob::finished, &receiver, [&answers]() { ++answers; });
        job.send(kQueue, QStringLiteral("Test page"), {}, document("gone"));
    }
    // The threads ended with the object; nothing is delivered afterwards.
    QTest::qWait(3 * TestPageJob::pollInterval());
    QCOMPARE(answers, 0);
}

QTEST_MAIN(tst_testpagejob)
#include "tst_testpagejob.moc"
