// Reading long number literals: an expression of 400 literals of 12,000 digits
// (4.8 MB), beside the floor of the same text with the literals cut short.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>

#include "Parsing/Parsing.h"

namespace {

constexpr int LiteralCount = 400;
constexpr std::size_t LiteralDigits = 12000;
// The digits every literal starts with: what decides the value of a literal
// whose other digits are zeros.
constexpr const char* Lead = "0.1428571428571428571428571428571428571428";

// The sum of the literals; each is Lead followed by digits from `tail` up to its full length.
template <typename Tail> std::string LiteralSum(Tail tail) {
    std::string text;
    text.reserve(LiteralCount * (LiteralDigits + 3));
    for (int i = 0; i < LiteralCount; ++i) {
        if (i > 0) text += '+';
        std::string literal = Lead;
        while (literal.size() < LiteralDigits + 2)
            literal += tail(literal.size());
        text += literal;
    }
    return text;
}

// Digits past the leading ones that a reader must look at: any of them not zero
// changes the value, if only below its last bit.
const std::string& RandomDigits() {
    static const std::string text = [] {
        std::minstd_rand random(15);
        return LiteralSum([&](std::size_t) { return static_cast<char>('0' + random() % 10); });
    }();
    return text;
}

// The floor: the same text with each literal cut to its leading digits and
// the rest of its length in spaces, which the evaluator's preparation of the
// text drops. Every byte still passes through that preparation; what the floor
// leaves out is reading the digits that only decide the rounding.
const std::string& LeadOnlyDigits() {
    static const std::string text = LiteralSum([](std::size_t) { return ' '; });
    return text;
}

// Literals made to lie next to a halfway point between two Extended values:
// 1 + 2^-64 to its last digit, then zeros, then a 1. Only all their digits
// decide, so they take the slow, bounded path; for information.
const std::string& HalfwayDigits() {
    static const std::string text = [] {
        const std::string halfway = "1.0000000000000000000542101086242752217003726400434970855712890625";
        const std::string literal = halfway + std::string(LiteralDigits + 1 - halfway.size(), '0') + "1";
        std::string sum = literal;
        for (int i = 1; i < LiteralCount; ++i)
            sum += "+" + literal;
        return sum;
    }();
    return text;
}

void LongLiterals(benchmark::State& state) {
    const std::string& text = RandomDigits();
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrix::EvaluateExpression(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(LongLiterals)->Unit(benchmark::kMillisecond);

void LongLiteralsFloor(benchmark::State& state) {
    const std::string& text = LeadOnlyDigits();
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrix::EvaluateExpression(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(LongLiteralsFloor)->Unit(benchmark::kMillisecond);

void LongLiteralsHalfway(benchmark::State& state) {
    const std::string& text = HalfwayDigits();
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrix::EvaluateExpression(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(LongLiteralsHalfway)->Unit(benchmark::kMillisecond);

} // namespace
