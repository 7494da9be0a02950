// The main window's reactions, on a private scheduler that this program
// starts (tools/private-cups) with 50 queues: 40 of the maker's (the three
// sample models in turn) and 10 others. The window shows every tab that
// exists, with the largest fixture queue (Velora_C6020) selected.
//
//   ClickMediaType      the Basic tab's media type combo box changes (Plain
//                       <-> Transparency, which conflicts with duplex and
//                       finishing): markOption, the constraint pass with its
//                       repeats and installed-printers checks, then the
//                       events the change posted
//   ClickDuplex         the duplex group's buttons clicked in turn
//   AllQueueNames       one installed-printers query (allQueueNames)
//   SelectQueue         the Printer tab's row changes to Velora_C6020 (from
//                       another maker queue): fetch, build, refresh of every
//                       tab, constraint pass, buttons enabled
//   LpoptionsList       `lpoptions -p Velora_C6020 -l` as a child process:
//                       CUPS's own fetch-and-parse of the same queue
//   QueueStatus         one queue's status (an lpstat child process); the
//                       Printer tab asks it for every listed queue when the
//                       window's texts are refreshed on a selection
//
// The window refuses root: run as an ordinary user with a display or
// QT_QPA_PLATFORM=offscreen, for example
//   QT_QPA_PLATFORM=offscreen build/bench/bench_mainwindow
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include "model/PrintQueues.h"
#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"
#include "tabs/PrinterTab.h"
#include "ui/ComboBoxEx.h"
#include "ui/SolButtonGroup.h"
#include "ui/SolDialog.h"
#include "ui/Tab.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

const QString source = QStringLiteral(SOL_SOURCE_DIR);
const QString queue = QStringLiteral("Velora_C6020");
SolDialog* window = nullptr;

bool privateCups(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(source + QStringLiteral("/tools/private-cups"), arguments);
    return process.waitForFinished(120000) && process.exitCode() == 0;
}

int rowOf(const QString& name)
{
    QTableWidget* table = window->printerPage()->table();
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0) && table->item(row, 0)->text() == name)
            return row;
    }
    return -1;
}

bool selectQueue(const QString& name)
{
    const int row = rowOf(name);
    if (row < 0)
        return false;
    window->printerPage()->table()->setCurrentCell(row, 0);
    QCoreApplication::processEvents();
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    return set && set->printerName() == name;
}

template <class T> T* findWidget(const QString& accessibleName)
{
    for (Tab* tab : window->allTabs()) {
        for (T* widget : tab->findChildren<T*>()) {
            if (widget->accessibleName() == accessibleName)
                return widget;
        }
    }
    return nullptr;
}

void ClickMediaType(benchmark::State& state)
{
    if (!selectQueue(queue)) {
        state.SkipWithError("cannot select the queue");
        return;
    }
    auto* combo = findWidget<ComboBoxEx>(QStringLiteral("cmbBxMediaType"));
    const int plain = combo ? combo->findText(QStringLiteral("Plain")) : -1;
    const int transparency = combo ? combo->findText(QStringLiteral("Transparency")) : -1;
    if (plain < 0 || transparency < 0) {
        state.SkipWithError("no media type combo box");
        return;
    }
    combo->setCurrentIndex(plain);
    QCoreApplication::processEvents();
    bool toTransparency = true;
    for (auto _ : state) {
        combo->setCurrentIndex(toTransparency ? transparency : plain);
        QCoreApplication::processEvents();
        toTransparency = !toTransparency;
    }
    combo->setCurrentIndex(plain);
    QCoreApplication::processEvents();
}
BENCHMARK(ClickMediaType)->Unit(benchmark::kMillisecond);

void ClickDuplex(benchmark::State& state)
{
    if (!selectQueue(queue)) {
        state.SkipWithError("cannot select the queue");
        return;
    }
    auto* group = findWidget<SolButtonGroup>(QStringLiteral("butGroupDuplex"));
    if (!group || group->count() < 2) {
        state.SkipWithError("no duplex group");
        return;
    }
    int index = 0;
    for (auto _ : state) {
        index = (index + 1) % group->count();
        group->button(index)->click();
        QCoreApplication::processEvents();
    }
    group->button(0)->click();
    QCoreApplication::processEvents();
}
BENCHMARK(ClickDuplex)->Unit(benchmark::kMillisecond);

