/*
 * Fetches a queue's PPD from the scheduler into a temporary copy, keeps it open while the object
 * lives, and deletes the copy afterwards; openIfNewer reports an unchanged PPD instead.
 */
#include "model/QueuePpd.h"

#include <QFile>

QueuePpd::QueuePpd(const QString& queueName) : m_path(fetch(queueName))
{
    if (!m_path.isEmpty())
        m_ppd.reset(ppdOpenFile(QFile::encodeName(m_path).constData()));
}

QueuePpd::~QueuePpd()
{
    // The PPD is closed before its file is removed.
    m_ppd.reset();
    // The copy may be a symbolic link to the scheduler's own file: removing
    // it removes the link only.
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

QString QueuePpd::fetch(const QString& queueName)
{
    if (queueName.isEmpty())
        return QString();
    char buffer[1024];
    // Any status but OK gives an empty path, so the constructor opens nothing.
    if (fetchQueuePpdCopy(queueName.toUtf8().constData(), nullptr, buffer, sizeof buffer) !=
        HTTP_STATUS_OK)
        return QString();
    return QFile::decodeName(buffer);
}

PpdFilePtr QueuePpd::openIfNewer(const QString& queueName, std::time_t* modified, bool* unchanged)
{
    // Starts as an error, so a call that never sets it cannot read as unchanged.
    http_status_t status = HTTP_STATUS_ERROR;
    PpdFilePtr ppd = openQueuePpd(queueName.toUtf8().constData(), modified, &status);
    *unchanged = status == HTTP_STATUS_NOT_MODIFIED;
    return ppd;
}
