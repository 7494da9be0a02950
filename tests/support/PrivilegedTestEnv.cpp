#include "tests/support/PrivilegedTestEnv.h"

#include "model/CupsHandles.h"
#include "tests/support/SchedulerEnvironment.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace {

// A fixed directory with one subfolder per checkout name, so each checkout has its own installed
// copy of the tool.
const char* const kRootToolDir = "/usr/local/libexec/optidesk-test/";

} // namespace

// Each check here returns an empty string on success and otherwise a reason a test can use as its
// skip message. The sudo checks run in a fixed order, and the first failure is the reason
// reported. ppdDefault reads a queue's PPD through CUPS, so useScheduler must run first for it to
// reach the private scheduler.
QString PrivilegedTestEnv::useScheduler()
{
    if (!SchedulerEnvironment::apply())
        return QStringLiteral("the private CUPS scheduler of the test fixture is not running");
    return QString();
}

QString PrivilegedTestEnv::sudoMissing()
{
    // Running as root is refused first: the sudo path only means something for an ordinary user.
    if (geteuid() == 0)
        return QStringLiteral("runs as root; the sudo path is tested as the ordinary test user");
    if (QStandardPaths::findExecutable(QStringLiteral("sudo")).isEmpty())
        return QStringLiteral("sudo is not installed");
    if (testPassword().isEmpty())
        return QStringLiteral("no test password in ~/.optidesk-test-password (run tools/test as "
                              "root to set up the test user)");
    if (!QFileInfo(rootTool()).isExecutable())
        return QStringLiteral("the root tool for this checkout is not installed (run tools/test "
                              "as root): ") +
               rootTool();
    return QString();
}

QString PrivilegedTestEnv::buildTool()
{
    return TestPaths::binaryDir() + QStringLiteral("/solPPDWrite_H");
}

QString PrivilegedTestEnv::rootTool()
{
    // tools/as-test-user copies the checkout to ~/optidesk-<hash>; the set-up
    // installs the tool built from it under the same name.
    return QLatin1String(kRootToolDir) + QFileInfo(TestPaths::sourceDir()).fileName() +
           QStringLiteral("/solPPDWrite_H");
}

QString PrivilegedTestEnv::testPassword()
{
    // The scheduler fixture replaces HOME; the password lives in the real one.
    const passwd* entry = getpwuid(getuid());
    // Unknown user or unreadable file gives an empty password, which sudoMissing reports as "no
    // test password".
    if (!entry)
        return QString();
    QFile file(QFile::decodeName(entry->pw_dir) + QStringLiteral("/.optidesk-test-password"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray content = file.readAll();
    // Only one trailing newline is dropped: "secret\n" gives "secret", while other whitespace
    // stays part of the password.
    if (content.endsWith('\n'))
        content.chop(1);
    return QString::fromUtf8(content);
}

QString PrivilegedTestEnv::ppdDefault(const QString& queue, const QString& keyword)
{
    // A missing queue or PPD gives an empty result, the same as a keyword without an option.
    const PpdFilePtr ppd = openQueuePpd(queue.toUtf8().constData());
    if (!ppd)
        return QString();
    ppd_option_t* option = ppdFindOption(ppd.get(), keyword.toUtf8().constData());
    // defchoice is the PPD's default choice for that option.
    return option ? QString::fromUtf8(option->defchoice) : QString();
}
