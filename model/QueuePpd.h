#pragma once

#include <QString>

#include <cups/ppd.h>

// The PPD of one queue, fetched from the scheduler into a temporary copy and
// opened. Closing and deleting the copy happen in the destructor, so no
// return path can leave the temporary file behind.
class QueuePpd
{
public:
    explicit QueuePpd(const QString& queueName);
    ~QueuePpd();
    QueuePpd(const QueuePpd&) = delete;
    QueuePpd& operator=(const QueuePpd&) = delete;

    // Null when the PPD could not be fetched or opened.
    ppd_file_t* ppd() const { return m_ppd; }
    bool isOpen() const { return m_ppd != nullptr; }
    // The temporary copy; empty when fetching failed.
    QString path() const { return m_path; }

private:
    QString m_path;
    ppd_file_t* m_ppd = nullptr;
};
