#include "tests/support/PrivilegedTestEnv.h"

#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cups/cups.h>
#include <cups/ppd.h>

#include <unistd.h>

namespace {

const char* const kRootToolDir = "/usr/local/libexec/optidesk-test/";

bool runQuietly(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(30000))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

QString PrivilegedTestEnv::schedulerMissing()
{
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    if (server.isEmpty() || !QFileInfo::exists(server))
        return QStringLiteral("the private CUPS scheduler is not running (CUPS_SERVER unset)");
    return QString();
}

QString PrivilegedTestEnv::sudoMissing()
{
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
    QFile file(QDir::homePath() + QStringLiteral("/.optidesk-test-password"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray content = file.readAll();
    if (content.endsWith('\n'))
        content.chop(1);
    return QString::fromUtf8(content);
}

bool PrivilegedTestEnv::addQueue(const QString& name, const QString& ppdPath)
{
    return runQuietly(QStringLiteral("lpadmin"),
                      {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                       QStringLiteral("file:/dev/null"), QStringLiteral("-P"), ppdPath});
}

void PrivilegedTestEnv::removeQueue(const QString& name)
{
    runQuietly(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name});
}

QString PrivilegedTestEnv::ppdDefault(const QString& queue, const QString& keyword)
{
    const char* file = cupsGetPPD2(CUPS_HTTP_DEFAULT, queue.toUtf8().constData());
    if (!file)
        return QString();
    const QByteArray path = file;
    ppd_file_t* ppd = ppdOpenFile(path.constData());
    QFile::remove(QString::fromLocal8Bit(path));
    if (!ppd)
        return QString();
    QString choice;
    if (ppd_option_t* option = ppdFindOption(ppd, keyword.toUtf8().constData()))
        choice = QString::fromUtf8(option->defchoice);
    ppdClose(ppd);
    return choice;
}
