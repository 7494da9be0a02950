#include "app/TelemetryDialog.h"
#include "ui/SolDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

// The main window asks for the consent before it appears, as long as no
// global settings file exists. The consent dialog is answered from inside
// its own modal loop by a zero-time timer.
class tst_firstrun : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cancelLeavesNoFileAndAsksAgain();
    void okStoresYes();
    void laterRunsDoNotAsk();
    void foreignFolderStillAsks();

private:
    // Answers the next modal consent dialog with the given button; counts
    // the answered dialogs in `answered`.
    void answerNextConsent(QDialogButtonBox::StandardButton button);
    QString settingsPath() const { return data->path() + QStringLiteral("/bob/Settings"); }

    QTemporaryDir* data = nullptr;
    int answered = 0;
};

void tst_firstrun::init()
{
    if (geteuid() == 0)
        QSKIP("The main window refuses to run as root");
    data = new QTemporaryDir;
    QVERIFY(data->isValid());
    qputenv("SOLVANE_DATA_DIR", data->path().toUtf8());
    qputenv("USER", "bob");
    answered = 0;
}

void tst_firstrun::cleanup()
{
    delete data;
    data = nullptr;
}

void tst_firstrun::answerNextConsent(QDialogButtonBox::StandardButton button)
{
    QTimer::singleShot(0, this, [this, button] {
        auto* consent = qobject_cast<TelemetryDialog*>(QApplication::activeModalWidget());
        if (!consent)
            return;
        ++answered;
        consent->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(button)->click();
    });
}

void tst_firstrun::cancelLeavesNoFileAndAsksAgain()
{
    answerNextConsent(QDialogButtonBox::Cancel);
    delete new SolDialog;
    QCOMPARE(answered, 1);
    QVERIFY(!QFile::exists(settingsPath()));

    answerNextConsent(QDialogButtonBox::Cancel);
    delete new SolDialog;
    QCOMPARE(answered, 2);
}

void tst_firstrun::okStoresYes()
{
    answerNextConsent(QDialogButtonBox::Ok);
    delete new SolDialog;
    QCOMPARE(answered, 1);
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Telemetry=True\n"));
}

void tst_firstrun::laterRunsDoNotAsk()
{
    QVERIFY(QDir().mkpath(data->path() + QStringLiteral("/bob")));
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Telemetry=False\n");
    file.close();

    answerNextConsent(QDialogButtonBox::Ok);
    delete new SolDialog;
    QCoreApplication::processEvents();
    QCOMPARE(answered, 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("Telemetry=False\n"));
}

// Someone else created the user's folder (here: a link to a folder of
// theirs) with an answer in it: that answer is not the user's, so the
// question is still asked.
void tst_firstrun::foreignFolderStillAsks()
{
    const QString elsewhere = data->path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    QFile planted(elsewhere + QStringLiteral("/Settings"));
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.write("Telemetry=True\n");
    planted.close();
    QVERIFY(QFile::link(elsewhere, data->path() + QStringLiteral("/bob")));

    answerNextConsent(QDialogButtonBox::Cancel);
    delete new SolDialog;
    QCOMPARE(answered, 1);
    QVERIFY(planted.open(QIODevice::ReadOnly));
    QCOMPARE(planted.readAll(), QByteArray("Telemetry=True\n"));
}

QTEST_MAIN(tst_firstrun)
#include "tst_firstrun.moc"
