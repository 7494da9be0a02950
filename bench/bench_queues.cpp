// Cost of building a queue's model and of listing the maker's queues, on a
// private scheduler that this program starts (tools/private-cups) with 50
// queues: 40 of the maker's (the three sample models in turn) and 10 others.
//
//   BuildOptionSet          buildOptionSet on the largest fixture, PPD open
//   OpenAndBuild            ppdOpenFile + buildOptionSet + ppdClose
//   FetchOpenAndBuild       the queue selection path: fetch from the
//                           scheduler, open, build, close, delete
//   LpoptionsList           `lpoptions -p Velora_C6020 -l` as a child process:
//                           CUPS's own fetch-and-parse of the same queue
//   ListMakerQueues         listMakerQueues() over the 50 queues
//
// Run: build/bench/bench_queues --benchmark_repetitions=10
//      --benchmark_report_aggregates_only=true

#include "model/CupsHandles.h"
#include "model/FeatureModelBuilder.h"
#include "model/PrintQueues.h"
#include "model/PrinterOptionSet.h"
#include "model/QueuePpd.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Every fixture and the tools/private-cups script are found relative to this path, so the
// benchmark does not depend on the working directory.
const QString source = QStringLiteral(SOL_SOURCE_DIR);
const QString largest = source + QStringLiteral("/tests/data/ppd/solvane-velora-c6020.ppd");
const QString queue = QStringLiteral("Velora_C6020");

// Runs the private-cups script with the given arguments and forwards its output to this program's
// own channels. The result is true only when the script finishes within 120 s and exits with 0; a
// script still running at the limit counts as a failure.
bool privateCups(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(source + QStringLiteral("/tools/private-cups"), arguments);
    return process.waitForFinished(120000) && process.exitCode() == 0;
}

void BuildOptionSet(benchmark::State& state)
{
    // The PPD is opened once, outside the timed loop, so only buildOptionSet is measured. A failed
    // open skips the benchmark with an error.
    const PpdFilePtr ppd(ppdOpenFile(QFile::encodeName(largest).constData()));
    if (!ppd) {
        state.SkipWithError("cannot open the fixture");
        return;
    }
    for (auto _ : state) {
        // Each iteration gets a fresh set, so no options carry over between runs. DoNotOptimize on
        // the size keeps the build from being optimised away.
        PrinterOptionSet set;
        FeatureModelBuilder::buildOptionSet(ppd.get(), &set);
        benchmark::DoNotOptimize(set.allOptions().size());
    }
}
BENCHMARK(BuildOptionSet)->Unit(benchmark::kMillisecond);

void OpenAndBuild(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(largest);
    for (auto _ : state) {
        PpdFilePtr ppd(ppdOpenFile(path.constData()));
        PrinterOptionSet set;
        FeatureModelBuilder::buildOptionSet(ppd.get(), &set);
        // Resetting here puts ppdClose inside the timed part. This happens before the set's size
        // is read.
        ppd.reset();
        benchmark::DoNotOptimize(set.allOptions().size());
    }
}
BENCHMARK(OpenAndBuild)->Unit(benchmark::kMillisecond);

void FetchOpenAndBuild(benchmark::State& state)
{
    for (auto _ : state) {
        // The caller owns the returned set and deletes it in every iteration. A null result ends
        // the benchmark with an error.
        PrinterOptionSet* set = FeatureModelBuilder::buildForQueue(queue);
        if (!set) {
            state.SkipWithError("no queue");
            return;
        }
        delete set;
    }
}
BENCHMARK(FetchOpenAndBuild)->Unit(benchmark::kMillisecond);

void LpoptionsList(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess lpoptions;
        // The child inherits CUPS_SERVER and HOME from main's qputenv calls, so lpoptions queries
        // the private scheduler.
        lpoptions.start(QStringLiteral("lpoptions"), {"-p", queue, "-l"});
        // A run longer than 30 s or a non-zero exit stops the benchmark. The output is read so
        // that handling it is part of the timing.
        if (!lpoptions.waitForFinished(30000) || lpoptions.exitCode() != 0) {
            state.SkipWithError("lpoptions failed");
            return;
        }
        benchmark::DoNotOptimize(lpoptions.readAllStandardOutput().size());
    }
}
BENCHMARK(LpoptionsList)->Unit(benchmark::kMillisecond);

void ListMakerQueues(benchmark::State& state)
{
    int count = 0;
    // Only the last iteration's count is kept. It is checked after the loop, so the check is not
    // timed. The expected 40 is what main adds: Velora_C6020 plus Maker_01 to Maker_39.
    for (auto _ : state)
        count = PrintQueues::listMakerQueues().size();
    if (count != 40)
        state.SkipWithError("unexpected number of maker queues");
    // The queue total is taken once, after the timing, and is reported as a counter.
    state.counters["queues"] = PrintQueues::knownQueueNames().size();
}
BENCHMARK(ListMakerQueues)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    // All scheduler state lives in this temporary directory. The directory is removed when `dir`
    // goes out of scope, after the scheduler has been stopped.
    QTemporaryDir dir(QStringLiteral("/tmp/solbench.XXXXXX"));
    const QString cups = dir.path() + QStringLiteral("/cups");
    if (!dir.isValid() || !privateCups({"start", cups})) {
        std::fprintf(stderr, "cannot start the private scheduler\n");
        return 1;
    }
    // These are set only after the scheduler has started, since the script is given the path
    // directly. HOME also points into the temporary directory, so per-user settings are not taken
    // from the real home.
    qputenv("CUPS_SERVER", QFile::encodeName(cups + QStringLiteral("/sock")));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(cups));
    qputenv("HOME", QFile::encodeName(dir.path()));

    const QString data = source + QStringLiteral("/tests/data/ppd/");
    const QStringList maker{"solvane-velora-c6020.ppd", "solvane-velora-m2010.ppd",
                            "dxmero-brio-c3.ppd"};
    const QStringList others{"nearmiss-manufacturer.ppd", "nearmiss-deviceid.ppd",
                             "nearmiss-filter.ppd", "quillon-p400.ppd"};
    // The first maker queue is `queue` itself. The others cycle through maker.at(i % 3): Maker_01
    // gets m2010, Maker_02 dxmero, Maker_03 c6020 again. Other_00 to Other_09 cycle through the
    // four other PPDs, so Other_04 reuses nearmiss-manufacturer. After the first failed add, no
    // further adds are tried.
    bool added = privateCups({"add", cups, queue, data + maker.at(0)});
    for (int i = 1; i < 40 && added; ++i)
        added =
            privateCups({"add", cups, QStringLiteral("Maker_%1").arg(i, 2, 10, QLatin1Char('0')),
                         data + maker.at(i % maker.size())});
    for (int i = 0; i < 10 && added; ++i)
        added =
            privateCups({"add", cups, QStringLiteral("Other_%1").arg(i, 2, 10, QLatin1Char('0')),
                         data + others.at(i % others.size())});

    // Once the scheduler has started, it is stopped on both paths. The status is 1 only when
    // adding failed.
    int status = 1;
    if (added) {
        benchmark::RunSpecifiedBenchmarks();
        status = 0;
    } else {
        std::fprintf(stderr, "cannot add the queues\n");
    }
    privateCups({"stop", cups});
    return status;
}
