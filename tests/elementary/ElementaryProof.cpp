// Proves sin, cos, arctan, 2^x and ln correctly rounded against MPFR: random
// arguments log-uniform over each function's whole range, and hard cases (next to
// multiples of pi/2, next to the arguments whose value is a midpoint between two
// Extended values, subnormal and largest, the exact ones). For each argument the
// fast precision (when it decides), the accurate one and the function the evaluator
// calls must all give MPFR's correctly rounded value, bit for bit.
//
//   tavrix_elementary_proof [--count N] [--seed S] [--only NAME] [--table FILE]
//
// --table writes the table that every other target checks its bits against
// (tavrix_elementary_bits): a sample of each kind of argument, and every argument on
// which the fast precision could not decide.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Functions.h"
#include "MpfrReference.h"

namespace {

using tavrix::Extended;
using tavrix::ExtendedLowestExponent;
using tavrix::ExtendedParts;
using tavrix::JoinExtended;
using tavrix::SplitExtended;
using tavrix::proof::FromMpfr;
using tavrix::proof::Reference;
using tavrix::proof::ToMpfr;
using tavrix::proof::UseExtendedRange;
namespace proof = tavrix::proof;

bool SameBits(Extended a, Extended b) {
    return proof::ToHex(a) == proof::ToHex(b);
}

// Significand x 2^(exponent - 63) with a random 64-bit significand, made subnormal
// (rounded down onto the grid) below 2^-16382.
Extended Make(bool negative, std::uint64_t significand, int exponent) {
    significand |= std::uint64_t{1} << 63;
    int lowest = exponent - 63;
    if (lowest < ExtendedLowestExponent) {
        const int shift = ExtendedLowestExponent - lowest;
        significand = shift >= 64 ? 0 : significand >> shift;
        lowest = ExtendedLowestExponent;
    }
    return JoinExtended(negative, significand, lowest);
}

// The neighbours of x on the Extended grid, up and down in magnitude.
Extended Step(Extended x, int steps) {
    ExtendedParts p = SplitExtended(x);
    int lowest = p.Exponent - 63;
    std::uint64_t sig = p.Significand;
    while (lowest < ExtendedLowestExponent) {
        sig >>= 1;
        ++lowest;
    }
    for (; steps > 0; --steps)
        if (++sig == 0) sig = std::uint64_t{1} << 63, ++lowest;
    for (; steps < 0; ++steps) {
        if (sig == std::uint64_t{1} << 63 && lowest > ExtendedLowestExponent)
            sig = ~std::uint64_t{0}, --lowest;
        else
            --sig;
    }
    return JoinExtended(p.Negative, sig, lowest);
}

struct Generator {
    std::mt19937_64 Random;
    std::uint64_t Bits() { return Random(); }
    int Between(int low, int high) {
        return low + static_cast<int>(Random() % static_cast<std::uint64_t>(high - low + 1));
    }
    bool Coin() { return (Random() & 1) != 0; }
};

// A random argument, log-uniform: over the whole range one time in four, else over
// the part where the function is computed rather than settled at once.
Extended RandomArgument(const std::string& name, Generator& g) {
    const bool whole = g.Between(0, 3) == 0;
    if (name == "sin" || name == "cos")
        return Make(g.Coin(), g.Bits(), whole ? g.Between(ExtendedLowestExponent, 62) : g.Between(-34, 62));
    if (name == "atan")
        return Make(g.Coin(), g.Bits(), whole ? g.Between(ExtendedLowestExponent, 16383) : g.Between(-40, 70));
    if (name == "exp2") return Make(g.Coin(), g.Bits(), whole ? g.Between(-16500, 13) : g.Between(-70, 13));
    // ln: positive; near 1 one time in four.
    if (g.Between(0, 3) == 0) {
        const Extended offset = Make(g.Coin(), g.Bits(), g.Between(-66, -2));
        return Extended(1) + offset;
    }
    return Make(false, g.Bits(), whole ? g.Between(ExtendedLowestExponent, 16383) : g.Between(-3, 3));
}

// x = f^-1(midpoint) rounded, for a random midpoint between two Extended values in
// the range of f: f(x) then lies about as near that midpoint as x's spacing allows.
Extended NearMidpoint(const std::string& name, Generator& g) {
    mpfr_t y, x;
    mpfr_init2(y, 65);
    mpfr_init2(x, 64);
    Extended value;
    if (name == "exp2")
        value = Make(false, g.Bits(), g.Between(ExtendedLowestExponent + 64, 16383));
    else if (name == "ln")
        value = Make(g.Coin(), g.Bits(), g.Between(-64, 13));
    else if (name == "atan")
        value = Make(false, g.Bits(), g.Between(-30, 0));
    else
        value = Make(false, g.Bits(), g.Between(name == "cos" ? -20 : -30, -1));
    ToMpfr(y, value);
    mpfr_nextabove(y); // at 65 bits: the midpoint above value
    if (name == "exp2")
        mpfr_log2(x, y, MPFR_RNDN);
    else if (name == "ln")
        mpfr_exp(x, y, MPFR_RNDN);
    else if (name == "atan")
        mpfr_tan(x, y, MPFR_RNDN);
    else if (name == "sin")
        mpfr_asin(x, y, MPFR_RNDN);
    else
        mpfr_acos(x, y, MPFR_RNDN);
    const Extended result = FromMpfr(x);
    mpfr_clear(y);
    mpfr_clear(x);
    return result;
}

// The Extended nearest to k pi/2.
Extended NearQuarterTurn(std::uint64_t k) {
    mpfr_t v;
    mpfr_init2(v, 400);
    mpfr_const_pi(v, MPFR_RNDN);
    mpfr_mul_ui(v, v, static_cast<unsigned long>(k), MPFR_RNDN);
    mpfr_div_2ui(v, v, 1, MPFR_RNDN);
    mpfr_t r;
    mpfr_init2(r, 64);
    mpfr_set(r, v, MPFR_RNDN);
    const Extended x = FromMpfr(r);
    mpfr_clear(v);
    mpfr_clear(r);
    return x;
}

std::vector<Extended> HardCases(const std::string& name, Generator& g, int count) {
    std::vector<Extended> cases;
    const auto around = [&cases](Extended x) {
        for (int s = -2; s <= 2; ++s)
            cases.push_back(Step(x, s));
    };
    const Extended zero = 0;
    for (const Extended x : {zero, -zero, Extended(1), Extended(-1)})
        cases.push_back(x);
    around(JoinExtended(false, 1, ExtendedLowestExponent));                            // the smallest subnormal
    around(JoinExtended(false, (std::uint64_t{1} << 63) - 1, ExtendedLowestExponent)); // the largest subnormal
    around(JoinExtended(false, ~std::uint64_t{0}, 16383 - 63));                        // the largest finite value
    around(JoinExtended(true, ~std::uint64_t{0}, 16383 - 63));
    for (int e : {-33, -32, -9, -8, -7, -2, -1, 0, 1, 62, 63, 65, 66, 13, 14})
        around(JoinExtended(false, std::uint64_t{1} << 63, e - 63));
    if (name == "sin" || name == "cos") {
        for (std::uint64_t k = 1; k <= 4000; ++k)
            around(NearQuarterTurn(k));
        for (int i = 0; i < count / 10; ++i) {
            const int bits = g.Between(1, 62);
            around(NearQuarterTurn((g.Bits() >> (64 - bits)) | (std::uint64_t{1} << (bits - 1))));
        }
    }
    if (name == "exp2") {
        for (int n = -16450; n <= 16390; ++n)
            cases.push_back(n); // exact powers of two, subnormal ones, 0 and infinity
        around(Extended(-16446));
        around(Extended(-16445));
        around(Extended(-16382));
        around(Extended(16384));
        around(JoinExtended(false, std::uint64_t{1} << 63, -65 - 63));
    }
    if (name == "ln") {
        for (int n = -16445; n <= 16383; n += 7)
            around(JoinExtended(false, std::uint64_t{1} << 63, n - 63)); // 2^n and beside it
        around(Extended(1));
        for (int k = 1; k <= 64; ++k) {
            around(Extended(1) + JoinExtended(false, std::uint64_t{1} << 63, -k - 63));
            around(Extended(1) - JoinExtended(false, std::uint64_t{1} << 63, -k - 63));
        }
    }
    for (int i = 0; i < count / 10; ++i)
        around(NearMidpoint(name, g));
    return cases;
}

struct Tally {
    long Checked = 0, Wrong = 0, Fallbacks = 0;
    std::vector<Extended> Undecided;
};

void Check(const proof::Function& f, Extended x, Tally& tally) {
    const Extended want = Reference(f.Name, x);
    Extended fast, accurate;
    const bool decided = f.Try(x, tavrix::elementary::Precision::Fast, fast);
    f.Try(x, tavrix::elementary::Precision::Accurate, accurate);
    const Extended used = f.Public(x);
    ++tally.Checked;
    if (!decided) {
        ++tally.Fallbacks;
        tally.Undecided.push_back(x);
    }
    if ((decided && !SameBits(fast, want)) || !SameBits(accurate, want) || !SameBits(used, want)) {
        if (++tally.Wrong <= 20)
            std::printf("WRONG %s(%s): MPFR %s, fast %s%s, accurate %s, used %s\n", f.Name, proof::ToHex(x).c_str(),
                        proof::ToHex(want).c_str(), decided ? "" : "undecided ", proof::ToHex(fast).c_str(),
                        proof::ToHex(accurate).c_str(), proof::ToHex(used).c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    long count = 100000;
    unsigned long seed = 20261216;
    const char* only = nullptr;
    const char* table = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--count") == 0)
            count = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = std::strtoul(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
        else if (std::strcmp(argv[i], "--table") == 0)
            table = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: %s [--count N] [--seed S] [--only NAME] [--table FILE]\n", argv[0]);
            return 2;
        }
    }
    UseExtendedRange();
    FILE* out = table != nullptr ? std::fopen(table, "w") : nullptr;
    if (table != nullptr && out == nullptr) {
        std::perror(table);
        return 2;
    }
    long wrong = 0;
    for (const proof::Function& f : proof::Functions) {
        if (only != nullptr && std::strcmp(only, f.Name) != 0) continue;
        Generator g{std::mt19937_64(seed)};
        const auto start = std::chrono::steady_clock::now();
        Tally hard, random;
        const std::vector<Extended> cases = HardCases(f.Name, g, static_cast<int>(count < 20000 ? count : 20000));
        for (const Extended x : cases)
            Check(f, x, hard);
        std::vector<Extended> sample;
        for (long i = 0; i < count; ++i) {
            const Extended x = RandomArgument(f.Name, g);
            Check(f, x, random);
            if ((i + 1) % 1000000 == 0) { // the long run's progress, so that a count reached can be reported
                std::printf("%-4s ... %ld random checked, %ld wrong, %ld fast undecided\n", f.Name, random.Checked,
                            random.Wrong, random.Fallbacks);
                std::fflush(stdout);
            }
            if (out != nullptr && i < 1500) sample.push_back(x);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%-4s random: %ld checked, %ld wrong, %ld fast undecided; hard cases: %ld checked, %ld wrong, "
                    "%ld fast undecided; %.1f s\n",
                    f.Name, random.Checked, random.Wrong, random.Fallbacks, hard.Checked, hard.Wrong, hard.Fallbacks,
                    seconds);
        std::fflush(stdout);
        wrong += random.Wrong + hard.Wrong;
        if (out != nullptr) {
            for (std::size_t i = 0; i < cases.size(); i += 7)
                sample.push_back(cases[i]);
            sample.insert(sample.end(), hard.Undecided.begin(), hard.Undecided.end());
            sample.insert(sample.end(), random.Undecided.begin(), random.Undecided.end());
            for (const Extended x : sample)
                std::fprintf(out, "%s %s %s\n", f.Name, proof::ToHex(x).c_str(),
                             proof::ToHex(Reference(f.Name, x)).c_str());
        }
    }
    if (out != nullptr) std::fclose(out);
    std::printf("%s\n", wrong == 0 ? "0 wrong roundings" : "WRONG ROUNDINGS FOUND");
    return wrong == 0 ? 0 : 1;
}