void AllQueueNames(benchmark::State& state)
{
    int count = 0;
    for (auto _ : state)
        count = PrintQueues::allQueueNames().size();
    state.counters["queues"] = count;
}
BENCHMARK(AllQueueNames)->Unit(benchmark::kMillisecond);

void SelectQueue(benchmark::State& state)
{
    const int row = rowOf(queue);
    const int other = rowOf(QStringLiteral("Maker_01"));
    if (row < 0 || other < 0) {
        state.SkipWithError("queues missing from the list");
        return;
    }
    QTableWidget* table = window->printerPage()->table();
    for (auto _ : state) {
        state.PauseTiming();
        table->setCurrentCell(other, 0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        table->setCurrentCell(row, 0);
        QCoreApplication::processEvents();
    }
    PrinterOptionSet* set = PrinterOptionSet::currentOptionSet();
    if (!set || set->printerName() != queue)
        state.SkipWithError("the queue was not selected");
}
BENCHMARK(SelectQueue)->Unit(benchmark::kMillisecond);

void LpoptionsList(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess lpoptions;
        lpoptions.start(QStringLiteral("lpoptions"), {"-p", queue, "-l"});
        if (!lpoptions.waitForFinished(30000) || lpoptions.exitCode() != 0) {
            state.SkipWithError("lpoptions failed");
            return;
        }
        benchmark::DoNotOptimize(lpoptions.readAllStandardOutput().size());
    }
}
BENCHMARK(LpoptionsList)->Unit(benchmark::kMillisecond);

void QueueStatus(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PrintQueues::queueStatus(queue).size());
    state.counters["rows"] = window->printerPage()->table()->rowCount();
}
BENCHMARK(QueueStatus)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (geteuid() == 0) {
        std::fprintf(stderr, "run as an ordinary user: the window refuses root\n");
        return 1;
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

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

    // The per-user folder with the consent file: no first-run question.
    const QString data = dir.path() + QStringLiteral("/data");
    qputenv("SOLVANE_DATA_DIR", QFile::encodeName(data));
    QDir().mkpath(UserSettings::userDirectory());
    QFile consent(UserSettings::globalSettingsPath());
    if (!consent.open(QIODevice::WriteOnly) || consent.write("Telemetry=False\n") < 0) {
        std::fprintf(stderr, "cannot write the consent file\n");
        return 1;
    }
    consent.close();

    const QString ppds = source + QStringLiteral("/tests/data/ppd/");
    const QStringList maker{"solvane-velora-c6020.ppd", "solvane-velora-m2010.ppd",
                            "dxmero-brio-c3.ppd"};
    const QStringList others{"nearmiss-manufacturer.ppd", "nearmiss-deviceid.ppd",
                             "nearmiss-filter.ppd", "quillon-p400.ppd"};
    bool added = privateCups({"add", cups, queue, ppds + maker.at(0)});
    for (int i = 1; i < 40 && added; ++i)
        added =
            privateCups({"add", cups, QStringLiteral("Maker_%1").arg(i, 2, 10, QLatin1Char('0')),
                         ppds + maker.at(i % maker.size())});
    for (int i = 0; i < 10 && added; ++i)
        added =
            privateCups({"add", cups, QStringLiteral("Other_%1").arg(i, 2, 10, QLatin1Char('0')),
                         ppds + others.at(i % others.size())});

    int status = 1;
    if (added) {
        window = new SolDialog;
        window->show();
        QCoreApplication::processEvents();
        // The first selection writes the queue's settings file; later ones
        // find it, as on every start after the first.
        if (selectQueue(QStringLiteral("Maker_01")) && selectQueue(queue)) {
            benchmark::RunSpecifiedBenchmarks();
            status = 0;
        } else {
            std::fprintf(stderr, "cannot select the queues\n");
        }
        delete window;
    } else {
        std::fprintf(stderr, "cannot add the queues\n");
    }
    privateCups({"stop", cups});
    return status;
}
