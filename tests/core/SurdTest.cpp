// a + b·√d: the normal form, the field arithmetic, the notation and the rounding.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <random>

#include "exact/Surd.h"
#include "platform/Exceptions.h"

namespace tavrix {
namespace {

using boost::multiprecision::cpp_int;

// Checks Surd against results worked out by hand, then against an independent decimal calculation.
// Most tests build values from Q and Surd::SquareRoot, combine them with the operators and compare
// the SurdText notation, so one string covers both the arithmetic and the normal form. The last
// test compares Approximate with strings, fixed ones first and then ones computed for
// pseudo-random a, b and d.
ExactRational Q(long long num, long long den = 1) {
    return ExactRational(cpp_int(num), cpp_int(den));
}

TEST(Surd, SquareRootsInLowestTermsWithTheRootNeverInADenominator) {
    // A denominator is cleared by widening the fraction until it is a square: 2/3 = 6/9 gives
    // √6/3. Square factors then move out: 945/4 = 9·105/4 gives 3√105/2.
    const struct {
        ExactRational Radicand;
        const char* Text;
    } cases[] = {
        {Q(45), "3√5"},   {Q(2, 3), "√6/3"},     {Q(945, 4), "3√105/2"}, {Q(50, 49), "5√2/7"},
        {Q(-14), "i√14"}, {Q(-1, 4), "i/2"},     {Q(16, 9), "4/3"},      {Q(0), "0"},
        {Q(-4), "2i"},    {Q(-75, 4), "5i√3/2"}, {Q(1, 6), "√6/6"},
    };
    for (const auto& c : cases) {
        const Surd root = Surd::SquareRoot(c.Radicand);
        EXPECT_EQ(SurdText(root), c.Text) << c.Radicand;
        // Squaring must restore the radicand exactly, also for a negative one: (i√14)² = -14.
        EXPECT_EQ(root * root, Surd(c.Radicand)) << c.Radicand;
    }
    EXPECT_EQ(SurdText(-Surd::SquareRoot(Q(5))), "-√5");
    EXPECT_EQ(SurdText(Surd::SquareRoot(Q(2)) * Surd(Q(-5, 7))), "-5√2/7");
}

TEST(Surd, SumsAndRootsOfEitherSign) {
    const Surd s3 = Surd::SquareRoot(Q(3));
    EXPECT_EQ(SurdText(Surd(Q(2)) + s3), "2 + √3");
    EXPECT_EQ(SurdText(Surd(Q(5, 2)) - Surd::SquareRoot(Q(33, 4))), "5/2 - √33/2");
    EXPECT_EQ(SurdText(Surd(Q(3)) + Surd::SquareRoot(Q(-14))), "3 + i√14");
    EXPECT_EQ(SurdText(Surd(Q(-1, 2)) + Surd::SquareRoot(Q(-3, 4))), "-1/2 + i√3/2");
    EXPECT_EQ(SurdText(Surd::Make(Q(0), Q(-1), cpp_int(-1))), "-i");
    // (2 + √3)(2 - √3) = 1, 1/(2 + √3) = 2 - √3, (1 + i)² = 2i.
    EXPECT_EQ((Surd(Q(2)) + s3) * (Surd(Q(2)) - s3), Surd(Q(1)));
    EXPECT_EQ(Surd(Q(1)) / (Surd(Q(2)) + s3), Surd(Q(2)) - s3);
    const Surd i = Surd::SquareRoot(Q(-1));
    EXPECT_EQ((Surd(Q(1)) + i) * (Surd(Q(1)) + i), i * Surd(Q(2)));
    // Pure roots of different radicands multiply and divide: √2·√6 = 2√3, i√2·i√3 = -√6.
    EXPECT_EQ(SurdText(Surd::SquareRoot(Q(2)) * Surd::SquareRoot(Q(6))), "2√3");
    // Multiplying the radicands first, (-2)·(-3) = 6, would lose the factor i² and give +√6.
    EXPECT_EQ(SurdText(Surd::SquareRoot(Q(-2)) * Surd::SquareRoot(Q(-3))), "-√6");
    EXPECT_EQ(SurdText(Surd(Q(3)) / Surd::SquareRoot(Q(6))), "√6/2");
    // The divisor is 3√105/2, so the quotient is -43/√105; the last factor turns the sign, and
    // clearing the root gives 43√105/105.
    EXPECT_EQ(SurdText(Surd(Q(-129, 2)) / Surd::SquareRoot(Q(945, 4)) * Surd(Q(-1))), "43√105/105");
    // A Surd holds a single radicand, so √2 + √3 has no representation and must throw.
    EXPECT_THROW(Surd::SquareRoot(Q(2)) + s3, std::logic_error);
    EXPECT_THROW(s3 / Surd(), std::logic_error);
}

TEST(Surd, ExactSigns) {
    EXPECT_EQ((Surd(Q(2)) - Surd::SquareRoot(Q(3))).Sign(), 1);
    EXPECT_EQ((Surd(Q(2)) - Surd::SquareRoot(Q(5))).Sign(), -1);
    // A close case: (7/5)² = 1.96 is just under 2, so the sum is positive by only about 0.014.
    EXPECT_EQ((Surd(Q(-7, 5)) + Surd::SquareRoot(Q(2))).Sign(), 1); // √2 = 1.414…
    EXPECT_EQ(Surd().Sign(), 0);
    // An imaginary value has no sign, so asking for one throws instead of returning a number.
    EXPECT_THROW(Surd::SquareRoot(Q(-2)).Sign(), std::logic_error);
}

TEST(Surd, RadicandsBeyondTheLimitProposeNumberMode) {
    // The limit is inclusive: MaxRadicand itself is accepted and the next integer is refused.
    EXPECT_NO_THROW(Surd::SquareRoot(ExactRational(cpp_int(MaxRadicand))));
    try {
        (void)Surd::SquareRoot(ExactRational(cpp_int(MaxRadicand) + 1));
        // Reached only if nothing was thrown; FAIL also leaves the test, so the checks below do
        // not run.
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Слишком большое подкоренное число: выберите режим «Числа»");
    }
    // The denominator counts: 10^10/(10^9 + 7) clears to beyond 10^18.
    EXPECT_THROW(Surd::SquareRoot(Q(10'000'000'000, 1'000'000'007)), Exception);
    // A large prime and the square of one, the cases beyond the trial division.
    EXPECT_EQ(SurdText(Surd::SquareRoot(Q(999'999'999'989))), "√999999999989");
    EXPECT_EQ(SurdText(Surd::SquareRoot(ExactRational(cpp_int(1'000'003) * 1'000'003 * 7))), "1000003√7");
}

TEST(Surd, ApproximationsAreTheCorrectRounding) {
    EXPECT_EQ(Surd::SquareRoot(Q(45)).Approximate(4, '.'), "6.7082");
    EXPECT_EQ(Surd::SquareRoot(Q(945, 4)).Approximate(4, ','), "15,3704");
    EXPECT_EQ((Surd(Q(43)) / Surd::SquareRoot(Q(105))).Approximate(4, '.'), "4.1964");
    // The value is -0.00001, and a result that rounds to zero carries no minus sign.
    EXPECT_EQ((-Surd::SquareRoot(Q(1, 10'000'000'000))).Approximate(4, '.'), "0.0000");
    EXPECT_EQ(Surd(Q(-1, 8)).Approximate(2, '.'), "-0.13"); // a tie of a rational: away from zero
    EXPECT_EQ((Surd(Q(3)) + Surd::SquareRoot(Q(-14))).Approximate(4, '.'), "3.0000 + 3.7417i");

    // Against 60 significant digits of Boost's decimal floats, an independent route.
    using Decimal = boost::multiprecision::cpp_dec_float_50;
    // The fixed seed repeats the same arguments on every run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20270102);
    std::uniform_int_distribution<int> small(-60, 60), radicand(2, 5000), den(1, 40);
    for (int trial = 0; trial < 2000; ++trial) {
        const int an = small(random), ad = den(random), bn = small(random), bd = den(random);
        const ExactRational a = Q(an, ad), b = Q(bn, bd);
        const int d = radicand(random);
        Surd x;
        try {
            x = Surd(a) + Surd::SquareRoot(ExactRational(d)) * Surd(b);
        } catch (const std::logic_error&) {
            continue;
        }
        const Decimal value = Decimal(an) / ad + Decimal(bn) / bd * sqrt(Decimal(d));
        // Adding a half before floor rounds the magnitude, so ties go away from zero: for -1/32,
        // 312.5 + 0.5 gives 313.
        Decimal scaled = abs(value) * 10000 + Decimal(0.5);
        // The bound follows from the ranges above: 60 + 60·√5000 is about 4303, so the scaled
        // value fits a long long easily.
        const auto rounded = floor(scaled).convert_to<long long>(); // |value| < 5000
        std::string expected = value < 0 && rounded != 0 ? "-" : "";
        std::string digits;
        AppendRational(digits, Q(rounded));
        // Five digits leave one before the point: 313 becomes 00313 and then 0.0313.
        if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
        expected += digits.substr(0, digits.size() - 4) + "." + digits.substr(digits.size() - 4);
        EXPECT_EQ(x.Approximate(4, '.'), expected) << SurdText(x);
    }
}

} // namespace
} // namespace tavrix
