#include "model/PrintQueues.h"

#include "model/QueuePpd.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <memory>
#include <vector>

#include <cups/cups.h>

QSet<QString> PrintQueues::s_knownQueueNames;
int PrintQueues::s_commandTimeout = 30000;

namespace {

// Runs a CUPS command with an argument list. Returns false when it could not
// be started or did not end within the limit; a command still running then is
// killed, so nothing is left behind.
// Waits for a started command within the time limit; a command that does
// not finish in time is killed.
bool finishCommand(QProcess& process)
{
    if (!process.waitForStarted(PrintQueues::commandTimeout()))
        return false;
    if (!process.waitForFinished(PrintQueues::commandTimeout())) {
        process.kill();
        process.waitForFinished(-1);
        return false;
    }
    return true;
}

bool runCommand(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.start(program, arguments, QIODevice::ReadOnly);
    return finishCommand(process);
}

void startLpstat(QProcess& lpstat, const QString& queueName)
{
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-p"), queueName}, QIODevice::ReadOnly);
}

QString statusFromLpstat(QProcess& lpstat)
{
    if (!finishCommand(lpstat))
        return QCoreApplication::translate("QObject",
                                           "Error: Printer does not exist or lpstat failed.");
    QString output = QString::fromUtf8(lpstat.readAllStandardOutput().left(1023));
    output.remove(QLatin1Char('\n'));
    return PrintQueues::classifyStatus(output);
}

bool containsAny(const QString& text, const QStringList& words)
{
    for (const QString& word : words) {
        if (text.contains(word))
            return true;
    }
    return false;
}

} // namespace

const QStringList& PrintQueues::makerManufacturers()
{
    static const QStringList names{QStringLiteral("Solvane"), QStringLiteral("DX_MERO")};
    return names;
}

const QStringList& PrintQueues::makerFilters()
{
    static const QStringList names{QStringLiteral("solfilter_H"), QStringLiteral("solfilter_ras_H"),
                                   QStringLiteral("solfilter_pdf_H"),
                                   QStringLiteral("solfilter_spsl_H")};
    return names;
}

QSet<QString> PrintQueues::allQueueNames()
{
    // The same destinations as cupsGetDests() lists (the scheduler's printers
    // and classes; instances carry their queue's name), but only their names
    // are asked for. The window runs this check after every change of an
    // option, and the full listing costs far more than a frame with many
    // queues.
    QSet<QString> names;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    // cupsDoRequest() frees the request.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        return names;
    for (ipp_attribute_t* attr = ippFindAttribute(response, "printer-name", IPP_TAG_NAME); attr;
         attr = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME)) {
        if (const char* name = ippGetString(attr, 0, nullptr))
            names.insert(QString::fromUtf8(name));
    }
    ippDelete(response);
    return names;
}

QStringList PrintQueues::listMakerQueues()
{
    s_knownQueueNames.clear();
    QStringList result;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests(&dests);
    for (int i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(dests[i].name);
        // Instances of a queue come as entries of their own with the same
        // name; the queue is examined and listed once.
        if (s_knownQueueNames.contains(name))
            continue;
        s_knownQueueNames.insert(name);
        const QueuePpd ppd(name);
        if (ppd.isOpen() && isMakerPpd(ppd.ppd()))
            result.append(name);
    }
    cupsFreeDests(count, dests);
    return result;
}

QSet<QString> PrintQueues::knownQueueNames()
{
    return s_knownQueueNames;
}

QString PrintQueues::fetchQueuePpd(const QString& queueName)
{
    if (queueName.isEmpty())
        return QString();
    char buffer[1024] = "";
    time_t modified = 0;
    const http_status_t status = cupsGetPPD3(CUPS_HTTP_DEFAULT, queueName.toUtf8().constData(),
                                             &modified, buffer, sizeof buffer);
    if (status != HTTP_STATUS_OK) {
        if (buffer[0])
            QFile::remove(QFile::decodeName(buffer));
        return QString();
    }
    return QFile::decodeName(buffer);
}

QString PrintQueues::queueDeviceUri(const QString& queueName)
{
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, queueName.toUtf8().constData(), nullptr);
    if (!dest)
        return QString();
    const char* uri = cupsGetOption("device-uri", dest->num_options, dest->options);
    const QString result = uri ? QString::fromUtf8(uri) : QString();
    cupsFreeDests(1, dest);
    return result;
}

