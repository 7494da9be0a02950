#include "model/PrintQueues.h"

#include "model/CupsHandles.h"
#include "model/MakerVerdictCache.h"
#include "model/QueuePpd.h"

#include <QCoreApplication>
#include <QProcess>

#include <ctime>

QSet<QString> PrintQueues::s_knownQueueNames;
QHash<QString, PrintQueues::QueueInfo> PrintQueues::s_listedQueues;
int PrintQueues::s_commandTimeout = 30000;

namespace {

// Waits for a started command within the time limit; a command that does
// not finish in time is killed, so nothing is left behind.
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

namespace {

// One CUPS-Get-Printers request for these attributes of every queue.
IppPtr askForQueues(const char* const* attributes, int count, http_t* http = CUPS_HTTP_DEFAULT)
{
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", count,
                  nullptr, attributes);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    // cupsDoRequest() frees the request.
    IppPtr response(cupsDoRequest(http, request, "/"));
    // A scheduler without queues answers "not found".
    if (response && ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE &&
        ippGetStatusCode(response.get()) != IPP_STATUS_ERROR_NOT_FOUND)
        return nullptr;
    return response;
}

} // namespace

QList<PrintQueues::QueueInfo> PrintQueues::queueInfos(bool* ok)
{
    return queueInfos(CUPS_HTTP_DEFAULT, ok);
}

QList<PrintQueues::QueueInfo> PrintQueues::queueInfos(http_t* http, bool* ok)
{
    // The scheduler's printers and classes, as cupsGetDests() lists them
    // (instances carry their queue's name), with just what the list shows.
    static const char* const attributes[] = {"printer-name", "printer-state",
                                             "printer-state-reasons", "printer-is-accepting-jobs",
                                             "device-uri"};
    QList<QueueInfo> queues;
    const IppPtr response =
        askForQueues(attributes, int(sizeof attributes / sizeof attributes[0]), http);
    if (ok)
        *ok = response != nullptr;
    if (!response)
        return queues;
    // Each printer's attributes form one group, ended by a separator.
    QueueInfo queue;
    const auto finish = [&queues, &queue]() {
        if (!queue.name.isEmpty())
            queues.append(queue);
        queue = QueueInfo();
    };
    for (ipp_attribute_t* attr = ippFirstAttribute(response.get()); attr;
         attr = ippNextAttribute(response.get())) {
        const char* name = ippGetName(attr);
        if (!name) {
            finish();
            continue;
        }
        if (ippGetGroupTag(attr) != IPP_TAG_PRINTER)
            continue;
        const QByteArray key(name);
        if (key == "printer-name" && ippGetValueTag(attr) == IPP_TAG_NAME) {
            queue.name = QString::fromUtf8(ippGetString(attr, 0, nullptr));
        } else if (key == "device-uri" && ippGetValueTag(attr) == IPP_TAG_URI) {
            queue.deviceUri = QString::fromUtf8(ippGetString(attr, 0, nullptr));
        } else if (key == "printer-state" && ippGetValueTag(attr) == IPP_TAG_ENUM) {
            queue.state = ippGetInteger(attr, 0);
        } else if (key == "printer-state-reasons" && ippGetValueTag(attr) == IPP_TAG_KEYWORD) {
            for (int i = 0; i < ippGetCount(attr); ++i)
                queue.stateReasons.append(QString::fromUtf8(ippGetString(attr, i, nullptr)));
        } else if (key == "printer-is-accepting-jobs" && ippGetValueTag(attr) == IPP_TAG_BOOLEAN) {
            queue.acceptingJobs = ippGetBoolean(attr, 0);
        }
    }
    finish();
    return queues;
}

QSet<QString> PrintQueues::allQueueNames()
{
    // The same request and list as queueInfos(), for the names alone: the
    // window asks this after every change of an option.
    static const char* const attributes[] = {"printer-name"};
    QSet<QString> names;
    const IppPtr response = askForQueues(attributes, 1);
    if (!response)
        return names;
    for (ipp_attribute_t* attr = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME);
         attr; attr = ippFindNextAttribute(response.get(), "printer-name", IPP_TAG_NAME)) {
        if (const char* name = ippGetString(attr, 0, nullptr))
            names.insert(QString::fromUtf8(name));
    }
    return names;
}

namespace {

// Whether a queue is the maker's: the cached verdict while the scheduler's
// PPD is not newer than the one it was decided on, else the PPD's own.
// False for a queue whose PPD cannot be fetched or opened.
bool isMakerQueue(const QString& name, MakerVerdictCache& cache)
{
    const std::time_t now = std::time(nullptr);
    const MakerVerdictCache::Entry* cached = cache.find(name);
    // A time to come is no PPD's: such an entry is not trusted.
    if (cached && cached->modified > now)
        cached = nullptr;
    std::time_t modified = cached ? cached->modified : 0;
    bool unchanged = false;
    const PpdFilePtr ppd = QueuePpd::openIfNewer(name, &modified, &unchanged);
    if (unchanged && cached)
        return cached->maker;
    if (!ppd) {
        cache.remove(name);
        return false;
    }
    const bool maker = PrintQueues::isMakerPpd(ppd.get());
    // Times count in seconds: a PPD changed again within the second it was
    // read in would look unchanged, so such a verdict is not kept.
    if (modified > 0 && modified < now)
        cache.store(name, modified, maker);
    else
        cache.remove(name);
    return maker;
}

} // namespace

