#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Tells the user, once per run and over the main window, when a file that
// holds a password or an access code had to be kept readable by the user
// only (no ACLs on the settings folder's file system): the print filter may
// then be unable to read it. The notice of the window created last stands
// while that window lives.
class SecretFileNotice : public QObject
{
    Q_OBJECT

public:
    explicit SecretFileNotice(QWidget* window);
    ~SecretFileNotice() override;

    static QString text();

private:
    static void showActive();

    QPointer<QWidget> m_window;
    static SecretFileNotice* s_active;
};
