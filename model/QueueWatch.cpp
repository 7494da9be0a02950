/*
 * Watches the scheduler's queues from a thread of its own. Each pass connects if needed, keeps a
 * pull subscription to printer events, fetches its notifications, renews the lease when due, and
 * reads the queue list only when an event came, the subscription was new or lost, or no
 * subscription exists. A list that differs from the last one is handed to the owner's thread by a
 * queued call to takeSnapshot, which stores it and emits queuesChanged. Any failed request drops
 * the connection and the subscription, so the next pass starts over. The destructor sets
 * m_stopping under the mutex and wakes the wait; the loop then ends and cancels its subscription.
 */
#include "model/QueueWatch.h"

#include "model/CupsHandles.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

#include <cups/cups.h>

namespace {

// The whole scheduler, not one queue, is what the subscription watches.
const char* const kServerUri = "ipp://localhost/";

// A subscription lives this long unless renewed; the watch renews it at half
// that time, so one the panel can no longer cancel (a crash) ends soon.
constexpr int kLeaseSeconds = 120;
// Half the lease: 120 * 1000 / 2 = 60000 ms, so one failed renewal still leaves a minute before
// the lease runs out.
constexpr int kRenewMilliseconds = kLeaseSeconds * 1000 / 2;

HttpPtr connectToScheduler()
{
    // The same requestDeadline the header gives for each request bounds the connect, so a silent
    // scheduler costs the loop at most that long per try.
    return connectWithDeadline(QueueWatch::requestDeadline);
}

ipp_t* newServerRequest(ipp_op_t operation)
{
    // Every request is addressed to the whole server and carries the current user, and each is
    // sent to the resource "/".
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, kServerUri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

bool succeeded(const IppPtr& response)
{
    // In IPP, status codes up to IPP_STATUS_OK_EVENTS_COMPLETE are the successful ones. A null
    // response, meaning no answer, counts as failure.
    return response && ippGetStatusCode(response.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

// A new subscription's id; 0 when the scheduler refused (`refused` then
// true) or could not be asked.
int subscribe(http_t* http, bool* refused)
{
    static const char* const events[] = {"printer-added", "printer-deleted",
                                         "printer-state-changed"};
    ipp_t* request = newServerRequest(IPP_OP_CREATE_PRINTER_SUBSCRIPTIONS);
    ippAddStrings(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-events",
                  int(sizeof events / sizeof events[0]), nullptr, events);
    ippAddString(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-pull-method", nullptr,
                 "ippget");
    ippAddInteger(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_INTEGER, "notify-lease-duration",
                  kLeaseSeconds);
    const IppPtr response(cupsDoRequest(http, request, "/"));
    *refused = response && !succeeded(response);
    if (!succeeded(response))
        return 0;
    ipp_attribute_t* id =
        ippFindAttribute(response.get(), "notify-subscription-id", IPP_TAG_INTEGER);
    const int value = id ? ippGetInteger(id, 0) : 0;
    *refused = value <= 0;
    return value > 0 ? value : 0;
}

bool renew(http_t* http, int subscription)
{
    ipp_t* request = newServerRequest(IPP_OP_RENEW_SUBSCRIPTION);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-id",
                  subscription);
    ippAddInteger(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_INTEGER, "notify-lease-duration",
                  kLeaseSeconds);
    return succeeded(IppPtr(cupsDoRequest(http, request, "/")));
}

void cancel(http_t* http, int subscription)
{
    ipp_t* request = newServerRequest(IPP_OP_CANCEL_SUBSCRIPTION);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-id",
                  subscription);
    // Wrapped only so the response is freed. The outcome does not matter: the loop is ending, and
    // an uncancelled lease runs out within kLeaseSeconds.
    IppPtr(cupsDoRequest(http, request, "/"));
}

enum class EventsSeen
{
    None,
    Some,
    SubscriptionGone,
    Failed
};

// The events after `lastSequence`, which is moved past them.
EventsSeen fetchEvents(http_t* http, int subscription, int* lastSequence)
{
    ipp_t* request = newServerRequest(IPP_OP_GET_NOTIFICATIONS);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-ids",
                  subscription);
    // Asks only for events newer than the last seen; a fresh subscription has lastSequence 0, so
    // the first fetch asks from 1.
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-sequence-numbers",
                  *lastSequence + 1);
    const IppPtr response(cupsDoRequest(http, request, "/"));
    if (!response)
        return EventsSeen::Failed;
    // Checked before the general success test so a lost subscription leads to resubscribing rather
    // than to dropping the connection.
    if (ippGetStatusCode(response.get()) == IPP_STATUS_ERROR_NOT_FOUND)
        return EventsSeen::SubscriptionGone;
    if (!succeeded(response))
        return EventsSeen::Failed;
    bool any = false;
    // Keeps the highest number seen. After lastSequence 3 and events 4, 5, 6 it becomes 6, and the
    // next fetch asks from 7.
    for (ipp_attribute_t* attr =
             ippFindAttribute(response.get(), "notify-sequence-number", IPP_TAG_INTEGER);
         attr;
         attr = ippFindNextAttribute(response.get(), "notify-sequence-number", IPP_TAG_INTEGER)) {
        any = true;
        *lastSequence = qMax(*lastSequence, ippGetInteger(attr, 0));
    }
    return any ? EventsSeen::Some : EventsSeen::None;
}

} // namespace

