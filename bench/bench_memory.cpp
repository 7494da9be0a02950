// Peak memory of the panel as a user starts it (the start-up's platform
// defaults, the Fusion style, the main window) with the largest fixture
// selected, on a private scheduler that this program starts with that one
// queue. Meant for a real display, where the platform plugin's share shows:
//
//   xvfb-run -a build/bench/bench_memory
//   QT_XCB_GL_INTEGRATION=xcb_glx xvfb-run -a build/bench/bench_memory
//
// The second line keeps a user's own choice of OpenGL integration, which the
// start-up leaves alone. Counters: peak_rss_MB, the process's peak resident
// memory (getrusage), and rows, the queues listed.

#include "app/Startup.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "tabs/PrinterTab.h"
#include "ui/SolDialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString source = QStringLiteral(SOL_SOURCE_DIR);
const QString queue = QStringLiteral("Velora_C6020");

bool privateCups(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(source + QStringLiteral("/tools/private-cups"), arguments);
    return process.waitForFinished(120000) && process.exitCode() == 0;
}

void PeakMemory(benchmark::State& state)
{
    SolDialog* window = nullptr;
    bool selected = false;
    for (auto _ : state) {
        window = new SolDialog;
        window->show();
        QCoreApplication::processEvents();
        QTableWidget* table = window->printerPage()->table();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() == queue)
                table->setCurrentCell(row, 0);
        }
        // Let the window draw what the selection brought.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
        selected = set && set->printerName() == queue;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["rows"] = window ? window->printerPage()->table()->rowCount() : 0;
    delete window;
    if (!selected)
        state.SkipWithError("the queue was not selected");
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (geteuid() == 0) {
        std::fprintf(stderr, "run as an ordinary user: the window refuses root\n");
        return 1;
    }
    QTemporaryDir dir(QStringLiteral("/tmp/solbench.XXXXXX"));
    const QString cups = dir.path() + QStringLiteral("/cups");
    if (!dir.isValid() || !privateCups({"start", cups})) {
        std::fprintf(stderr, "cannot start the private scheduler\n");
        return 1;
    }
    qputenv("CUPS_SERVER", QFile::encodeName(cups + QStringLiteral("/sock")));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(cups));
    qputenv("HOME", QFile::encodeName(dir.path()));
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    const QString data = dir.path() + QStringLiteral("/data");
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(data));
    const bool added = privateCups(
        {"add", cups, queue, source + QStringLiteral("/tests/data/ppd/solvane-velora-c6020.ppd")});

    int status = 1;
    if (added) {
        // As the start-up does it.
        Startup::setPlatformDefaults();
        QApplication app(argc, argv);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        benchmark::Initialize(&argc, argv);
        std::fprintf(stderr, "platform %s, QT_XCB_GL_INTEGRATION=%s\n",
                     qPrintable(QGuiApplication::platformName()),
                     qgetenv("QT_XCB_GL_INTEGRATION").constData());
        QDir().mkpath(UserSettings::userDirectory());
        QFile consent(UserSettings::globalSettingsPath());
        if (consent.open(QIODevice::WriteOnly) && consent.write("Telemetry=False\n") > 0) {
            consent.close();
            benchmark::RunSpecifiedBenchmarks();
            status = 0;
        }
    } else {
        std::fprintf(stderr, "cannot add the queue\n");
    }
    privateCups({"stop", cups});
    return status;
}
