#pragma once

#include <QHash>
#include <QList>
#include <QString>

// Points a test process at the private CUPS scheduler of the test fixture
// (CUPS_SERVER, CUPS_SERVERROOT) and gives it an empty temporary HOME, so
// lpoptions never touches a real user's defaults. Call apply() at the start
// of the test (initTestCase), before anything uses libcups.
// Tests that use it carry the marker SOL_TEST_NEEDS_SCHEDULER.
class SchedulerEnvironment
{
public:
    static bool apply();
    // The scheduler's folder (ServerRoot, logs, socket).
    static QString schedulerDir();
    // The temporary HOME made by apply().
    static QString home();
    // Adds a queue (file:/dev/null) with the given PPD to the scheduler.
    static bool addQueue(const QString& name, const QString& ppdPath);
    // Adds a queue whose device is the file `outputPath`: the scheduler
    // writes each job's output there (the test scheduler allows file devices).
    static bool addFileQueue(const QString& name, const QString& ppdPath,
                             const QString& outputPath);
    static bool removeQueue(const QString& name);
    // A job's attributes as the scheduler reports them (Get-Job-Attributes,
    // all of them), each value as libcups words it; empty when the job is
    // unknown.
    static QHash<QString, QString> jobAttributes(int jobId);
    // The ids of the queue's jobs that have not ended.
    static QList<int> activeJobs(const QString& name);
    // Cancels every job of the queue.
    static bool cancelJobs(const QString& name);
    // Sends an IPP operation without further attributes to a queue, for
    // example IPP_OP_PAUSE_PRINTER or IPP_OP_CUPS_REJECT_JOBS. Any queue name
    // works, one beginning with "-" too.
    static bool queueOperation(const QString& name, int operation);
    // Submits a job that stays printing while `holdFile` exists (at most a
    // minute; see tools/private-cups-filter) and waits until the queue
    // reports it as printing.
    static bool startHeldJob(const QString& name, const QString& holdFile);
};
