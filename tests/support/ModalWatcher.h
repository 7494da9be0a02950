#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>

#include <functional>

class QMessageBox;
class QWidget;

// Keeps modal windows from blocking a test: while it runs, every window that
// becomes the application's active modal widget is recorded (class, title,
// text) and closed. Message boxes are answered with their default (or only)
// button; other dialogs are handed to `handler` when one is set, else rejected.
class ModalWatcher : public QObject
{
    Q_OBJECT

public:
    struct Seen
    {
        QString className;
        QString title;
        QString text;
        // The window's size when it was seen.
        QSize size;
    };

    explicit ModalWatcher(QObject* parent = nullptr);

    // Return true when the handler closed the dialog itself.
    std::function<bool(QWidget*)> handler;
    // Asked first about every message box (after it is recorded): return
    // true when it answers the box itself, now or later.
    std::function<bool(QMessageBox*)> boxHandler;

    QList<Seen> seen;
    void clear() { seen.clear(); }
    QStringList texts() const;
    QStringList classNames() const;

private slots:
    void poll();

private:
    QTimer m_timer;
    QList<QPointer<QWidget>> m_handled;
};
