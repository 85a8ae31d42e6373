// The geometry command: the standard pyramid task and a 50-line entry in both
// modes, each beside the floor of putting the same lines into the same result field.
#include <benchmark/benchmark.h>

#include "CommandCase.h"
#include "GeometryTasks.h"
#include "geometry/GeometryCommand.h"

namespace {

using tavrix::bench::CourseCase;

CourseCase Pyramid(bool fractions) {
    return {tavrix::RunGeometryCommand, fractions, tavrix::bench::PyramidTask()};
}
CourseCase FiftyLines(bool fractions) {
    return {tavrix::RunGeometryCommand, fractions, tavrix::bench::FiftyLineTask()};
}

void PyramidFractions(benchmark::State& state) {
    tavrix::bench::RunCase(state, Pyramid(true));
}
BENCHMARK(PyramidFractions)->Unit(benchmark::kMicrosecond);

void PyramidFractionsFloor(benchmark::State& state) {
    tavrix::bench::LinesFloor(state, Pyramid(true));
}
BENCHMARK(PyramidFractionsFloor)->Unit(benchmark::kMicrosecond);

void PyramidNumbers(benchmark::State& state) {
    tavrix::bench::RunCase(state, Pyramid(false));
}
BENCHMARK(PyramidNumbers)->Unit(benchmark::kMicrosecond);

void PyramidNumbersFloor(benchmark::State& state) {
    tavrix::bench::LinesFloor(state, Pyramid(false));
}
BENCHMARK(PyramidNumbersFloor)->Unit(benchmark::kMicrosecond);

void FiftyLinesFractions(benchmark::State& state) {
    tavrix::bench::RunCase(state, FiftyLines(true));
}
BENCHMARK(FiftyLinesFractions)->Unit(benchmark::kMicrosecond);

void FiftyLinesFractionsFloor(benchmark::State& state) {
    tavrix::bench::LinesFloor(state, FiftyLines(true));
}
BENCHMARK(FiftyLinesFractionsFloor)->Unit(benchmark::kMicrosecond);

void FiftyLinesNumbers(benchmark::State& state) {
    tavrix::bench::RunCase(state, FiftyLines(false));
}
BENCHMARK(FiftyLinesNumbers)->Unit(benchmark::kMicrosecond);

void FiftyLinesNumbersFloor(benchmark::State& state) {
    tavrix::bench::LinesFloor(state, FiftyLines(false));
}
BENCHMARK(FiftyLinesNumbersFloor)->Unit(benchmark::kMicrosecond);

} // namespace
