// Cost of one markChoice in a large, densely constrained option set.
//
// The set has 300 options of 4 choices each at levels 0-10, 1200 two-way
// conflicts spread at random plus a hub of 20 options whose choices conflict
// with tens of others, and 60 three-way groups. Every option starts marked
// with its first choice. Each iteration re-marks one option with another
// choice, so the old choice withdraws and the new one applies.
//
// Run: build/bench/bench_markchoice --benchmark_repetitions=10
//      --benchmark_report_aggregates_only=true

#include "model/PrinterOptionSet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int optionCount = 300;
constexpr int choicesPerOption = 4;
constexpr int randomConflicts = 1200;
constexpr int hubOptions = 20;
constexpr int hubConflictsPerChoice = 30;
constexpr int groupCount = 60;

QString keyword(int index)
{
    return QStringLiteral("Opt%1").arg(index);
}

QString choiceKeyword(int index)
{
    return QStringLiteral("c%1").arg(index);
}

PrinterOptionSet* buildSet()
{
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> anyOption(0, optionCount - 1);
    std::uniform_int_distribution<int> anyChoice(0, choicesPerOption - 1);
    std::uniform_int_distribution<int> anyLevel(0, 10);

    auto* set = new PrinterOptionSet;
    for (int i = 0; i < optionCount; ++i) {
        auto* option = new kOption(keyword(i), keyword(i));
        for (int c = 0; c < choicesPerOption; ++c)
            option->addChoice(choiceKeyword(c), choiceKeyword(c));
        option->setLevel(anyLevel(random));
        set->insertOption(option);
    }

    for (int i = 0; i < randomConflicts; ++i)
        set->addConstraint(keyword(anyOption(random)), choiceKeyword(anyChoice(random)),
                           keyword(anyOption(random)), choiceKeyword(anyChoice(random)));
    for (int hub = 0; hub < hubOptions; ++hub) {
        for (int c = 0; c < choicesPerOption; ++c) {
            for (int i = 0; i < hubConflictsPerChoice; ++i)
                set->addConstraint(keyword(hub), choiceKeyword(c), keyword(anyOption(random)),
                                   choiceKeyword(anyChoice(random)));
        }
    }
    for (int i = 0; i < groupCount; ++i) {
        // Conditions on the first choices, which start marked, so that many
        // groups are active and the walks run to their end.
        set->addConstraintGroup({{keyword(anyOption(random)), choiceKeyword(0)},
                                 {keyword(anyOption(random)), choiceKeyword(anyChoice(random) % 2)},
                                 {keyword(anyOption(random)), choiceKeyword(anyChoice(random))}});
    }

    for (kOption* option : set->allOptions())
        option->markChoice(option->choices().first());
    return set;
}

// Round robin over every option: each iteration marks the next option's next
// choice.
void BM_MarkChoice(benchmark::State& state)
{
    std::unique_ptr<PrinterOptionSet> set(buildSet());
    const QList<kOption*> options = set->allOptions();
    int conflicts = 0;
    int groups = 0;
    for (kOption* option : options) {
        for (OptionChoice* choice : option->choices()) {
            conflicts += choice->conflicts().size();
            groups += choice->conditionGroups().size();
        }
    }
    int step = 0;
    for (auto _ : state) {
        kOption* option = options.at(step % options.size());
        OptionChoice* choice = option->choices().at((step / options.size() + 1) % choicesPerOption);
        option->markChoice(choice);
        benchmark::DoNotOptimize(choice);
        ++step;
    }
    state.counters["conflicts"] = conflicts / 2;
    state.counters["groups"] = groups / 3;
}
BENCHMARK(BM_MarkChoice);

// The option with the longest constraint lists, switched between two choices.
void BM_MarkChoiceBusiest(benchmark::State& state)
{
    std::unique_ptr<PrinterOptionSet> set(buildSet());
    kOption* busiest = nullptr;
    int most = -1;
    for (kOption* option : set->allOptions()) {
        int size = 0;
        for (OptionChoice* choice : option->choices())
            size += choice->conflicts().size() + choice->conditionGroups().size();
        if (size > most) {
            most = size;
            busiest = option;
        }
    }
    OptionChoice* first = busiest->choices().at(0);
    OptionChoice* second = busiest->choices().at(1);
    bool flip = false;
    for (auto _ : state) {
        busiest->markChoice(flip ? first : second);
        flip = !flip;
    }
    state.counters["constraints"] = most;
}
BENCHMARK(BM_MarkChoiceBusiest);

} // namespace

BENCHMARK_MAIN();
