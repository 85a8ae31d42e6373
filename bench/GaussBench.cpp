// A complete 29-unknown number-mode Gauss run, beside the floor of putting the same lines into the same in-memory
// result field.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "GaussSystem.h"
#include "solvers/Commands.h"

namespace {

void EnterSystem(tavrix::ResultField& field) {
    field.EntryText = tavrix::bench::DominantSystem(tavrix::MaxUnknowns);
    field.FractionMode = false;
}

void GaussNumbers29(benchmark::State& state) {
    tavrix::ResultField field;
    EnterSystem(field);
    tavrix::ScopedWindowServices bound(field);
    for (auto _ : state) {
        field.ClearResults();
        tavrix::RunGaussCommand();
        benchmark::DoNotOptimize(&field);
    }
    state.counters["lines"] = static_cast<double>(field.Lines().size());
}
BENCHMARK(GaussNumbers29)->Unit(benchmark::kMillisecond);

// The floor: the lines the run prints, known beforehand, appended to the field one by one.
void LinesFloor29(benchmark::State& state) {
    tavrix::ResultField field;
    EnterSystem(field);
    {
        tavrix::ScopedWindowServices bound(field);
        tavrix::RunGaussCommand();
    }
    const std::vector<std::string> lines = field.Lines();
    for (auto _ : state) {
        field.ClearResults();
        for (const std::string& line : lines)
            field.AppendResultLine(line);
        benchmark::DoNotOptimize(&field);
    }
    state.counters["lines"] = static_cast<double>(field.Lines().size());
}
BENCHMARK(LinesFloor29)->Unit(benchmark::kMillisecond);

} // namespace
