// The course commands at their largest: the exact inverse of a 29 by 29 matrix
// of small integers and the number-mode investigation of a 29-unknown system,
// each beside the floor of putting the same lines into the same result field.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "GaussSystem.h"
#include "course/CourseCommands.h"

namespace {

struct CourseCase {
    void (*Command)();
    bool Fractions;
    std::string Entry;
};

CourseCase InverseCase() {
    return {tavrix::RunInverseCommand, true, tavrix::bench::SmallIntegerMatrix(tavrix::MaxUnknowns)};
}

CourseCase InvestigationCase() {
    return {tavrix::RunInvestigationCommand, false, tavrix::bench::DominantSystem(tavrix::MaxUnknowns)};
}

void RunCase(benchmark::State& state, const CourseCase& run) {
    tavrix::ResultField field;
    field.EntryText = run.Entry;
    field.FractionMode = run.Fractions;
    tavrix::ScopedWindowServices bound(field);
    for (auto _ : state) {
        field.ClearResults();
        run.Command();
        benchmark::DoNotOptimize(&field);
    }
    std::size_t bytes = 0;
    for (const std::string& line : field.Lines())
        bytes += line.size() + 2;
    state.counters["lines"] = static_cast<double>(field.Lines().size());
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The floor: the lines the run prints, known beforehand, appended to the field one by one.
void LinesFloor(benchmark::State& state, const CourseCase& run) {
    tavrix::ResultField field;
    field.EntryText = run.Entry;
    field.FractionMode = run.Fractions;
    {
        tavrix::ScopedWindowServices bound(field);
        run.Command();
    }
    const std::vector<std::string> lines = field.Lines();
    for (auto _ : state) {
        field.ClearResults();
        for (const std::string& line : lines)
            field.AppendResultLine(line);
        benchmark::DoNotOptimize(&field);
    }
}

void InverseFractions29(benchmark::State& state) {
    RunCase(state, InverseCase());
}
BENCHMARK(InverseFractions29)->Unit(benchmark::kMillisecond);

void InverseFractionsFloor29(benchmark::State& state) {
    LinesFloor(state, InverseCase());
}
BENCHMARK(InverseFractionsFloor29)->Unit(benchmark::kMillisecond);

void InvestigationNumbers29(benchmark::State& state) {
    RunCase(state, InvestigationCase());
}
BENCHMARK(InvestigationNumbers29)->Unit(benchmark::kMillisecond);

void InvestigationNumbersFloor29(benchmark::State& state) {
    LinesFloor(state, InvestigationCase());
}
BENCHMARK(InvestigationNumbersFloor29)->Unit(benchmark::kMillisecond);

} // namespace
