// Bringing the desktop applications' print settings in line walks the whole
// home directory. This compares syncDesktopSettings on a home directory of
// 100,000 small files with a bare `find HOME > /dev/null` on the same tree.
//
//   build/bench/bench_desktopsync --benchmark_repetitions=9 \
//       --benchmark_report_aggregates_only=true
//
// The tree is created once in a temporary directory and removed at the end.

#include "desktop/DesktopSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kTopDirectories = 20;
constexpr int kSubDirectories = 50;
constexpr int kFilesPerDirectory = 100; // 20 * 50 * 100 = 100,000 files

QTemporaryDir* g_root = nullptr;

QString homePath()
{
    return g_root->path() + QStringLiteral("/home");
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

bool createTree()
{
    g_root = new QTemporaryDir;
    if (!g_root->isValid())
        return false;
    const QString home = homePath();
    for (int top = 0; top < kTopDirectories; ++top) {
        for (int sub = 0; sub < kSubDirectories; ++sub) {
            const QString directory = QStringLiteral("%1/d%2/s%3/").arg(home).arg(top).arg(sub);
            if (!QDir().mkpath(directory))
                return false;
            for (int file = 0; file < kFilesPerDirectory; ++file)
                writeFile(directory + QStringLiteral("f%1.txt").arg(file), "x");
        }
    }
    // The files the sync rewrites on every run (the deleted kinds are gone
    // after the first one).
    QDir().mkpath(home + QStringLiteral("/.config/gedit"));
    QDir().mkpath(home + QStringLiteral("/.config/libreoffice/4/user"));
    writeFile(home + QStringLiteral("/.config/gedit/gedit-page-setup"), "[Page Setup]\n");
    writeFile(home + QStringLiteral("/.config/libreoffice/4/user/registrymodifications.xcu"),
              "<item><prop oor:name=\"Collate\"><value>true</value></prop></item>\n");
    return true;
}

void BM_FindWalk(benchmark::State& state)
{
    const QString home = homePath();
    for (auto _ : state) {
        QProcess find;
        find.setStandardOutputFile(QProcess::nullDevice());
        find.start(QStringLiteral("find"), {home});
        find.waitForFinished(-1);
        if (find.exitCode() != 0)
            state.SkipWithError("find failed");
    }
}
BENCHMARK(BM_FindWalk)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SyncDesktopSettings(benchmark::State& state)
{
    qputenv("HOME", QFile::encodeName(homePath()));
    for (auto _ : state)
        DesktopSettings::syncDesktopSettings(QStringLiteral("A4"));
}
BENCHMARK(BM_SyncDesktopSettings)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with a page size that changes on every run, so both files are
// rewritten (and synced to disk) each time.
void BM_SyncDesktopSettingsRewriting(benchmark::State& state)
{
    qputenv("HOME", QFile::encodeName(homePath()));
    const QString home = homePath();
    bool letter = false;
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(home + QStringLiteral("/.config/libreoffice/4/user/registrymodifications.xcu"),
                  "<item><prop oor:name=\"Collate\"><value>true</value></prop></item>\n");
        letter = !letter;
        state.ResumeTiming();
        DesktopSettings::syncDesktopSettings(letter ? QStringLiteral("Letter")
                                                    : QStringLiteral("A4"));
    }
}
BENCHMARK(BM_SyncDesktopSettingsRewriting)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!createTree()) {
        std::fprintf(stderr, "cannot create the home directory tree\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_root;
    return 0;
}
