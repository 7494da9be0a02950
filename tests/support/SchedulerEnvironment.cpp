/*
 * Connects the test process to a private CUPS scheduler whose files live under the build tree, and
 * sets up and inspects its queues and jobs. apply must run before the other calls: it copies the
 * scheduler's server settings from scheduler/env into the process environment, where the CUPS
 * library and the command line tools read them, and points HOME at a temporary folder. Queues are
 * added, removed and emptied through command line tools. Jobs and printers are queried over IPP on
 * the default connection. startHeldJob submits a job held on a file and waits until the printer
 * reports that it is processing.
 */
#include "tests/support/SchedulerEnvironment.h"

#include "model/CupsHandles.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

// A function-local static: one temporary folder per process, made on first use and removed at
// exit, and shared by every apply call.
QTemporaryDir& temporaryHome()
{
    static QTemporaryDir dir;
    return dir;
}

bool runQuietly(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // Standard error is forwarded; standard output is buffered and never read, so only errors
    // show.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

QString SchedulerEnvironment::schedulerDir()
{
    return TestPaths::binaryDir() + QStringLiteral("/scheduler");
}

QString SchedulerEnvironment::home()
{
    return temporaryHome().path();
}

bool SchedulerEnvironment::apply()
{
    QFile env(schedulerDir() + QStringLiteral("/env"));
    if (!env.open(QIODevice::ReadOnly))
        return false;
    bool server = false;
    // Each line is KEY=value, and the value is everything after the first '='. Lines without '='
    // or starting with it are skipped, and only the two server keys are applied.
    while (!env.atEnd()) {
        const QByteArray line = env.readLine().trimmed();
        const int equals = line.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArray key = line.left(equals);
        if (key == "CUPS_SERVER" || key == "CUPS_SERVERROOT") {
            qputenv(key.constData(), line.mid(equals + 1));
            server = server || key == "CUPS_SERVER";
        }
    }
    // CUPS_SERVER is required; CUPS_SERVERROOT alone is not enough. HOME is replaced last, so a
    // failure leaves HOME as it was, even if the server variables were already set.
    if (!server || !temporaryHome().isValid())
        return false;
    qputenv("HOME", QFile::encodeName(temporaryHome().path()));
    return true;
}

bool SchedulerEnvironment::addQueue(const QString& name, const QString& ppdPath)
{
    // The helper script gets the scheduler folder so that the queue is added to the private
    // scheduler.
    return runQuietly(TestPaths::sourceDir() + QStringLiteral("/tools/private-cups"),
                      {QStringLiteral("add"), schedulerDir(), name, ppdPath});
}

bool SchedulerEnvironment::addFileQueue(const QString& name, const QString& ppdPath,
                                        const QString& outputPath)
{
    return runQuietly(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                       QStringLiteral("file://") + outputPath, QStringLiteral("-P"), ppdPath});
}

QHash<QString, QString> SchedulerEnvironment::jobAttributes(int jobId)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/jobs/%d", jobId);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "all");
    // cupsDoRequest frees the request; IppPtr owns the response.
    const IppPtr response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    QHash<QString, QString> attributes;
    // Status codes up to IPP_STATUS_OK_EVENTS_COMPLETE are the successful range; any error or a
    // missing response gives an empty hash.
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return attributes;
    for (ipp_attribute_t* attr = ippFirstAttribute(response.get()); attr;
         attr = ippNextAttribute(response.get())) {
        // Only named attributes of the job group are kept. Values longer than the buffer are cut
        // short by ippAttributeString.
        if (!ippGetName(attr) || ippGetGroupTag(attr) != IPP_TAG_JOB)
            continue;
        char value[4096];
        ippAttributeString(attr, value, sizeof value);
        attributes.insert(QString::fromUtf8(ippGetName(attr)), QString::fromUtf8(value));
    }
    return attributes;
}

QList<int> SchedulerEnvironment::activeJobs(const QString& name)
{
    cups_job_t* jobs = nullptr;
    // Only active jobs of that queue are listed. The array is freed before returning, so only the
    // ids are kept.
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
    QList<int> ids;
    for (int i = 0; i < count; ++i)
        ids.append(jobs[i].id);
    cupsFreeJobs(count, jobs);
    return ids;
}

bool SchedulerEnvironment::cancelJobs(const QString& name)
{
    return runQuietly(QStringLiteral("cancel"), {QStringLiteral("-a"), name});
}

bool SchedulerEnvironment::removeQueue(const QString& name)
{
    return runQuietly(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
}

namespace {

// The caller owns the returned request until it is handed to cupsDoRequest, which frees it.
ipp_t* printerRequest(const QString& name, ipp_op_t operation)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", name.toUtf8().constData());
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

int printerState(const QString& name)
{
    ipp_t* request = printerRequest(name, IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state");
    const IppPtr response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    ipp_attribute_t* state =
        response ? ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM) : nullptr;
    // 0 means the state could not be read; it is never a valid printer state.
    return state ? ippGetInteger(state, 0) : 0;
}

} // namespace

bool SchedulerEnvironment::queueOperation(const QString& name, int operation)
{
    // Administrative operations go to the "/admin/" resource; the int is the caller's IPP
    // operation code, cast back to ipp_op_t.
    const IppPtr response(
        cupsDoRequest(CUPS_HTTP_DEFAULT, printerRequest(name, ipp_op_t(operation)), "/admin/"));
    return response && ippGetStatusCode(response.get()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

bool SchedulerEnvironment::startHeldJob(const QString& name, const QString& holdFile)
{
    // The hold file is created empty before submission, and its path reaches the job through the
    // "hold:" title.
    QFile hold(holdFile);
    if (!hold.open(QIODevice::WriteOnly))
        return false;
    hold.close();
    const QString job = holdFile + QStringLiteral(".ps");
    QFile document(job);
    if (!document.open(QIODevice::WriteOnly) || document.write("%!PS\nshowpage\n") < 0)
        return false;
    document.close();
    // The maker's filter takes PostScript prepared for the printer as it is.
    const bool submitted =
        runQuietly(QStringLiteral("lp"), {QStringLiteral("-d"), name, QStringLiteral("-t"),
                                          QStringLiteral("hold:") + holdFile, QStringLiteral("-o"),
                                          QStringLiteral("document-format=application/"
                                                         "vnd.cups-postscript"),
                                          job});
    // The job file is removed once lp has returned, since lp has already submitted its contents.
    QFile::remove(job);
    // Polls up to 200 times 50 ms, about 10 seconds, for the printer to report processing; the
    // result is false when submission failed or that state never came.
    for (int i = 0; submitted && i < 200; ++i) {
        if (printerState(name) == IPP_PSTATE_PROCESSING)
            return true;
        QThread::msleep(50);
    }
    return false;
}
