/*
 * Exercises TelemetryDialog in-process against a fresh temporary data folder for user alice, made
 * in init and deleted in cleanup. Tests call preselectStoredAnswer, then click Ok or Cancel or
 * call accept and reject directly, and read the Settings file back with plain file I/O to compare
 * its exact bytes. The static hasStoredAnswer and storedConsent are checked against hostile
 * layouts (a linked user folder, a settings link to a root-owned file, a FIFO), where no answer
 * counts as stored and consent reads as true. ModalWatcher records the message box shown when an
 * answer cannot be written.
 */
#include "app/TelemetryDialog.h"
#include "tests/support/ModalWatcher.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The consent dialog's preselection and the file it leaves behind. The
// dialog is never run modally here: the tests call its slots directly.
class tst_telemetrydialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void preselection_data();
    void preselection();
    void okStoresTheChoice_data();
    void okStoresTheChoice();
    void cancelStoresNothing();
    void createsTheUserDirectory();
    void unwritableDirectoryStillCloses();
    void foreignAnswerIsNoAnswer_data();
    void foreignAnswerIsNoAnswer();
    void fifoNeverBlocks();
    void refusalIsExplained_data();
    void refusalIsExplained();

private:
    QString settingsPath() const { return data->path() + QStringLiteral("/alice/Settings"); }
    void writeSettings(const QByteArray& content);
    QByteArray readSettings() const;
    // The controls are found by object name, so renaming yesButton, noButton or buttonBox in the
    // dialog breaks these lookups.
    static QRadioButton* yes(TelemetryDialog& dialog)
    {
        return dialog.findChild<QRadioButton*>(QStringLiteral("yesButton"));
    }
    static QRadioButton* no(TelemetryDialog& dialog)
    {
        return dialog.findChild<QRadioButton*>(QStringLiteral("noButton"));
    }
    static QPushButton* boxButton(TelemetryDialog& dialog, QDialogButtonBox::StandardButton which)
    {
        return dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
    }

    QTemporaryDir* data = nullptr;
};

void tst_telemetrydialog::init()
{
    // A new temporary folder per test function, so no row sees a file left by another.
    data = new QTemporaryDir;
    QVERIFY(data->isValid());
    // The data folder and user name are taken from the environment, so these two variables steer
    // every dialog created afterwards.
    qputenv("SOLVANE_DATA_DIR", data->path().toUtf8());
    qputenv("USER", "alice");
}

void tst_telemetrydialog::cleanup()
{
    delete data;
    data = nullptr;
}

// Creates the alice folder as needed and writes the exact bytes, failing when fewer bytes were
// written.
void tst_telemetrydialog::writeSettings(const QByteArray& content)
{
    QVERIFY(QDir().mkpath(data->path() + QStringLiteral("/alice")));
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

QByteArray tst_telemetrydialog::readSettings() const
{
    QFile file(settingsPath());
    // A missing or unreadable file gives an empty QByteArray.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void tst_telemetrydialog::preselection_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<bool>("yesChecked");

    // With no file the dialog proposes Yes; once a file exists, only a line reading exactly
    // "Telemetry=True" selects Yes.
    QTest::newRow("first run: no file") << QByteArray() << true;
    QTest::newRow("False") << QByteArray("Telemetry=False\n") << false;
    QTest::newRow("True") << QByteArray("Telemetry=True\n") << true;
    QTest::newRow("True and an empty line") << QByteArray("Telemetry=True\n\n") << true;
    // Case matters: "TRUE" is not the True line, so the file counts as an answer of No.
    QTest::newRow("capital TRUE") << QByteArray("Telemetry=TRUE\n") << false;
    QTest::newRow("empty file") << QByteArray("") << false;
    // The explicit length keeps the bytes past the embedded zero; the text before that zero holds
    // no True line, so No is selected.
    QTest::newRow("zero byte ends the text") << QByteArray("x\0Telemetry=True\n", 18) << false;
}

void tst_telemetrydialog::preselection()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, yesChecked);
    if (!content.isNull())
        writeSettings(content);

    TelemetryDialog dialog;
    // The constructor alone selects nothing; the stored answer is read only by
    // preselectStoredAnswer.
    QVERIFY(!yes(dialog)->isChecked());
    QVERIFY(!no(dialog)->isChecked());
    dialog.preselectStoredAnswer();
    QCOMPARE(yes(dialog)->isChecked(), yesChecked);
    QCOMPARE(no(dialog)->isChecked(), !yesChecked);
    // Reading never creates the file.
    QCOMPARE(QFile::exists(settingsPath()), !content.isNull());
}