QString PrintQueues::queueStatus(const QString& queueName)
{
    QProcess lpstat;
    startLpstat(lpstat, queueName);
    return statusFromLpstat(lpstat);
}

QStringList PrintQueues::queueStatuses(const QStringList& queueNames)
{
    // Each lpstat mostly waits for the scheduler, so a few run side by side:
    // a table of dozens of queues then costs about as much as a handful.
    constexpr int kSideBySide = 8;
    QStringList statuses;
    statuses.reserve(queueNames.size());
    for (int first = 0; first < queueNames.size(); first += kSideBySide) {
        const int count = qMin(kSideBySide, int(queueNames.size()) - first);
        std::vector<std::unique_ptr<QProcess>> batch;
        for (int i = 0; i < count; ++i) {
            batch.push_back(std::make_unique<QProcess>());
            startLpstat(*batch.back(), queueNames.at(first + i));
        }
        for (const auto& lpstat : batch)
            statuses.append(statusFromLpstat(*lpstat));
    }
    return statuses;
}

QString PrintQueues::classifyStatus(const QString& lpstatOutput)
{
    static const QStringList idle{"idle",    "inactiva",  "inattiva", "inativa",  "inactive",
                                  "inaktiv", "in attesa", "Leerlauf", "leerlauf", "ociosa"};
    static const QStringList paused{"Paused", QString::fromUtf8("désactivée"), "deaktiviert",
                                    "disabilitata", "desativada"};
    static const QStringList printing{"printing",    "stampando ", "imprimiendo ",
                                      "impression ", "druckt ",    "imprimindo "};
    if (containsAny(lpstatOutput, idle))
        return QCoreApplication::translate("QObject", "Idle");
    if (containsAny(lpstatOutput, paused))
        return QCoreApplication::translate("QObject", "Paused");
    if (containsAny(lpstatOutput, printing))
        return QCoreApplication::translate("QObject", "Printing");
    return lpstatOutput;
}

QStringList PrintQueues::lpoptionsArguments(ppd_file_t* ppd, const QString& queueName,
                                            const QHash<QString, QString>& values)
{
    QStringList arguments{QStringLiteral("-p"), queueName};
    if (!ppd)
        return arguments;
    for (int g = 0; g < ppd->num_groups; ++g) {
        const ppd_group_t& group = ppd->groups[g];
        for (int o = 0; o < group.num_options; ++o) {
            const QString keyword = QString::fromUtf8(group.options[o].keyword);
            const QString value = values.value(keyword);
            if (value.isEmpty())
                continue;
            arguments << QStringLiteral("-o") << keyword + QLatin1Char('=') + value;
        }
    }
    return arguments;
}

bool PrintQueues::setQueueDefaults(const QString& queueName, const QHash<QString, QString>& values)
{
    const QueuePpd ppd(queueName);
    if (!ppd.isOpen())
        return false;
    QProcess lpoptions;
    if (!runCommand(lpoptions, QStringLiteral("lpoptions"),
                    lpoptionsArguments(ppd.ppd(), queueName, values)))
        return false;
    return lpoptions.exitStatus() == QProcess::NormalExit && lpoptions.exitCode() == 0;
}

QStringList PrintQueues::filterLines(ppd_file_t* ppd)
{
    QStringList lines;
    if (!ppd)
        return lines;
    for (int i = 0; i < ppd->num_filters; ++i)
        lines.append(QString::fromUtf8(ppd->filters[i]));
    for (ppd_attr_t* attr = ppdFindAttr(ppd, "cupsFilter2", nullptr); attr;
         attr = ppdFindNextAttr(ppd, "cupsFilter2", nullptr)) {
        if (attr->value)
            lines.append(QString::fromUtf8(attr->value));
    }
    return lines;
}

bool PrintQueues::isMakerPpd(ppd_file_t* ppd)
{
    if (!ppd || !ppd->manufacturer)
        return false;
    if (!makerManufacturers().contains(QString::fromUtf8(ppd->manufacturer)))
        return false;

    bool makerFilter = false;
    for (const QString& line : filterLines(ppd)) {
        if (containsAny(line, makerFilters())) {
            makerFilter = true;
            break;
        }
    }
    if (!makerFilter)
        return false;

    for (ppd_attr_t* attr = ppdFindAttr(ppd, "1284DeviceID", nullptr); attr;
         attr = ppdFindNextAttr(ppd, "1284DeviceID", nullptr)) {
        if (attr->value && QString::fromUtf8(attr->value).contains(QLatin1String("MFG:Solv")))
            return true;
    }
    return false;
}
