/*
 * Sends a PDF as a new CUPS job and then follows that job, using one worker thread for each send.
 * send() copies everything into a shared Run, makes it m_current and starts a thread on work().
 * work() checks the queue, creates the job and sends the document, delivers a Result, then polls
 * the job's state once per poll interval and delivers a Progress on each change. The owner and the
 * threads share only the Run's givenUp flag, m_mutex and m_wake: stop(), send() and the destructor
 * set the flag and wake any waiting thread. Every answer goes back through deliver(), which queues
 * it to the object's thread.
 */
#include "model/TestPageJob.h"

#include "model/CupsHandles.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

#include <atomic>

// Shared by every instance and read at each pause, so setPollInterval also changes the pace of
// threads that are already polling.
int TestPageJob::s_pollInterval = 1500;

// One request: what the thread needs, copied, and whether it was given up.
struct TestPageJob::Run
{
    // The number that send() gave this request; deliver() compares it with m_request to drop the
    // answers of earlier sends.
    int request = 0;
    QByteArray queue;
    QByteArray title;
    Options options;
    QByteArray pdf;
    // Set by the owner under m_mutex but read by the thread without it, hence atomic; nothing
    // shown here ever sets it back to false.
    std::atomic<bool> givenUp{false};
};

namespace {

HttpPtr connectToScheduler()
{
    return connectWithDeadline(TestPageJob::requestDeadline);
}

// Callers pass the request to cupsDoRequest, which frees it, so it is never freed here.
ipp_t* newRequest(ipp_op_t operation, const char* uriName, const char* uri)
{
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

QString lastError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

// answered is false when no reply came at all; found is false when the reply carried an error
// status.
struct QueueState
{
    bool answered = false;
    bool found = false;
    bool accepting = false;
    bool paused = false;
};

QueueState queueState(http_t* http, const QByteArray& queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", queue.constData());
    ipp_t* request = newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", uri);
    static const char* const attributes[] = {"printer-state", "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(sizeof attributes / sizeof attributes[0]), nullptr, attributes);
    const IppPtr response(cupsDoRequest(http, request, "/"));
    QueueState state;
    if (!response)
        return state;
    state.answered = true;
    // Any status above successful-ok-events-complete is treated as an error, and the queue counts
    // as not found.
    if (ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return state;
    state.found = true;
    ipp_attribute_t* accepting =
        ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    state.accepting = accepting && ippGetBoolean(accepting, 0);
    ipp_attribute_t* printerState = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
    // In printer-state, a paused queue shows as a stopped printer.
    state.paused = printerState && ippGetInteger(printerState, 0) == IPP_PSTATE_STOPPED;
    return state;
}

void cancelJob(http_t* http, const QByteArray& queue, int jobId)
{
    cupsCancelJob2(http, queue.constData(), jobId, 0);
}

// The job's state; Unknown when the scheduler could not be asked.
TestPageJob::Progress jobState(http_t* http, int jobId)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/jobs/%d", jobId);
    ipp_t* request = newRequest(IPP_OP_GET_JOB_ATTRIBUTES, "job-uri", uri);
    static const char* const attributes[] = {"job-state", "job-state-reasons",
                                             "job-printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(sizeof attributes / sizeof attributes[0]), nullptr, attributes);
    const IppPtr response(cupsDoRequest(http, request, "/"));
    TestPageJob::Progress progress;
    progress.jobId = jobId;
    if (!response)
        return progress;
    if (ippGetStatusCode(response.get()) == IPP_STATUS_ERROR_NOT_FOUND) {
        progress.state = TestPageJob::State::Gone;
        return progress;
    }
    if (ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return progress;
    ipp_attribute_t* state = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    const int value = state ? ippGetInteger(state, 0) : 0;
    // The State values equal the IPP job-state numbers, so 9 maps to Completed. A missing or
    // out-of-range state stays Unknown, which the polling loop treats as no answer.
    if (value >= IPP_JSTATE_PENDING && value <= IPP_JSTATE_COMPLETED)
        progress.state = TestPageJob::State(value);
    ipp_attribute_t* reasons =
        ippFindAttribute(response.get(), "job-state-reasons", IPP_TAG_KEYWORD);
    for (int i = 0; reasons && i < ippGetCount(reasons); ++i) {
        const QString reason = QString::fromUtf8(ippGetString(reasons, i, nullptr));
        // The keyword none is dropped, so a job with no reasons has an empty list.
        if (reason != QLatin1String("none"))
            progress.reasons.append(reason);
    }
    ipp_attribute_t* message =
        ippFindAttribute(response.get(), "job-printer-state-message", IPP_TAG_TEXT);
    if (message)
        progress.message = QString::fromUtf8(ippGetString(message, 0, nullptr)).simplified();
    return progress;
}

// Held, Stopped and the working states keep the job followed; only these four end the polling.
bool hasEnded(TestPageJob::State state)
{
    return state == TestPageJob::State::Cancelled || state == TestPageJob::State::Aborted ||
           state == TestPageJob::State::Completed || state == TestPageJob::State::Gone;
}

} // namespace

TestPageJob::TestPageJob(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<TestPageJob::Result>();
    qRegisterMetaType<TestPageJob::Progress>();
}

TestPageJob::~TestPageJob()
{
    {
        // The flag is set under the mutex, so a thread between its givenUp check and its wait
        // cannot miss the wake.
        QMutexLocker lock(&m_mutex);
        if (m_current)
            m_current->givenUp = true;
        m_wake.wakeAll();
    }
    // A run that is already given up stops at its next request at the latest.
    for (const std::unique_ptr<QThread>& thread : m_threads)
        thread->wait();
}

int TestPageJob::send(const QString& queue, const QString& title, const Options& options,
                      const QByteArray& pdf)
{
    // The previous request is given up first, so its thread stops polling, and its answers, queued
    // or not, fail the request check in deliver().
    stop();
    // Threads that are still running stay in m_threads so that the destructor can wait for them.
    dropFinishedThreads();
    auto run = std::make_shared<Run>();
    run->request = ++m_request;
    run->queue = queue.toUtf8();
    run->title = title.toUtf8();
    run->options = options;
    run->pdf = pdf;
    {
        QMutexLocker lock(&m_mutex);
        m_current = run;
    }
    // The lambda keeps its own shared_ptr to the Run, so the Run outlives any reset of m_current.
    // It also keeps this, which stays valid because the destructor waits for every thread.
    std::unique_ptr<QThread> thread(QThread::create([this, run]() { work(run); }));
    thread->start();
    m_threads.push_back(std::move(thread));
    return run->request;
}

void TestPageJob::stop()
{
    QMutexLocker lock(&m_mutex);
    if (m_current)
        m_current->givenUp = true;
    // With m_current empty, deliver() drops every later answer, those of the latest request
    // included.
    m_current.reset();
    m_wake.wakeAll();
}

void TestPageJob::dropFinishedThreads()
{
    for (auto it = m_threads.begin(); it != m_threads.end();) {
        if ((*it)->isFinished())
            it = m_threads.erase(it);
        else
            ++it;
    }
}

bool TestPageJob::pause(const Run& run)
{
    QMutexLocker lock(&m_mutex);
    // givenUp is checked and the wait begins under the same mutex that stop() holds while setting
    // the flag, so no wake is lost. The wait ends after one poll interval or at the wake.
    if (!run.givenUp)
        m_wake.wait(&m_mutex, QDeadlineTimer(s_pollInterval));
    return !run.givenUp;
}

// Runs in the request's own thread: it touches only the run's copies and its
// own connection. Results reach the owner's thread as queued calls, which
// are dropped if the owner is gone.
void TestPageJob::work(const std::shared_ptr<Run>& run)
{
    Result result;
    result.request = run->request;
    const QByteArray& queue = run->queue;

    HttpPtr http = connectToScheduler();
    // With no connection, the Result keeps its default outcome, NoAnswer.
    if (!http) {
        deliver(result);
        return;
    }
    const QueueState state = queueState(http.get(), queue);
    if (!state.answered) {
        deliver(result);
        return;
    }
    if (!state.found || !state.accepting) {
        result.outcome = state.found ? Outcome::NotAccepting : Outcome::NoSuchQueue;
        deliver(result);
        return;
    }
    // A request given up before this point returns without creating a job and without a further
    // answer.
    if (run->givenUp)
        return;

    OptionsOwner options;
    for (const QPair<QString, QString>& option : qAsConst(run->options))
        options.add(option.first.toUtf8().constData(), option.second.toUtf8().constData());
    const int jobId = cupsCreateJob(http.get(), queue.constData(), run->title.constData(),
                                    options.count(), options.get());
    // A job id of 0 or less means Create-Job failed, and the last IPP status picks the outcome:
    // service-unavailable and internal errors count as NoAnswer, not Failed.
    if (jobId <= 0) {
        const ipp_status_t status = cupsLastError();
        if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
            result.outcome = Outcome::NotAccepting;
        else if (status == IPP_STATUS_ERROR_NOT_FOUND)
            result.outcome = Outcome::NoSuchQueue;
        else if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
                 status == IPP_STATUS_ERROR_INTERNAL)
            result.outcome = Outcome::NoAnswer;
        else
            result.outcome = Outcome::Failed;
        result.error = lastError();
        deliver(result);
        return;
    }

    // One document, the last of the job.
    const http_status_t started = cupsStartDocument(http.get(), queue.constData(), jobId,
                                                    run->title.constData(), CUPS_FORMAT_PDF, 1);
    bool documentSent = started == HTTP_STATUS_CONTINUE &&
                        cupsWriteRequestData(http.get(), run->pdf.constData(),
                                             size_t(run->pdf.size())) == HTTP_STATUS_CONTINUE;
    // cupsFinishDocument comes first in the expression, so it runs whenever the document was
    // started, even after a failed write; documentSent is tested only after it.
    if (started == HTTP_STATUS_CONTINUE)
        documentSent =
            cupsFinishDocument(http.get(), queue.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE &&
            documentSent;
    if (!documentSent) {
        result.outcome = Outcome::Failed;
        result.error = lastError();
        // A job without its document would wait for ever.
        HttpPtr cleanUp = connectToScheduler();
        if (cleanUp)
            cancelJob(cleanUp.get(), queue, jobId);
        deliver(result);
        return;
    }
    result.outcome = Outcome::Sent;
    result.jobId = jobId;
    result.queuePaused = state.paused;
    deliver(result);

    // The job's state, each change once, until it ends or the run is given up.
    Progress last;
    while (!run->givenUp) {
        // A connection dropped after an unanswered look is rebuilt here, each attempt bounded by
        // the request deadline.
        if (!http)
            http = connectToScheduler();
        if (http) {
            Progress progress = jobState(http.get(), jobId);
            progress.request = run->request;
            // The scheduler gives no reason for a job that waits for a
            // paused queue: the queue's state tells.
            if (progress.state == State::Pending)
                progress.queuePaused = queueState(http.get(), queue).paused;
            // Unknown is never delivered and leaves last unchanged. Since last starts as Unknown,
            // the first known state is always delivered.
            if (progress.state == State::Unknown) {
                // No answer: a new connection at the next look.
                http.reset();
            } else if (progress.state != last.state || progress.reasons != last.reasons ||
                       progress.message != last.message ||
                       progress.queuePaused != last.queuePaused) {
                last = progress;
                deliver(progress);
            }
            // The final state is always delivered before returning, because no earlier look can
            // have held an ending state.
            if (hasEnded(progress.state))
                return;
        }
        // stop(), a new send() or the destructor cuts the pause short and ends the loop.
        if (!pause(*run))
            return;
    }
}

void TestPageJob::deliver(const Result& result)
{
    QMetaObject::invokeMethod(
        this,
        [this, result]() {
            // Runs in the object's thread. The answer is dropped when a newer send() has changed
            // m_request or stop() has cleared m_current.
            if (result.request == m_request && m_current)
                emit finished(result);
        },
        Qt::QueuedConnection);
}

void TestPageJob::deliver(const Progress& progress)
{
    QMetaObject::invokeMethod(
        this,
        [this, progress]() {
            if (progress.request == m_request && m_current)
                emit progressed(progress);
        },
        Qt::QueuedConnection);
}