void tst_telemetrydialog::okStoresTheChoice_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<bool>("chooseYes");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("no file, Yes") << QByteArray() << true << QByteArray("Telemetry=True\n");
    QTest::newRow("no file, No") << QByteArray() << false << QByteArray("Telemetry=False\n");
    // The shorter True line overwrites the start of the False line.
    QTest::newRow("False, Yes") << QByteArray("Telemetry=False\n") << true
                                << QByteArray("Telemetry=True\n\n");
    QTest::newRow("True, No") << QByteArray("Telemetry=True\n") << false
                              << QByteArray("Telemetry=False\n");
    // The 16-byte False line exactly covers the 16 bytes of "Telemetry=True\n\n", so nothing of
    // the old content is left.
    QTest::newRow("True with empty line, No")
        << QByteArray("Telemetry=True\n\n") << false << QByteArray("Telemetry=False\n");
    QTest::newRow("True with empty line, Yes")
        << QByteArray("Telemetry=True\n\n") << true << QByteArray("Telemetry=True\n\n");
    // The 15-byte True line exactly covers the 15-byte TRUE line.
    QTest::newRow("capital TRUE, Yes")
        << QByteArray("Telemetry=TRUE\n") << true << QByteArray("Telemetry=True\n");
}

void tst_telemetrydialog::okStoresTheChoice()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, chooseYes);
    QFETCH(QByteArray, after);
    if (!before.isNull())
        writeSettings(before);

    {
        // Scoped so this dialog is destroyed before the file is read and a second dialog opens on
        // it.
        TelemetryDialog dialog;
        dialog.preselectStoredAnswer();
        (chooseYes ? yes(dialog) : no(dialog))->setChecked(true);
        boxButton(dialog, QDialogButtonBox::Ok)->click();
        // Clicking Ok goes through the button box and must end with the dialog accepted.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(readSettings(), after);
    // Written in one step: no temporary file is left beside it.
    QCOMPARE(QDir(data->path() + QStringLiteral("/alice")).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Settings")});

    // The next opening shows the stored answer.
    TelemetryDialog reopened;
    // A new dialog reads back what the first one stored, which also checks the two-newline files
    // still count as True.
    reopened.preselectStoredAnswer();
    QCOMPARE(yes(reopened)->isChecked(), chooseYes);
}

void tst_telemetrydialog::cancelStoresNothing()
{
    TelemetryDialog dialog;
    dialog.preselectStoredAnswer();
    no(dialog)->setChecked(true);
    boxButton(dialog, QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Cancel leaves no file, even with No checked.
    QVERIFY(!QFile::exists(settingsPath()));

    writeSettings("Telemetry=False\n");
    yes(dialog)->setChecked(true);
    // reject on the same dialog, now with an existing False file and Yes checked, must leave the
    // file byte for byte.
    dialog.reject();
    QCOMPARE(readSettings(), QByteArray("Telemetry=False\n"));
}

void tst_telemetrydialog::createsTheUserDirectory()
{
    QVERIFY(!QFileInfo::exists(data->path() + QStringLiteral("/alice")));
    TelemetryDialog dialog;
    dialog.preselectStoredAnswer();
    // On a first run Yes is preselected, so accepting untouched stores True and creates the
    // missing alice folder.
    dialog.accept();
    QCOMPARE(readSettings(), QByteArray("Telemetry=True\n"));
}

void tst_telemetrydialog::unwritableDirectoryStillCloses()
{
    // The per-user directory cannot be created (its parent is missing):
    // nothing is stored, nothing is created, and the dialog still closes.
    qputenv("SOLVANE_DATA_DIR", (data->path() + QStringLiteral("/missing/deeper")).toUtf8());
    // The data folder is switched before the dialog is built, to a path whose parent does not
    // exist.
    TelemetryDialog dialog;
    dialog.preselectStoredAnswer();
    // No readable answer exists, so Yes is proposed as on a first run.
    QVERIFY(yes(dialog)->isChecked());
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Nothing was created along the missing path, not even its first level.
    QVERIFY(!QFileInfo::exists(data->path() + QStringLiteral("/missing")));
}

void tst_telemetrydialog::foreignAnswerIsNoAnswer_data()
{
    QTest::addColumn<QString>("setUp");
    // Anybody can create the user's folder in the shared parent first, or
    // put a link there; such a folder or file holds no answer of the user's.
    QTest::newRow("user folder is a link to another folder") << "folder link";
    QTest::newRow("settings file belongs to root") << "root file";
}

void tst_telemetrydialog::foreignAnswerIsNoAnswer()
{
    QFETCH(QString, setUp);
    const QString userFolder = data->path() + QStringLiteral("/alice");
    if (setUp == QLatin1String("folder link")) {
        const QString elsewhere = data->path() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        QFile planted(elsewhere + QStringLiteral("/Settings"));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write("Telemetry=False\n");
        planted.close();
        QVERIFY(QFile::link(elsewhere, userFolder));
    } else {
        // Running as root the linked file belongs to the user itself, so the row would not test a
        // foreign owner.
        if (::geteuid() == 0)
            QSKIP("root owns the file itself");
        QVERIFY(QDir().mkpath(userFolder));
        // The user folder is genuine but Settings is a link to a file owned by root.
        QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), settingsPath()));
    }

    // The planted answer is ignored: nothing counts as stored and consent reads as true, the
    // first-run default.
    QVERIFY(!TelemetryDialog::hasStoredAnswer());
    QVERIFY(TelemetryDialog::storedConsent());
    TelemetryDialog dialog;
    dialog.preselectStoredAnswer();
    QVERIFY(yes(dialog)->isChecked());
}

