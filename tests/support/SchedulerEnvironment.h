#pragma once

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
    static bool removeQueue(const QString& name);
    // Sends an IPP operation without further attributes to a queue, for
    // example IPP_OP_PAUSE_PRINTER or IPP_OP_CUPS_REJECT_JOBS. Any queue name
    // works, one beginning with "-" too.
    static bool queueOperation(const QString& name, int operation);
    // Submits a job that stays printing while `holdFile` exists (at most a
    // minute; see tools/private-cups-filter) and waits until the queue
    // reports it as printing.
    static bool startHeldJob(const QString& name, const QString& holdFile);
};
