// A command's benchmark case and the two ways it is measured: the command run on
// its entry, and the floor of appending the very lines it prints to the same field.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "port/ResultField.h"
#include "port/WindowServices.h"

namespace tavrix::bench {

struct CourseCase {
    void (*Command)();
    bool Fractions;
    std::string Entry;
};

inline void RunCase(benchmark::State& state, const CourseCase& run) {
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
inline void LinesFloor(benchmark::State& state, const CourseCase& run) {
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

} // namespace tavrix::bench
