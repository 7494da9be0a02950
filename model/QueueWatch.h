#pragma once

#include "model/PrintQueues.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QWaitCondition>

#include <memory>

class QThread;

// Keeps a current picture of the scheduler's queues (names and states)
// without asking the scheduler when the window needs it: a thread of its own
// subscribes to the scheduler's printer events (printer-added,
// printer-deleted, printer-state-changed; pull method, fetched every
// interval) and reads the queue list again only when an event arrived.
// Where the scheduler refuses the subscription, the thread reads the list
// every interval instead. The window is never blocked: every request runs in
// that thread over its own connection, each with a deadline.
//
// queuesChanged() is emitted in the owner's thread after the first answered
// look and after every look that found the list or a queue's state changed.
class QueueWatch : public QObject
{
    Q_OBJECT
public:
    // How the scheduler is watched.
    enum class Method
    {
        None,
        Events,
        Polling
    };
    Q_ENUM(Method)

    explicit QueueWatch(QObject* parent = nullptr);
    // Stops the thread (at most one request's deadline) and cancels the
    // subscription.
    ~QueueWatch() override;
    QueueWatch(const QueueWatch&) = delete;
    QueueWatch& operator=(const QueueWatch&) = delete;

    // Starts watching: the first look at once, then one every `interval`
    // milliseconds. With `method` Polling the list is read every interval
    // without asking for a subscription (as where the scheduler refuses
    // one). A second call does nothing.
    void start(int interval = 1000, Method method = Method::Events);

    // Whether a look has been answered yet.
    bool hasSnapshot() const { return m_hasSnapshot; }
    // The queues as the last answered look saw them, in the scheduler's order.
    const QList<PrintQueues::QueueInfo>& queues() const { return m_queues; }
    // The names of those queues.
    QSet<QString> queueNames() const;
    // The last look's method (None before the first answered look).
    Method method() const { return m_method; }

    // Limit for connecting and for each request, in milliseconds.
    static constexpr int requestDeadline = 3000;

signals:
    void queuesChanged();

private:
    void watchLoop();
    bool waitForNextLook();
    void takeSnapshot(const QList<PrintQueues::QueueInfo>& queues, Method method);

    std::unique_ptr<QThread> m_thread;
    int m_interval = 1000;
    bool m_subscribe = true;

    // Shared with the thread.
    QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_stopping = false;

    // The owner's thread only.
    bool m_hasSnapshot = false;
    QList<PrintQueues::QueueInfo> m_queues;
    Method m_method = Method::None;
};
