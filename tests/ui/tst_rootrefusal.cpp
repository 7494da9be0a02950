#include "app/CommandLine.h"
#include "ui/SolDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

// Run as root, the main window only says that it must not run as root and
// ends the process with status 0. The suite normally runs as an ordinary
// user (tools/test), where this test has nothing to check.
class tst_rootrefusal : public QObject
{
    Q_OBJECT

private slots:
    void refusesRoot();
    void commandLineRefusesRoot_data();
    void commandLineRefusesRoot();
};

void tst_rootrefusal::refusesRoot()
{
    if (geteuid() != 0)
        QSKIP("Only meaningful when the suite runs as root.");

    int fds[2];
    QVERIFY(pipe(fds) == 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        close(fds[0]);
        // Report the message box's title and text through the pipe, then
        // close it; the constructor must end the process by itself.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [fds] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const QByteArray seen = (box->windowTitle() + QLatin1Char('|') + box->text()).toUtf8();
            if (write(fds[1], seen.constData(), size_t(seen.size())) < 0)
                _exit(3);
            box->done(0);
        });
        timer->start(5);
        SolDialog dialog;
        _exit(2); // the window must never come up
    }
    close(fds[1]);
    QByteArray seen;
    char buffer[512];
    ssize_t got;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0)
        seen.append(buffer, int(got));
    close(fds[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(QString::fromUtf8(seen),
             QStringLiteral("Optidesk|Please do not run Solvane Optidesk as root."));
}

void tst_rootrefusal::commandLineRefusesRoot_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("list") << QStringList{"--list"};
    QTest::newRow("set") << QStringList{"--set", "Velora_C6020", "Duplex=None"};
    QTest::newRow("import") << QStringList{"--import-profile", "/nonexistent/office.cfg"};
    QTest::newRow("help with a command") << QStringList{"--list", "--help"};
}

void tst_rootrefusal::commandLineRefusesRoot()
{
    if (geteuid() != 0)
        QSKIP("Only meaningful when the suite runs as root.");
    QFETCH(QStringList, arguments);

    // The commands refuse before they look at anything: status 1, the
    // window's own sentence on standard error, nothing on standard output.
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    QCOMPARE(CommandLine::execute(arguments, out, err), int(CommandLine::Refused));
    out.flush();
    err.flush();
    QCOMPARE(outText, QString());
    QCOMPARE(errText, QStringLiteral("Please do not run Solvane Optidesk as root.\n"));
}

QTEST_MAIN(tst_rootrefusal)
#include "tst_rootrefusal.moc"
