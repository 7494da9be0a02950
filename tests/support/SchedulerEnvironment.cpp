#include "tests/support/SchedulerEnvironment.h"

#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QTemporaryDir& temporaryHome()
{
    static QTemporaryDir dir;
    return dir;
}

bool runQuietly(const QString& program, const QStringList& arguments)
{
    QProcess process;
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
    if (!server || !temporaryHome().isValid())
        return false;
    qputenv("HOME", QFile::encodeName(temporaryHome().path()));
    return true;
}

bool SchedulerEnvironment::addQueue(const QString& name, const QString& ppdPath)
{
    return runQuietly(TestPaths::sourceDir() + QStringLiteral("/tools/private-cups"),
                      {QStringLiteral("add"), schedulerDir(), name, ppdPath});
}

bool SchedulerEnvironment::removeQueue(const QString& name)
{
    return runQuietly(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
}
