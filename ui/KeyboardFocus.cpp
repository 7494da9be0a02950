#include "ui/KeyboardFocus.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>

KeyboardFocus::KeyboardFocus(QWidget* window) : QObject(window), m_window(window)
{
    // The application sees a focus event before the widget does: a push
    // button loses its auto-default state before it could make itself the
    // default. Only an event type is compared for other events.
    qApp->installEventFilter(this);
    dropDefaultButtons();
}

KeyboardFocus::~KeyboardFocus()
{
    qApp->removeEventFilter(this);
}

bool KeyboardFocus::inWindow(const QWidget* widget) const
{
    return widget && m_window && widget->window() == m_window;
}

void KeyboardFocus::dropDefaultButtons()
{
    if (!m_window)
        return;
    const auto buttons = m_window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->window() != m_window)
            continue; // a dialog of its own, with its own default button
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void KeyboardFocus::bringIntoView(QWidget* widget)
{
    // Inner areas first, so that an outer one scrolls to where the inner
    // one now shows the widget.
    for (QWidget* parent = widget ? widget->parentWidget() : nullptr; parent && !parent->isWindow();
         parent = parent->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(parent);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(widget))
            continue;
        // The layout of the area's contents may not have run yet for widgets
        // made just now: their place is known only afterwards.
        if (QLayout* layout = area->widget()->layout())
            layout->activate();
        area->ensureWidgetVisible(widget, 0, 0);
    }
}

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!inWindow(widget) || widget == m_window)
            break;
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setAutoDefault(false);
            button->setDefault(false);
        }
        bringIntoView(widget);
        break;
    }
    case QEvent::Show:
        // A button box makes its first accept button the default each time
        // it is shown (the window system shows it again when it maps the
        // window); once it has done so, the default goes again.
        if (auto* box = qobject_cast<QDialogButtonBox*>(watched)) {
            if (inWindow(box))
                QMetaObject::invokeMethod(this, &KeyboardFocus::dropDefaultButtons,
                                          Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
