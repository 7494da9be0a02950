#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cups/ppd.h>

// Everything the panel asks the CUPS print system, apart from reading PPD
// contents: the destinations, which of them are the maker's queues, a
// queue's device URI and state, its PPD, and the user's default options.
// External commands run as child processes with argument lists; queue names
// and values never pass through a shell.
class PrintQueues
{
public:
    // The PPD Manufacturer values of the maker's printers.
    static const QStringList& makerManufacturers();
    // The maker's filter programs; a maker PPD names one in a filter line.
    static const QStringList& makerFilters();
    // Limit for lpoptions and lpstat, in milliseconds (30000; tests shorten it).
    static int commandTimeout() { return s_commandTimeout; }
    static void setCommandTimeout(int milliseconds) { s_commandTimeout = milliseconds; }

    // One queue as the scheduler reports it.
    struct QueueInfo
    {
        QString name;
        QString deviceUri;
        // IPP printer-state: 3 idle, 4 processing, 5 stopped; 0 unknown.
        int state = 0;
        QStringList stateReasons;
        bool acceptingJobs = false;

        bool operator==(const QueueInfo& other) const
        {
            return name == other.name && deviceUri == other.deviceUri && state == other.state &&
                   stateReasons == other.stateReasons && acceptingJobs == other.acceptingJobs;
        }
        bool operator!=(const QueueInfo& other) const { return !(*this == other); }
    };

    // Every queue of the scheduler with its state, in the scheduler's order,
    // from one CUPS-Get-Printers request. `ok` is false when the scheduler
    // could not be asked.
    static QList<QueueInfo> queueInfos(bool* ok = nullptr);
    // The same over a connection of the caller's (null: the thread's default
    // connection to the default scheduler).
    static QList<QueueInfo> queueInfos(http_t* http, bool* ok);

    // The names of all destinations (instances are not told apart): the
    // same request and list as listMakerQueues().
    static QSet<QString> allQueueNames();
    // The maker's queues, in the scheduler's order, each name once. Also
    // refreshes knownQueueNames() and listedQueue(). A queue's PPD is only
    // fetched when it changed since the verdict was cached.
    static QStringList listMakerQueues();
    // The names of all destinations seen by the last listMakerQueues().
    static QSet<QString> knownQueueNames();
    // A queue as the last listMakerQueues() saw it (name empty when it was
    // not listed).
    static QueueInfo listedQueue(const QString& queueName);

    // Fetches the queue's PPD into a temporary file and returns its path;
    // empty when the queue has no PPD. The caller deletes the file. The same
    // as QueuePpd::fetch(); a QueuePpd object does both the fetch and the
    // clean-up.
    static QString fetchQueuePpd(const QString& queueName);
    // The destination's "device-uri", or empty.
    static QString queueDeviceUri(const QString& queueName);

    // The queue's state as a display text: "Idle", "Paused" or "Printing"
    // (translated); empty for a queue the scheduler does not know.
    static QString queueStatus(const QString& queueName);
    // The untranslated status word of a reported state ("Idle", "Paused",
    // "Printing"), the word the classification of lpstat's report of the
    // same state gives; empty for an unknown state.
    static QString statusWord(const QueueInfo& queue);
    // The display text of a status word.
    static QString translatedStatus(const QString& word);
    // The classification of `lpstat -p` output: "Idle", "Paused" or
    // "Printing" (translated), else the output itself.
    static QString classifyStatus(const QString& lpstatOutput);

    // Stores the user's default options of the queue with lpoptions. Only
    // options of the queue's PPD with a non-empty value are written. True
    // when lpoptions ran to completion in time and reported success.
    static bool setQueueDefaults(const QString& queueName, const QHash<QString, QString>& values);
    // The lpoptions arguments for these values: "-p" queue, then "-o"
    // keyword=value per PPD option, in PPD group and option order.
    static QStringList lpoptionsArguments(ppd_file_t* ppd, const QString& queueName,
                                          const QHash<QString, QString>& values);
    // The same for a PPD already read, given by its option keywords (the
    // arguments follow their order), without fetching the PPD again.
    static bool setQueueDefaults(const QString& queueName, const QStringList& ppdKeywords,
                                 const QHash<QString, QString>& values);
    static QStringList lpoptionsArguments(const QStringList& ppdKeywords, const QString& queueName,
                                          const QHash<QString, QString>& values);
    // The option keywords of a PPD in group and option order.
    static QStringList ppdKeywords(ppd_file_t* ppd);

    // The maker rule: Manufacturer "Solvane" or "DX_MERO" exactly, a filter
    // line naming a maker filter, and a 1284DeviceID containing "MFG:Solv".
    static bool isMakerPpd(ppd_file_t* ppd);
    // The PPD's filter lines: every cupsFilter line, then every cupsFilter2 line.
    static QStringList filterLines(ppd_file_t* ppd);

private:
    static QSet<QString> s_knownQueueNames;
    static QHash<QString, QueueInfo> s_listedQueues;
    static int s_commandTimeout;
};
