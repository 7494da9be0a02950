// The profile list with 25 profiles (the most there can be) and loading one
// profile into the tabs, on a private scheduler (tools/private-cups) with
// the largest fixture as the queue Velora_C6020.
//
//   OpenProfileList   the main window's "Profiles..." button clicked: the
//                     directory listed, every file checked, the table filled
//                     and the factory default's details shown, then the
//                     events it posted.
//   ShowDetails       another profile row selected: its file read, its
//                     model PPD opened and built, the details tree filled.
//   LoadProfile       the list's Apply button: the stored-value reader
//                     pointed at the profile, every tab refreshed and a
//                     constraint pass run.
//
// Run as an ordinary user, e.g.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_profiles --benchmark_repetitions=10

#include "model/PrinterOptionSet.h"
#include "model/ProfileFile.h"
#include "model/UserSettings.h"
#include "profiles/ProfileDialog.h"
#include "tabs/PrinterTab.h"
#include "ui/SolDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cups/cups.h>

#include <cstdio>
#include <unistd.h>

namespace {

const QString source = QStringLiteral(SOL_SOURCE_DIR);
const QString queue = QStringLiteral("Velora_C6020");
const QString largest = source + QStringLiteral("/tests/data/ppd/solvane-velora-c6020.ppd");
SolDialog* window = nullptr;

bool privateCups(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(source + QStringLiteral("/tools/private-cups"), arguments);
    return process.waitForFinished(120000) && process.exitCode() == 0;
}

bool selectQueue()
{
    QTableWidget* table = window->printerPage()->table();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0) && table->item(row, 0)->text() == queue) {
            table->setCurrentCell(row, 0);
            QCoreApplication::processEvents();
            return PrinterOptionSet::currentOptionSet() != nullptr;
        }
    }
    return false;
}

void OpenProfileList(benchmark::State& state)
{
    ProfileDialog* list = window->profileList();
    for (auto _ : state) {
        window->profiles()->click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (list->profileTable->rowCount() != ProfileFile::maxProfiles + 1)
            state.SkipWithError("the list does not hold every profile");
        list->close();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void ShowDetails(benchmark::State& state)
{
    ProfileDialog* list = window->profileList();
    window->profiles()->click();
    int row = 1;
    for (auto _ : state) {
        list->profileTable->setCurrentCell(row, 0);
        QCoreApplication::processEvents();
        row = row % ProfileFile::maxProfiles + 1;
    }
    list->close();
}

void LoadProfile(benchmark::State& state)
{
    ProfileDialog* list = window->profileList();
    window->profiles()->click();
    list->profileTable->setCurrentCell(1, 0);
    QAbstractButton* apply = list->buttonBox->buttons().at(2);
    for (auto _ : state) {
        apply->click();
        QCoreApplication::processEvents();
    }
    if (UserSettings::printerSettingsPath() !=
        ProfileFile::profilePath(list->profileTable->item(1, 0)->text()))
        state.SkipWithError("the profile was not loaded");
    list->close();
}

} // namespace

int main(int argc, char** argv)
{
    if (::geteuid() == 0) {
        std::fprintf(stderr, "run as an ordinary user: the window refuses root\n");
        return 1;
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir(QStringLiteral("/tmp/solbench.XXXXXX"));
    const QString cups = dir.path() + QStringLiteral("/cups");
    if (!dir.isValid() || !privateCups({"start", cups}) ||
        !privateCups({"add", cups, queue, largest})) {
        std::fprintf(stderr, "cannot start the private scheduler\n");
        privateCups({"stop", cups});
        return 1;
    }
    const QByteArray socket = QFile::encodeName(cups + QStringLiteral("/sock"));
    qputenv("CUPS_SERVER", socket);
    qputenv("CUPS_SERVERROOT", QFile::encodeName(cups));
    cupsSetServer(socket.constData());
    qputenv("HOME", QFile::encodeName(dir.path() + QStringLiteral("/home")));
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    QDir().mkpath(dir.path() + QStringLiteral("/home"));
    const QString data = dir.path() + QStringLiteral("/data");
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(data));
    QDir().mkpath(data + QStringLiteral("/ppd9"));
    QFile::copy(largest, data + QStringLiteral("/ppd9/Solvane_Velora_C6020_MFP.ppd"));
    UserSettings::ensureUserDirectory();
    UserSettings::writeFileAtomically(UserSettings::globalSettingsPath(), "Telemetry=False\n");

    // A message (none is expected) is reported and closed, never waited for.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "message: %s\n", qPrintable(box->text()));
            box->accept();
        }
    });
    closer.start(10);

    window = new SolDialog;
    window->show();
    QCoreApplication::processEvents();
    if (!selectQueue()) {
        std::fprintf(stderr, "cannot select %s\n", qPrintable(queue));
        privateCups({"stop", cups});
        return 1;
    }
    // 25 profiles of everything the tabs store, as Save As writes them.
    const QMultiHash<QString, QString> settings = SolDialog::collectAllSettings(window->allTabs());
    for (int i = 0; i < ProfileFile::maxProfiles; ++i)
        UserSettings::writeProfileFile(
            ProfileFile::profilePath(QStringLiteral("Profile %1").arg(i)), settings,
            QStringLiteral("Saved for\nbenchmarking"));

    benchmark::RegisterBenchmark("OpenProfileList", OpenProfileList)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("ShowDetails", ShowDetails)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("LoadProfile", LoadProfile)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();

    delete window;
    privateCups({"stop", cups});
    return 0;
}
