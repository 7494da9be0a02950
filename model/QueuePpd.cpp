#include "model/QueuePpd.h"

#include "model/PrintQueues.h"

#include <QFile>

QueuePpd::QueuePpd(const QString& queueName) : m_path(PrintQueues::fetchQueuePpd(queueName))
{
    if (!m_path.isEmpty())
        m_ppd = ppdOpenFile(QFile::encodeName(m_path).constData());
}

QueuePpd::~QueuePpd()
{
    if (m_ppd)
        ppdClose(m_ppd);
    // The copy may be a symbolic link to the scheduler's own file: removing
    // it removes the link only.
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}
