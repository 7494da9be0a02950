#pragma once

#include <QHash>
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

    // The names of all destinations (instances are not told apart).
    static QSet<QString> allQueueNames();
    // The maker's queues, in the scheduler's order, each name once. Also
    // refreshes knownQueueNames().
    static QStringList listMakerQueues();
    // The names of all destinations seen by the last listMakerQueues().
    static QSet<QString> knownQueueNames();

    // Fetches the queue's PPD into a temporary file and returns its path;
    // empty when the queue has no PPD. The caller deletes the file (QueuePpd
    // does both the fetch and the clean-up).
    static QString fetchQueuePpd(const QString& queueName);
    // The destination's "device-uri", or empty.
    static QString queueDeviceUri(const QString& queueName);

    // The queue's state as a display text: "Idle", "Paused" or "Printing"
    // (translated), else lpstat's own output without line ends.
    static QString queueStatus(const QString& queueName);
    // queueStatus() of each queue, in the same order; the lpstat commands run
    // a few at a time side by side.
    static QStringList queueStatuses(const QStringList& queueNames);
    // The classification of lpstat output used by queueStatus().
    static QString classifyStatus(const QString& lpstatOutput);

    // Stores the user's default options of the queue with lpoptions. Only
    // options of the queue's PPD with a non-empty value are written. True
    // when lpoptions ran to completion in time and reported success.
    static bool setQueueDefaults(const QString& queueName, const QHash<QString, QString>& values);
    // The lpoptions arguments for these values: "-p" queue, then "-o"
    // keyword=value per PPD option, in PPD group and option order.
    static QStringList lpoptionsArguments(ppd_file_t* ppd, const QString& queueName,
                                          const QHash<QString, QString>& values);

    // The maker rule: Manufacturer "Solvane" or "DX_MERO" exactly, a filter
    // line naming a maker filter, and a 1284DeviceID containing "MFG:Solv".
    static bool isMakerPpd(ppd_file_t* ppd);
    // The PPD's filter lines: every cupsFilter line, then every cupsFilter2 line.
    static QStringList filterLines(ppd_file_t* ppd);

private:
    static QSet<QString> s_knownQueueNames;
    static int s_commandTimeout;
};
