#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps two promises to the keyboard user of one window.
//
// Enter never presses a button. Qt makes every push button of a dialog
// "auto-default": while such a button has the focus it is the window's
// default button, and when it loses the focus the dialog makes its main
// default (OK, which the button box picks when it is shown) the default
// again, so Enter in any field would apply and close. No push button of the
// window is ever default or auto-default here, also those made later (the
// Printer tab builds widgets per queue): each is made neither before it
// first handles the focus.
//
// The focused control is in sight. A scroll area scrolls to follow the
// focus only when the focus moves from one of its own children to another;
// focus that arrives from outside (the Tab key from the control before it)
// may land on a control scrolled out of view. Whenever a control of the
// window gets the focus, every scroll area around it scrolls it into view.
class KeyboardFocus : public QObject
{
    Q_OBJECT

public:
    // Watches `window` (and becomes its child).
    explicit KeyboardFocus(QWidget* window);
    ~KeyboardFocus() override;

    // Every push button of the window: neither default nor auto-default.
    void dropDefaultButtons();
    // Scrolls each scroll area that holds `widget` so that the widget shows.
    static void bringIntoView(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inWindow(const QWidget* widget) const;

    QPointer<QWidget> m_window;
};
