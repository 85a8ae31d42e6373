// The course commands at their largest: the exact inverse of a 29 by 29 matrix
// of small integers, the number-mode investigation of a 29-unknown system, the
// written-out product and a polynomial of 29 by 29 matrices, each beside the
// floor of putting the same lines into the same result field; and the check of
// a whole 29-unknown elimination, beside reading its entries and putting its
// lines into the field; and the eigenvalues of order 4, with rational roots and
// with a quartic solved approximately, beside the floor of their lines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AlgebraTasks.h"
#include "CommandCase.h"
#include "EigenTasks.h"
#include "GaussSystem.h"
#include "algebra/AlgebraCommands.h"
#include "check/ChainText.h"
#include "check/CheckCommand.h"
#include "check/EntryReading.h"
#include "course/CourseCommands.h"
#include "eigen/EigenCommand.h"
#include "port/EntryText.h"

namespace {

using tavrix::bench::CourseCase;
using tavrix::bench::LinesFloor;
using tavrix::bench::RunCase;

CourseCase InverseCase() {
    return {tavrix::RunInverseCommand, true, tavrix::bench::SmallIntegerMatrix(tavrix::MaxUnknowns)};
}

CourseCase InvestigationCase() {
    return {tavrix::RunInvestigationCommand, false, tavrix::bench::DominantSystem(tavrix::MaxUnknowns)};
}

CourseCase ProductCase() {
    return {tavrix::RunMatrixAlgebraCommand, true, tavrix::bench::ProductTask()};
}

CourseCase PolynomialCase() {
    return {tavrix::RunMatrixAlgebraCommand, false, tavrix::bench::PolynomialTask()};
}

CourseCase EigenRationalCase() {
    return {tavrix::RunEigenCommand, true, tavrix::bench::EigenRationalTask()};
}

CourseCase EigenQuarticCase() {
    return {tavrix::RunEigenCommand, true, tavrix::bench::EigenQuarticTask()};
}

CourseCase CheckCase() {
    return {tavrix::RunCheckCommand, true, tavrix::bench::EliminationChain()};
}

// The check's floor. It prints a line a step and a verdict, some 30 lines, but
// no check can print them without reading every one of the 26,100 entries of
// the 30 matrices exactly; so the floor is that reading by the command's own
// splitter and reader, then the lines it prints, known beforehand, appended to
// the field. What the run adds is the check of each step and of the answer.
void ReadingFloor(benchmark::State& state, const CourseCase& run) {
    tavrix::ResultField field;
    field.EntryText = run.Entry;
    field.FractionMode = run.Fractions;
    tavrix::ScopedWindowServices bound(field);
    run.Command();
    const std::vector<std::string> lines = field.Lines();
    std::vector<tavrix::ExactRational> values;
    for (auto _ : state) {
        field.ClearResults();
        values.clear();
        const auto text = tavrix::PrepareEntryText();
        const auto chain = tavrix::SplitChain(*text);
        for (const tavrix::TypedMatrix& matrix : chain->Matrices)
            for (const std::string_view entry : matrix.Entries)
                values.push_back(tavrix::ExactEntry(entry));
        benchmark::DoNotOptimize(values.data());
        for (const std::string& line : lines)
            field.AppendResultLine(line);
        benchmark::DoNotOptimize(&field);
    }
    state.counters["entries"] = static_cast<double>(values.size());
    state.counters["lines"] = static_cast<double>(lines.size());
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

void ProductFractions29(benchmark::State& state) {
    RunCase(state, ProductCase());
}
BENCHMARK(ProductFractions29)->Unit(benchmark::kMillisecond);

void ProductFractionsFloor29(benchmark::State& state) {
    LinesFloor(state, ProductCase());
}
BENCHMARK(ProductFractionsFloor29)->Unit(benchmark::kMillisecond);

void PolynomialNumbers29(benchmark::State& state) {
    RunCase(state, PolynomialCase());
}
BENCHMARK(PolynomialNumbers29)->Unit(benchmark::kMillisecond);

void PolynomialNumbersFloor29(benchmark::State& state) {
    LinesFloor(state, PolynomialCase());
}
BENCHMARK(PolynomialNumbersFloor29)->Unit(benchmark::kMillisecond);

void CheckFractions30(benchmark::State& state) {
    RunCase(state, CheckCase());
}
BENCHMARK(CheckFractions30)->Unit(benchmark::kMillisecond);

void CheckFractionsFloor30(benchmark::State& state) {
    ReadingFloor(state, CheckCase());
}
BENCHMARK(CheckFractionsFloor30)->Unit(benchmark::kMillisecond);

void EigenRational4(benchmark::State& state) {
    RunCase(state, EigenRationalCase());
}
BENCHMARK(EigenRational4)->Unit(benchmark::kMicrosecond);

void EigenRationalFloor4(benchmark::State& state) {
    LinesFloor(state, EigenRationalCase());
}
BENCHMARK(EigenRationalFloor4)->Unit(benchmark::kMicrosecond);

void EigenQuartic4(benchmark::State& state) {
    RunCase(state, EigenQuarticCase());
}
BENCHMARK(EigenQuartic4)->Unit(benchmark::kMicrosecond);

void EigenQuarticFloor4(benchmark::State& state) {
    LinesFloor(state, EigenQuarticCase());
}
BENCHMARK(EigenQuarticFloor4)->Unit(benchmark::kMicrosecond);

} // namespace
