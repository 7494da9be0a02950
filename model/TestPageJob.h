#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <memory>
#include <vector>

class QThread;

// Sends one PDF document to a queue as a job of its own, through libcups
// (Create-Job, Send-Document), and then follows the job's state until it
// ends. Every request runs in a thread of its own over its own connection,
// each scheduler request with a deadline, so the window never waits for the
// scheduler. Answers reach the owner's thread as signals; only the answers
// of the latest send() are delivered, and none after the object is gone.
class TestPageJob : public QObject
{
    Q_OBJECT
public:
    // How a send ended.
    enum class Outcome
    {
        Sent,         // the job exists and holds the document
        NoSuchQueue,  // the scheduler does not know the queue
        NotAccepting, // the queue rejects jobs
        Failed,       // the scheduler refused the job or its document
        NoAnswer,     // the scheduler could not be reached in time
    };
    Q_ENUM(Outcome)

    // A job's state as the scheduler reports it (IPP job-state), and Gone
    // for a job the scheduler no longer lists.
    enum class State
    {
        Unknown = 0,
        Pending = 3,
        Held = 4,
        Processing = 5,
        Stopped = 6,
        Cancelled = 7,
        Aborted = 8,
        Completed = 9,
        Gone = 100,
    };
    Q_ENUM(State)

    struct Result
    {
        int request = 0;
        Outcome outcome = Outcome::NoAnswer;
        int jobId = 0;
        // The queue was paused when the job was accepted: it waits.
        bool queuePaused = false;
        // The scheduler's words for a failure (empty when it said none).
        QString error;
    };

    struct Progress
    {
        int request = 0;
        int jobId = 0;
        State state = State::Unknown;
        // job-state-reasons, as the scheduler words them.
        QStringList reasons;
        // The printer's message about the job (job-printer-state-message).
        QString message;
        // A pending job's queue is paused: the job waits for it.
        bool queuePaused = false;
    };

    using Options = QList<QPair<QString, QString>>;

    explicit TestPageJob(QObject* parent = nullptr);
    // Gives up every request and waits for the threads, at most one
    // request's deadline.
    ~TestPageJob() override;
    TestPageJob(const TestPageJob&) = delete;
    TestPageJob& operator=(const TestPageJob&) = delete;

    // Starts sending `pdf` to `queue` as one job titled `title` with
    // `options` (keyword, choice) as its job options, and returns the
    // request's number. An earlier request is given up: its answers are
    // dropped and the job it sent is no longer followed.
    int send(const QString& queue, const QString& title, const Options& options,
             const QByteArray& pdf);
    // Stops following the job of the latest request.
    void stop();
    // The number of the latest request (0 before the first).
    int currentRequest() const { return m_request; }

    // Limit for connecting and for each scheduler request, in milliseconds.
    static constexpr int requestDeadline = 5000;
    // Time between two looks at the job's state, in milliseconds.
    static int pollInterval() { return s_pollInterval; }
    static void setPollInterval(int milliseconds) { s_pollInterval = milliseconds; }

signals:
    // The latest request's job was created and holds its document, or the
    // request failed (see Result::outcome).
    void finished(const TestPageJob::Result& result);
    // The latest request's job changed its state; the last one a job
    // reports is Cancelled, Aborted, Completed or Gone.
    void progressed(const TestPageJob::Progress& progress);

private:
    struct Run;
    void work(const std::shared_ptr<Run>& run);
    // Waits one poll interval; false when the run was given up.
    bool pause(const Run& run);
    void deliver(const Result& result);
    void deliver(const Progress& progress);
    void dropFinishedThreads();

    int m_request = 0;
    std::shared_ptr<Run> m_current;
    std::vector<std::unique_ptr<QThread>> m_threads;

    // Shared with the threads.
    QMutex m_mutex;
    QWaitCondition m_wake;

    static int s_pollInterval;
};

Q_DECLARE_METATYPE(TestPageJob::Result)
Q_DECLARE_METATYPE(TestPageJob::Progress)
