// A complete 29-unknown number-mode Gauss run, beside the floor of formatting its numbers with std::to_chars.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "matrix/Storage.h"
#include "shell/ResultField.h"
#include "solvers/Commands.h"

namespace {

// A well-conditioned (diagonally dominant) system of n unknowns.
std::string DominantSystem(int n) {
    std::string text;
    for (int r = 1; r <= n; ++r) {
        if (r > 1) text += "\r\n";
        for (int c = 1; c <= n; ++c)
            text += std::to_string(r == c ? 4 * n : (r * 7 + c * 3) % 11 - 5) + ',';
        text += std::to_string(r % 5 + 1);
    }
    return text;
}

// Keeps every value of every printed row, in printing order: a row line is
// the one kind of line that holds the bar before the right-hand side.
class RecordingField : public tavrix::ResultField {
public:
    std::vector<double> Values;

    void AppendResultLine(std::string_view line) override {
        if (line.find(" | ") != std::string_view::npos) {
            const int r = rows_++ % tavrix::MatrixSize + 1;
            for (int c = 1; c <= tavrix::MatrixSize; ++c)
                Values.push_back(tavrix::NumberMatrix[r][c]);
            Values.push_back(tavrix::NumberRhs[r]);
        }
        ResultField::AppendResultLine(line);
    }

private:
    int rows_ = 0;
};

void EnterSystem(tavrix::ResultField& field) {
    field.EntryText = DominantSystem(tavrix::MaxUnknowns);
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
    RecordingField field;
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
