/*
 * Backs the shared main-window test set-up: small readers for the queue list, the user's lpoptions
 * defaults and the per-queue settings file, plus the window's lifecycle. setUpEnvironment runs
 * once per program; freshUserFolder and openWindow run before each test, closeWindow after it.
 * select has to come before apply or clickApply, because it clears the watcher so that their
 * comparison with appliedText() sees only the messages Apply produced. The window and the watcher
 * are held through raw pointers that openWindow, closeWindow and renewWatcher delete and replace.
 */
#include "tests/support/WindowFixture.h"

#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "tabs/PrinterTab.h"
#include "tests/support/ModalWatcher.h"
#include "tests/support/SchedulerEnvironment.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cups/cups.h>

int WindowFixture::rowOf(const SolDialog& dialog, const QString& queue)
{
    const QTableWidget* table = dialog.printerPage()->table();
    for (int row = 0; row < table->rowCount(); ++row) {
        // Only column 0 is compared, and the first row whose text matches exactly wins.
        if (table->item(row, 0)->text() == queue)
            return row;
    }
    return -1;
}

QString WindowFixture::lpoptions(const QString& queue)
{
    QProcess process;
    process.start(QStringLiteral("lpoptions"), {QStringLiteral("-p"), queue});
    // Waits at most 30 seconds; on a timeout or a failed start, whatever output has been read so
    // far is returned, possibly an empty string.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QHash<QString, QString> WindowFixture::queueDefaults(const QString& queue)
{
    // Trimming drops the trailing newline before cupsParseOptions splits the name=value pairs; it
    // returns the count and allocates the array that the loop reads.
    const QByteArray text = lpoptions(queue).trimmed().toUtf8();
    cups_option_t* options = nullptr;
    const int count = cupsParseOptions(text.constData(), 0, &options);
    QHash<QString, QString> result;
    for (int i = 0; i < count; ++i)
        result.insert(QString::fromUtf8(options[i].name), QString::fromUtf8(options[i].value));
    // Releases the array cupsParseOptions allocated, after every value has been copied into the
    // hash.
    cupsFreeOptions(count, options);
    return result;
}

QStringList WindowFixture::settingsLines(const QString& queue)
{
    QFile file(UserSettings::userDirectory() + queue + QStringLiteral(".cfg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts drops the empty piece after the final newline and any blank lines.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool WindowFixture::setUpEnvironment()
{
    // Short-circuits: when apply() fails, the temporary folders are not checked, and no variable
    // below is set.
    if (!SchedulerEnvironment::apply() || !m_data.isValid() || !m_tmp.isValid())
        return false;
    // Set in the process environment, so the window and any process it starts see this fixture's
    // folders.
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(m_data.path()));
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
    return true;
}

bool WindowFixture::freshUserFolder()
{
    // Removing and recreating the folder gives each test an empty per-user folder; the lpoptions
    // file lives under the temporary HOME, so queueDefaults starts empty too.
    QDir(UserSettings::userDirectory()).removeRecursively();
    UserSettings::ensureUserDirectory();
    QFile::remove(SchedulerEnvironment::home() + QStringLiteral("/.cups/lpoptions"));
    // Only this write decides the result; the removals above are not checked.
    return UserSettings::writeFileAtomically(UserSettings::globalSettingsPath(),
                                             "Telemetry=False\n");
}

SolDialog* WindowFixture::openWindow()
{
    if (!m_watcher)
        m_watcher = new ModalWatcher(this);
    // Deleting a null pointer does nothing, so the first call needs no check.
    delete m_dialog;
    m_dialog = new SolDialog;
    return m_dialog;
}

bool WindowFixture::showWindowActive()
{
    m_dialog->show();
    m_dialog->activateWindow();
    return QTest::qWaitForWindowActive(m_dialog);
}

QStringList WindowFixture::closeWindow()
{
    delete m_dialog;
    m_dialog = nullptr;
    // Clears the process-wide selection and settings path so the next window starts with neither
    // set.
    PrinterOptionSet::setCurrentOptionSet(nullptr);
    UserSettings::setPrinterSettingsPath(QString());
    // Read before the watcher is deleted, so messages shown while the window was being destroyed
    // are included.
    const QStringList seen = m_watcher ? m_watcher->texts() : QStringList();
    delete m_watcher;
    m_watcher = nullptr;
    return seen;
}

void WindowFixture::renewWatcher()
{
    delete m_watcher;
    m_watcher = new ModalWatcher(this);
}

void WindowFixture::select(const QString& queue)
{
    const int row = rowOf(*m_dialog, queue);
    // On failure QVERIFY2 returns from select, so the checks below are skipped and the test is
    // marked failed.
    QVERIFY2(row >= 0, qPrintable(queue + QStringLiteral(" is not listed")));
    m_dialog->printerPage()->table()->setCurrentCell(row, 0);
    // setCurrentCell must build and install the option set before it returns; this checks that it
    // did.
    QVERIFY(PrinterOptionSet::currentOptionSet());
    QCOMPARE(PrinterOptionSet::currentOptionSet()->printerName(), queue);
    // Forgets the messages from selecting, so apply and clickApply compare only what Apply shows.
    m_watcher->clear();
}

bool WindowFixture::apply()
{
    m_watcher->clear();
    // Called by name on the window's own thread, so the slot runs before this returns and the
    // watcher already holds its messages; it bypasses the button's enabled state.
    QMetaObject::invokeMethod(m_dialog, "slotButtonApply");
    // True only for exactly one message equal to appliedText(); no message or any extra one gives
    // false.
    return m_watcher->texts() == QStringList{appliedText()};
}

bool WindowFixture::clickApply()
{
    m_watcher->clear();
    // A disabled button ignores click(), so no message appears and the comparison gives false.
    m_dialog->buttons()->button(QDialogButtonBox::Apply)->click();
    return m_watcher->texts() == QStringList{appliedText()};
}
