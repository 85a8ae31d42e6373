// The correctly rounded sin, cos, arctan, 2^x and ln beside the C library's x87
// long double functions (sinl, cosl, atanl, exp2l, logl), which are not correctly
// rounded: the same arguments, one call an iteration.
#include <benchmark/benchmark.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <random>

#include "platform/ExtendedMath.h"

namespace {

// A power of two, so the wrap in Run can be a bit mask instead of a division inside the timed
// loop.
constexpr std::size_t Count = 1024;

// Arguments spread log-uniformly over the span a student's expression uses, both signs where the function takes them.
template <typename Value> std::array<Value, Count> Arguments(double lowExponent, double highExponent, bool bothSigns) {
    // The fixed seed gives both sides of a pair the same sequence, as long as their range and
    // signs agree.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(lowExponent, highExponent);
    std::array<Value, Count> values{};
    for (std::size_t i = 0; i < Count; ++i) {
        const double magnitude = std::exp2(exponent(random));
        // Without bothSigns the sign draw is skipped and every value stays positive, as the
        // logarithm needs. Values are made in double, so they carry at most 53 significant bits.
        values[i] = static_cast<Value>(bothSigns && (random() & 1) != 0 ? -magnitude : magnitude);
    }
    return values;
}

// F is a template argument, so the compiler knows the callee and no function pointer is loaded per
// iteration. The table is filled before the timed loop.
template <typename Value, Value (*F)(Value)>
void Run(benchmark::State& state, double lowExponent, double highExponent, bool bothSigns) {
    const auto values = Arguments<Value>(lowExponent, highExponent, bothSigns);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(F(values[i]));
        i = (i + 1) % Count;
    }
}

// The pasted names, such as Tavrix_Sin and Library_Sin, must match ElementaryPairs in
// BenchMain.cpp, which skips a pair it cannot find.
#define TAVRIX_ELEMENTARY_PAIR(name, ours, library, low, high, signs)                                                  \
    void Tavrix_##name(benchmark::State& state) {                                                                      \
        Run<tavrix::Extended, ours>(state, low, high, signs);                                                          \
    }                                                                                                                  \
    BENCHMARK(Tavrix_##name);                                                                                          \
    void Library_##name(benchmark::State& state) {                                                                     \
        Run<long double, library>(state, low, high, signs);                                                            \
    }                                                                                                                  \
    BENCHMARK(Library_##name);

#if LDBL_MANT_DIG == 64
// Plain wrappers give each library function the exact signature that Run's template parameter
// takes.
long double Sinl(long double x) {
    return sinl(x);
}
long double Cosl(long double x) {
    return cosl(x);
}
long double Atanl(long double x) {
    return atanl(x);
}
long double Exp2l(long double x) {
    return exp2l(x);
}
long double Logl(long double x) {
    return logl(x);
}

// The bounds are exponents of two: -10 to 7 spans magnitudes from about 0.001 to 128. Exp2 reaches
// 2^1024, beyond double but within the 64-bit-mantissa format.
TAVRIX_ELEMENTARY_PAIR(Sin, tavrix::ExtSin, Sinl, -10, 7, true)
TAVRIX_ELEMENTARY_PAIR(Cos, tavrix::ExtCos, Cosl, -10, 7, true)
TAVRIX_ELEMENTARY_PAIR(ArcTan, tavrix::ExtArcTan, Atanl, -10, 10, true)
TAVRIX_ELEMENTARY_PAIR(Exp2, tavrix::ExtExp2, Exp2l, -10, 10, true)
TAVRIX_ELEMENTARY_PAIR(Ln, tavrix::ExtLn, Logl, -30, 30, false)
#endif

} // namespace
