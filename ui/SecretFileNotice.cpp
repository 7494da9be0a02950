/*
 * Shows a warning when SecretFileMode reports that a secret file was made owner-only. Only the
 * most recently constructed notice is active. Its window parents the message box.
 */
#include "ui/SecretFileNotice.h"

#include "model/SecretFileMode.h"

#include <QMessageBox>

SecretFileNotice* SecretFileNotice::s_active = nullptr;

SecretFileNotice::SecretFileNotice(QWidget* window) : QObject(window), m_window(window)
{
    // A later notice replaces any earlier one as the active notice.
    s_active = this;
    SecretFileMode::setOwnerOnlyNotice(&SecretFileNotice::showActive);
}

SecretFileNotice::~SecretFileNotice()
{
    // Another window's notice stays.
    if (s_active != this)
        return;
    s_active = nullptr;
    SecretFileMode::setOwnerOnlyNotice(nullptr);
}

QString SecretFileNotice::text()
{
    return tr("The settings folder does not allow the print filter to read a file that holds a "
              "password or an access code, so that file is readable by you only. Printing with "
              "the print-management service, an access code or a login may fail because the "
              "print filter cannot read it.");
}

void SecretFileNotice::showActive()
{
    // Once the active notice is gone, the report shows nothing.
    if (!s_active)
        return;
    // The box is modal, runs its own loop and is parented to the active notice's window.
    QMessageBox box(QMessageBox::Warning, tr("Warning"), text(), QMessageBox::Ok,
                    s_active->m_window);
    box.exec();
}
