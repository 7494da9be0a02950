/*
 * Polls every 5 ms for the application's active modal widget, records it once in `seen` and closes
 * it, so a test blocked in a modal loop can go on. m_handled holds QPointers to the widgets
 * already handled, so a dialog that is still open on the next tick is neither recorded nor closed
 * twice, and a deleted one turns null there. Message boxes get boxHandler first, then a button
 * click; other dialogs get handler first, then reject, and plain widgets are closed.
 */
#include "tests/support/ModalWatcher.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

ModalWatcher::ModalWatcher(QObject* parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::poll);
    m_timer.start(5);
}

QStringList ModalWatcher::texts() const
{
    QStringList result;
    for (const Seen& entry : seen)
        result.append(entry.text);
    return result;
}

QStringList ModalWatcher::classNames() const
{
    QStringList result;
    for (const Seen& entry : seen)
        result.append(entry.className);
    return result;
}

void ModalWatcher::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    for (const QPointer<QWidget>& handled : qAsConst(m_handled)) {
        if (handled == modal)
            return;
    }
    m_handled.append(modal);

    Seen entry;
    entry.className = QString::fromLatin1(modal->metaObject()->className());
    entry.title = modal->windowTitle();
    entry.size = modal->size();
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        entry.text = box->text();
    seen.append(entry);

    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (boxHandler && boxHandler(box))
            return;
        // The default button comes first, then the first button in the box's list; a box with no
        // buttons at all is ended with done(0).
        QAbstractButton* button = box->defaultButton();
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().constFirst();
        if (button)
            button->click();
        else
            box->done(0);
        return;
    }
    if (handler && handler(modal))
        return;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}