QueueWatch::QueueWatch(QObject* parent) : QObject(parent) {}

QueueWatch::~QueueWatch()
{
    // Without start() there is no thread to stop.
    if (!m_thread)
        return;
    {
        // Setting the flag under the mutex means the thread either sees it before it waits or is
        // woken by wakeAll, so the stop cannot be missed.
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_wake.wakeAll();
    }
    // Must finish before the members go, since the thread uses m_mutex, m_wake and this object
    // until watchLoop returns.
    m_thread->wait();
}

void QueueWatch::start(int interval, Method method)
{
    if (m_thread)
        return;
    // An interval of 0 or less becomes 1 ms.
    m_interval = qMax(1, interval);
    m_subscribe = method != Method::Polling;
    m_thread.reset(QThread::create([this]() { watchLoop(); }));
    m_thread->start();
}

QSet<QString> QueueWatch::queueNames() const
{
    QSet<QString> names;
    for (const PrintQueues::QueueInfo& queue : m_queues)
        names.insert(queue.name);
    return names;
}

bool QueueWatch::waitForNextLook()
{
    QMutexLocker lock(&m_mutex);
    // A stop set while the loop was busy is seen here, and the wait is skipped.
    if (!m_stopping)
        m_wake.wait(&m_mutex, QDeadlineTimer(m_interval));
    return !m_stopping;
}

// Runs in the watch's own thread: only the connection, the subscription and
// the previous list live here; results reach the owner's thread as queued
// calls, which are dropped if the owner is gone.
void QueueWatch::watchLoop()
{
    HttpPtr http;
    int subscription = 0;
    int lastSequence = 0;
    // Polling is the same as a refusal already given: subscribe is never called.
    bool refused = !m_subscribe;
    QDeadlineTimer renewDue;
    // Until one list read succeeded, every pass looks.
    bool answered = false;
    QList<PrintQueues::QueueInfo> previous;

    do {
        if (!http)
            http = connectToScheduler();
        // In a do-while loop, continue goes to waitForNextLook, so a failed connect is retried one
        // interval later and not at once.
        if (!http)
            continue;

        bool look = !answered;
        if (!subscription && !refused) {
            subscription = subscribe(http.get(), &refused);
            // Sequence numbers start over with each subscription.
            lastSequence = 0;
            renewDue.setRemainingTime(kRenewMilliseconds);
            // Whatever happened before the subscription is read from the list.
            look = true;
        }
        if (subscription) {
            switch (fetchEvents(http.get(), subscription, &lastSequence)) {
            case EventsSeen::None:
                break;
            case EventsSeen::Some:
                look = true;
                break;
            case EventsSeen::SubscriptionGone:
                // The scheduler restarted or the lease ran out: subscribe again.
                subscription = 0;
                look = true;
                break;
            case EventsSeen::Failed:
                http.reset();
                subscription = 0;
                // The connection is dropped; the next pass reconnects and subscribes again.
                continue;
            }
            // Renewal is tried only after a successful fetch. A failed renewal clears the
            // subscription, so the next pass subscribes afresh and looks.
            if (subscription && renewDue.hasExpired()) {
                if (!renew(http.get(), subscription))
                    subscription = 0;
                renewDue.setRemainingTime(kRenewMilliseconds);
            }
        } else {
            // Without a subscription, whether polling or after a refusal, the list is read on
            // every pass.
            look = true;
        }
        if (!look)
            continue;

        bool ok = false;
        const QList<PrintQueues::QueueInfo> queues = PrintQueues::queueInfos(http.get(), &ok);
        if (!ok) {
            http.reset();
            subscription = 0;
            continue;
        }
        // An unchanged list is not handed over, so queuesChanged fires only on change.
        if (answered && queues == previous)
            continue;
        answered = true;
        previous = queues;
        // Reports Events only while a subscription is alive at the time of this look.
        const Method method = subscription ? Method::Events : Method::Polling;
        QMetaObject::invokeMethod(
            this, [this, queues, method]() { takeSnapshot(queues, method); }, Qt::QueuedConnection);
    } while (waitForNextLook());

    // No cancel without a live connection; the lease then ends by itself.
    if (http && subscription)
        cancel(http.get(), subscription);
}

void QueueWatch::takeSnapshot(const QList<PrintQueues::QueueInfo>& queues, Method method)
{
    // Runs in the owner's thread, the only one that touches these members.
    m_queues = queues;
    m_method = method;
    m_hasSnapshot = true;
    emit queuesChanged();
}
