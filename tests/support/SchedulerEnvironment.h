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
};