QStringList PrintQueues::listMakerQueues()
{
    s_knownQueueNames.clear();
    s_listedQueues.clear();
    QStringList result;
    bool answered = false;
    const QList<QueueInfo> queues = queueInfos(&answered);
    if (!answered)
        return result;
    MakerVerdictCache cache;
    cache.load();
    for (const QueueInfo& queue : queues) {
        // Each queue is examined and listed once.
        if (s_knownQueueNames.contains(queue.name))
            continue;
        s_knownQueueNames.insert(queue.name);
        if (isMakerQueue(queue.name, cache)) {
            result.append(queue.name);
            s_listedQueues.insert(queue.name, queue);
        }
    }
    cache.keepOnly(s_knownQueueNames);
    cache.save();
    return result;
}

QSet<QString> PrintQueues::knownQueueNames()
{
    return s_knownQueueNames;
}

PrintQueues::QueueInfo PrintQueues::listedQueue(const QString& queueName)
{
    return s_listedQueues.value(queueName);
}

QString PrintQueues::fetchQueuePpd(const QString& queueName)
{
    return QueuePpd::fetch(queueName);
}

QString PrintQueues::queueDeviceUri(const QString& queueName)
{
    const DestsOwner dest = DestsOwner::named(queueName.toUtf8().constData());
    if (!dest)
        return QString();
    const char* uri = cupsGetOption("device-uri", dest->num_options, dest->options);
    return uri ? QString::fromUtf8(uri) : QString();
}

QString PrintQueues::queueStatus(const QString& queueName)
{
    bool answered = false;
    const QList<QueueInfo> queues = queueInfos(&answered);
    if (!answered)
        return QCoreApplication::translate("QObject",
                                           "Error: Printer does not exist or lpstat failed.");
    for (const QueueInfo& queue : queues) {
        if (queue.name == queueName)
            return translatedStatus(statusWord(queue));
    }
    return QString();
}

QString PrintQueues::statusWord(const QueueInfo& queue)
{
    // What `lpstat -p` reports and its classification makes of it: an idle
    // queue "is idle", a busy one is "now printing" a job, and a stopped one
    // is "disabled", with the reason "Paused" that the scheduler gives a
    // queue stopped without one. Whether the queue accepts jobs is not part
    // of that report: a queue that rejects jobs is still idle.
    switch (queue.state) {
    case IPP_PSTATE_IDLE:
        return QStringLiteral("Idle");
    case IPP_PSTATE_PROCESSING:
        return QStringLiteral("Printing");
    case IPP_PSTATE_STOPPED:
        return QStringLiteral("Paused");
    default:
        return QString();
    }
}

QString PrintQueues::translatedStatus(const QString& word)
{
    if (word == QLatin1String("Idle"))
        return QCoreApplication::translate("QObject", "Idle");
    if (word == QLatin1String("Paused"))
        return QCoreApplication::translate("QObject", "Paused");
    if (word == QLatin1String("Printing"))
        return QCoreApplication::translate("QObject", "Printing");
    return word;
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

QStringList PrintQueues::ppdKeywords(ppd_file_t* ppd)
{
    QStringList keywords;
    if (!ppd)
        return keywords;
    for (int g = 0; g < ppd->num_groups; ++g) {
        const ppd_group_t& group = ppd->groups[g];
        for (int o = 0; o < group.num_options; ++o)
            keywords.append(QString::fromUtf8(group.options[o].keyword));
    }
    return keywords;
}

QStringList PrintQueues::lpoptionsArguments(ppd_file_t* ppd, const QString& queueName,
                                            const QHash<QString, QString>& values)
{
    return lpoptionsArguments(ppdKeywords(ppd), queueName, values);
}

QStringList PrintQueues::lpoptionsArguments(const QStringList& ppdKeywords,
                                            const QString& queueName,
                                            const QHash<QString, QString>& values)
{
    QStringList arguments{QStringLiteral("-p"), queueName};
    for (const QString& keyword : ppdKeywords) {
        const QString value = values.value(keyword);
        if (value.isEmpty())
            continue;
        arguments << QStringLiteral("-o") << keyword + QLatin1Char('=') + value;
    }
    return arguments;
}

bool PrintQueues::setQueueDefaults(const QString& queueName, const QHash<QString, QString>& values)
{
    const QueuePpd ppd(queueName);
    if (!ppd.isOpen())
        return false;
    return setQueueDefaults(queueName, ppdKeywords(ppd.ppd()), values);
}

bool PrintQueues::setQueueDefaults(const QString& queueName, const QStringList& ppdKeywords,
                                   const QHash<QString, QString>& values)
{
    QProcess lpoptions;
    if (!runCommand(lpoptions, QStringLiteral("lpoptions"),
                    lpoptionsArguments(ppdKeywords, queueName, values)))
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
