// A queue selection loads every tab's widgets from the user's stored values:
// some two dozen storedValue calls on the selected settings file. This
// measures those calls on a typical file (40 lines) and on one just under
// the 1 MiB limit, so a large file costs one read per selection, not one
// per keyword.
//
//   build/bench/bench_storedvalues --benchmark_repetitions=5
//                                  --benchmark_report_aggregates_only=true

#include "model/PrinterOptionSet.h"
#include "model/UserSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kKeywordsPerSelection = 23;

QString writeSettings(const QTemporaryDir& directory, qint64 bytes)
{
    const QString path = directory.path() + QStringLiteral("/Queue.cfg");
    QByteArray content;
    for (int i = 0; i < kKeywordsPerSelection; ++i)
        content += "Option" + QByteArray::number(i) + "=Choice" + QByteArray::number(i) + "\n";
    for (int i = 0; content.size() + 64 < bytes; ++i)
        content += "CustomAccountIDStore=" + QByteArray::number(i) + "=Account name number " +
                   QByteArray::number(i) + "\n";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

void selectionReads(benchmark::State& state)
{
    QTemporaryDir directory;
    auto* set = new PrinterOptionSet;
    set->setPpdDefault(QStringLiteral("Option0"), QStringLiteral("Choice0"));
    PrinterOptionSet::setCurrentOptionSet(set);
    const QString path = writeSettings(directory, state.range(0));
    for (auto _ : state) {
        // A new selection: the path is set again, then every tab asks.
        UserSettings::setPrinterSettingsPath(path);
        for (int i = 0; i < kKeywordsPerSelection; ++i)
            benchmark::DoNotOptimize(UserSettings::storedValue(QStringLiteral("Option%1").arg(i)));
        benchmark::DoNotOptimize(
            UserSettings::storedValues(QStringLiteral("CustomAccountIDStore")));
    }
    UserSettings::setPrinterSettingsPath(QString());
    PrinterOptionSet::setCurrentOptionSet(nullptr);
}
BENCHMARK(selectionReads)->Arg(1024)->Arg(1000 * 1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
