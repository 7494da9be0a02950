#pragma once

#include "model/CupsHandles.h"

#include <QString>

#include <ctime>

// The PPD of one queue as the scheduler hands it out. An object fetches the
// PPD into a temporary copy and opens it; closing and deleting the copy
// happen in the destructor, so no return path can leave the temporary file
// behind. The static functions fetch a PPD without keeping the copy.
class QueuePpd
{
public:
    explicit QueuePpd(const QString& queueName);
    ~QueuePpd();
    QueuePpd(const QueuePpd&) = delete;
    QueuePpd& operator=(const QueuePpd&) = delete;

    // Null when the PPD could not be fetched or opened.
    ppd_file_t* ppd() const { return m_ppd.get(); }
    bool isOpen() const { return m_ppd != nullptr; }
    // The temporary copy; empty when fetching failed.
    QString path() const { return m_path; }

    // Fetches the queue's PPD into a temporary file and returns its path;
    // empty when the queue has no PPD (nothing is left behind then). The
    // caller deletes the file.
    static QString fetch(const QString& queueName);
    // The queue's PPD, opened, when the scheduler's is newer than
    // `*modified` (0: in any case); `*modified` receives its modification
    // time. No copy is left behind. Null when it could not be fetched or
    // opened, or when it is not newer: `unchanged` then is true.
    static PpdFilePtr openIfNewer(const QString& queueName, std::time_t* modified, bool* unchanged);

private:
    QString m_path;
    PpdFilePtr m_ppd;
};
