// The page list check of the page insert feature, on the inputs that cost it
// most: lists as long as a line edit holds (32767 characters), each answered
// by a different step of the check.
//
//   ShortList         "3, 5-7,5": what users type
//   ManyFullRanges    "2-51,2-51,...": every element counted out, all valid
//   ManyHugeRanges    "2-2000000000,...": refused at the first range
//   LongNumber        32767 digits: one number, out of range
//   ManySmallNumbers  "2,3,...": more than 50 distinct pages
//   ManyElementsBadEnd "3,3,...,3 5": the form of every element is checked
//                     before the last one is refused
//   ManyBlanks        "3" and 32765 blanks and "4": refused as two numbers
//
//   build/bench/bench_pagelist

#include "model/PageList.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

constexpr int lineLength = 32767;

QString repeated(const QString& element, const QString& tail = QString())
{
    QString text;
    while (text.size() + element.size() + 1 + tail.size() <= lineLength) {
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += element;
    }
    if (!tail.isEmpty())
        text += QLatin1Char(',') + tail;
    return text;
}

void run(benchmark::State& state, const QString& text)
{
    for (auto _ : state) {
        PageList::Result result = PageList::check(text, false);
        benchmark::DoNotOptimize(result);
    }
    state.counters["chars"] = text.size();
}

void BM_ShortList(benchmark::State& state)
{
    run(state, QStringLiteral("3, 5-7,5"));
}
BENCHMARK(BM_ShortList);

void BM_ManyFullRanges(benchmark::State& state)
{
    run(state, repeated(QStringLiteral("2-51")));
}
BENCHMARK(BM_ManyFullRanges);

void BM_ManyHugeRanges(benchmark::State& state)
{
    run(state, repeated(QStringLiteral("2-2000000000")));
}
BENCHMARK(BM_ManyHugeRanges);

void BM_LongNumber(benchmark::State& state)
{
    run(state, QString(lineLength, QLatin1Char('7')));
}
BENCHMARK(BM_LongNumber);

void BM_ManySmallNumbers(benchmark::State& state)
{
    QStringList pages;
    int length = 0;
    for (int page = 2; length < lineLength - 4; page = page % 500 + 2) {
        pages.append(QString::number(page));
        length += pages.constLast().size() + 1;
    }
    run(state, pages.join(QLatin1Char(',')));
}
BENCHMARK(BM_ManySmallNumbers);

void BM_ManyElementsBadEnd(benchmark::State& state)
{
    run(state, repeated(QStringLiteral("3"), QStringLiteral("3 5")));
}
BENCHMARK(BM_ManyElementsBadEnd);

void BM_ManyBlanks(benchmark::State& state)
{
    run(state,
        QStringLiteral("3") + QString(lineLength - 2, QLatin1Char(' ')) + QStringLiteral("4"));
}
BENCHMARK(BM_ManyBlanks);

} // namespace

BENCHMARK_MAIN();
