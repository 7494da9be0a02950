#include "ui/SecretFileNotice.h"

#include "model/SecretFileMode.h"

#include <QMessageBox>

SecretFileNotice::SecretFileNotice(QWidget* window) : QObject(window), m_window(window)
{
    SecretFileMode::setOwnerOnlyNotice([this] { show(); });
}

SecretFileNotice::~SecretFileNotice()
{
    SecretFileMode::setOwnerOnlyNotice(nullptr);
}

QString SecretFileNotice::text()
{
    return tr("The settings folder does not allow the print filter to read a file that holds a "
              "password or an access code, so that file is readable by you only. Printing with "
              "the print-management service, an access code or a login may fail because the "
              "print filter cannot read it.");
}

void SecretFileNotice::show()
{
    QMessageBox box(QMessageBox::Warning, tr("Warning"), text(), QMessageBox::Ok, m_window);
    box.exec();
}
