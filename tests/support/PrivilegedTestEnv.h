#pragma once

#include <QString>
#include <QStringList>

// What the privileged tests need: the private scheduler, queues made from a
// fixture PPD, the root tool (built in the build tree, and the root-owned
// copy that the test user may run through sudo) and the test user's password.
// The sudo pieces exist only when the suite was started by root through
// tools/test, whose set-up gives the test user a password and a sudo rule.
class PrivilegedTestEnv
{
public:
    // Points the process at the fixture's private scheduler (and a temporary
    // HOME, see SchedulerEnvironment); empty on success, else why not.
    static QString useScheduler();
    // Empty when the sudo path can be tested, else why not.
    static QString sudoMissing();

    // The tool in the build tree (run directly, as the test user).
    static QString buildTool();
    // The root-owned tool that the sudo rule allows.
    static QString rootTool();
    // The test user's password as the set-up stored it in the user's real
    // home; empty when unknown.
    static QString testPassword();

    // The queue's PPD default of the keyword, fetched afresh from the
    // scheduler; empty when there is none.
    static QString ppdDefault(const QString& queue, const QString& keyword);
};
