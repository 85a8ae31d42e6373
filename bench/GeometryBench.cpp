// The geometry command: the standard pyramid task, the standard triangle task,
// a 50-line entry of vector tasks and one of tasks on lines and planes, in
// both modes, each beside the floor of putting the same lines into the same
// result field.
#include <benchmark/benchmark.h>

#include "CommandCase.h"
#include "GeometryTasks.h"
#include "geometry/GeometryCommand.h"

namespace {

using tavrix::bench::CourseCase;

// The braces fill CourseCase by position: command, mode, entry. The command takes no arguments, so
// the mode and entry reach it only through the field that RunCase or LinesFloor binds.
CourseCase Pyramid(bool fractions) {
    return {tavrix::RunGeometryCommand, fractions, tavrix::bench::PyramidTask()};
}
CourseCase FiftyLines(bool fractions) {
    return {tavrix::RunGeometryCommand, fractions, tavrix::bench::FiftyLineTask()};
}
CourseCase Triangle(bool fractions) {
    return {tavrix::RunGeometryCommand, fractions, tavrix::bench::TriangleTask()};
}
CourseCase FlatFiftyLines(bool fractions) {
    return {tavrix::RunGeometryCommand, fractions, tavrix::bench::FlatFiftyLineTask()};
}

// The temporary case lives until RunCase returns, so the reference taken there stays valid through
// the timed loop. Building the task text falls outside the timing.
void PyramidFractions(benchmark::State& state) {
    tavrix::bench::RunCase(state, Pyramid(true));
}
// The registered name is the function's own, and main looks up its median by that exact string.
// After a rename on one side only, the pair is skipped without an error.
BENCHMARK(PyramidFractions)->Unit(benchmark::kMicrosecond);

void PyramidFractionsFloor(benchmark::State& state) {
    tavrix::bench::LinesFloor(state, Pyramid(true));
}
// Main prints these medians labelled "us" and divides one by the other, so both halves of a pair
// must keep this unit.
BENCHMARK(PyramidFractionsFloor)->Unit(benchmark::kMicrosecond);

void PyramidNumbers(benchmark::State& state) {
    tavrix::bench::RunCase(state, Pyramid(false));
}
BENCHMARK(PyramidNumbers)->Unit(benchmark::kMicrosecond);

// The mode must match PyramidNumbers, because LinesFloor first runs the command once, untimed, to
// collect the lines it then replays.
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

// Main fails the run when the measured median is under 0.95 of this one: 180 us against a floor of
// 200 us gives 0.90, and the exit code is 1.
void FiftyLinesNumbersFloor(benchmark::State& state) {
    tavrix::bench::LinesFloor(state, FiftyLines(false));
}
BENCHMARK(FiftyLinesNumbersFloor)->Unit(benchmark::kMicrosecond);

void TriangleFractions(benchmark::State& state) {
    tavrix::bench::RunCase(state, Triangle(true));
}
BENCHMARK(TriangleFractions)->Unit(benchmark::kMicrosecond);

void TriangleFractionsFloor(benchmark::State& state) {
    tavrix::bench::LinesFloor(state, Triangle(true));
}
BENCHMARK(TriangleFractionsFloor)->Unit(benchmark::kMicrosecond);

void TriangleNumbers(benchmark::State& state) {
    tavrix::bench::RunCase(state, Triangle(false));
}
BENCHMARK(TriangleNumbers)->Unit(benchmark::kMicrosecond);

// Only RunCase sets the "lines" and "bytes" counters, so the floor's row in the table has neither.
void TriangleNumbersFloor(benchmark::State& state) {
    tavrix::bench::LinesFloor(state, Triangle(false));
}
BENCHMARK(TriangleNumbersFloor)->Unit(benchmark::kMicrosecond);

void FlatFiftyLinesFractions(benchmark::State& state) {
    tavrix::bench::RunCase(state, FlatFiftyLines(true));
}
BENCHMARK(FlatFiftyLinesFractions)->Unit(benchmark::kMicrosecond);

void FlatFiftyLinesFractionsFloor(benchmark::State& state) {
    tavrix::bench::LinesFloor(state, FlatFiftyLines(true));
}
BENCHMARK(FlatFiftyLinesFractionsFloor)->Unit(benchmark::kMicrosecond);

void FlatFiftyLinesNumbers(benchmark::State& state) {
    tavrix::bench::RunCase(state, FlatFiftyLines(false));
}
BENCHMARK(FlatFiftyLinesNumbers)->Unit(benchmark::kMicrosecond);

// Each pair is judged separately in main, so filtering out this benchmark drops only the
// flats50-numbers line.
void FlatFiftyLinesNumbersFloor(benchmark::State& state) {
    tavrix::bench::LinesFloor(state, FlatFiftyLines(false));
}
BENCHMARK(FlatFiftyLinesNumbersFloor)->Unit(benchmark::kMicrosecond);

} // namespace