// A FIFO named like the settings file is neither waited for nor read. Should
// the read block, a helper thread opens the FIFO for writing after a while,
// which ends the wait and fails the test instead of hanging it.
void tst_telemetrydialog::fifoNeverBlocks()
{
    QVERIFY(QDir().mkpath(data->path() + QStringLiteral("/alice")));
    const QByteArray fifo = QFile::encodeName(settingsPath());
    // mode 0600 gives a FIFO owned by the test user, so ownership alone does not reject it.
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);

    std::atomic<bool> done{false};
    std::atomic<bool> rescued{false};
    // The helper waits up to 100 times 50 ms, five seconds in all, then keeps trying a
    // non-blocking write-open; that open succeeds only while something holds the FIFO open for
    // reading, so success means the read waited, and opening it releases that reader.
    std::thread rescue([&] {
        for (int i = 0; i < 100 && !done; ++i)
            QThread::msleep(50);
        while (!done) {
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                rescued = true;
                ::close(fd);
            }
            QThread::msleep(50);
        }
    });
    const bool stored = TelemetryDialog::hasStoredAnswer();
    const bool consent = TelemetryDialog::storedConsent();
    // Set only after both calls return, so the helper stops within about 50 ms once they are done.
    done = true;
    rescue.join();

    // Any successful write-open during the calls counts as a failure, even though the calls did
    // return.
    QVERIFY2(!rescued, "reading the consent waited for a writer");
    QVERIFY(!stored);
    QVERIFY(consent);
}

void tst_telemetrydialog::refusalIsExplained_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::newRow("user folder is a link to another folder") << "folder link";
    QTest::newRow("settings file is a FIFO") << "fifo";
}

// The answer cannot be kept in someone else's place: nothing is written
// there, and the user is told why instead of silently being asked again.
void tst_telemetrydialog::refusalIsExplained()
{
    QFETCH(QString, setUp);
    const QString userFolder = data->path() + QStringLiteral("/alice");
    const QString elsewhere = data->path() + QStringLiteral("/elsewhere");
    QString shown;
    if (setUp == QLatin1String("folder link")) {
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QFile::link(elsewhere, userFolder));
        // For the linked folder the message has to name the folder, with a trailing slash.
        shown = userFolder + QLatin1Char('/');
    } else {
        QVERIFY(QDir().mkpath(userFolder));
        QCOMPARE(::mkfifo(QFile::encodeName(settingsPath()).constData(), 0600), 0);
        shown = settingsPath();
    }

    // The watcher is set up before the click, so it records the message box opened during accept.
    ModalWatcher watcher;
    TelemetryDialog dialog;
    dialog.preselectStoredAnswer();
    no(dialog)->setChecked(true);
    boxButton(dialog, QDialogButtonBox::Ok)->click();

    // The dialog still closes as accepted even though nothing could be stored.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Exactly one modal window appears during accept, and it is a QMessageBox.
    QCOMPARE(watcher.classNames(), QStringList{QStringLiteral("QMessageBox")});
    QVERIFY2(watcher.texts().constFirst().contains(shown), qPrintable(watcher.texts().join('\n')));
    // Nothing was written through the link into the other folder.
    QVERIFY(!QFileInfo::exists(elsewhere + QStringLiteral("/Settings")));
    if (setUp == QLatin1String("fifo")) {
        QFileInfo fifo(settingsPath());
        // The FIFO is still there and was not replaced by a regular file.
        QVERIFY(!fifo.isFile() && fifo.exists());
    }
}

QTEST_MAIN(tst_telemetrydialog)
#include "tst_telemetrydialog.moc"
