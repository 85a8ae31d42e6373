// A complete 29-unknown number-mode Gauss run, beside the floor of formatting its numbers with std::to_chars.
#include <benchmark/benchmark.h>

#include <charconv>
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
        field.Lines.clear();
        tavrix::RunGaussCommand();
        benchmark::DoNotOptimize(field.Lines.data());
    }
    state.counters["lines"] = static_cast<double>(field.Lines.size());
}
BENCHMARK(GaussNumbers29)->Unit(benchmark::kMillisecond);

// The floor: the same printed values, each written with two decimals by std::to_chars alone.
void ToCharsFloor29(benchmark::State& state) {
    tavrix::bench::RecordingField field;
    EnterSystem(field);
    {
        tavrix::ScopedWindowServices bound(field);
        tavrix::RunGaussCommand();
    }
    std::vector<char> buffer(field.Values.size() * 32);
    for (auto _ : state) {
        char* out = buffer.data();
        for (const double value : field.Values)
            out = std::to_chars(out, out + 32, value, std::chars_format::fixed, 2).ptr;
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
    state.counters["values"] = static_cast<double>(field.Values.size());
}
BENCHMARK(ToCharsFloor29)->Unit(benchmark::kMillisecond);

} // namespace
