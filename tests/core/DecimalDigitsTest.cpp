// The 18 significant digits of a Double, exact and correctly rounded on every target.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/BitCast.h"
#include "platform/DecimalDigits.h"

using namespace tavrix;

namespace {

// Writes the digits as a fraction, 0.DIGITS times ten to the Exponent, so -2.5 reads "-0.25E1".
// With a Count of 0 nothing follows the point, which is how the zeros in the table come out as
// "0.E0" and "-0.E0".
std::string Describe(const DecimalDigits& number) {
    return std::string(number.Negative ? "-" : "") + "0." + std::string(number.Digits, number.Digits + number.Count) +
           "E" + std::to_string(number.Exponent);
}

TEST(DecimalDigits, RoundsTheExactValueToEighteenDigits) {
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {0.0, "0.E0"},
        {-0.0, "-0.E0"},
        {1, "0.1E1"},
        {-2.5, "-0.25E1"},
        {0.1, "0.100000000000000006E0"},                    // 0.100000000000000005|55... up
        {0.3, "0.299999999999999989E0"},                    // 0.299999999999999988|89...
        {1.2345678901234568e17, "0.12345678901234568E18"},  // exact, trailing zero dropped
        {1000000000001.0 / 1024, "0.976562500000976562E9"}, // ...0976562|5: a tie, kept even
        {1000000000003.0 / 1024, "0.976562500002929688E9"}, // ...2929687|5: a tie, up to even
        {1.7976931348623157e308, "0.179769313486231571E309"},
        {2.2250738585072014e-308, "0.222507385850720138E-307"},
        {4.9406564584124654e-324, "0.494065645841246544E-323"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(ToDecimalDigits(c.Value)), c.Text) << c.Text;
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// The standard library's 18 digits of value, in the same form.
std::string LibraryDigits(double value) {
    char text[40];
    const char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 17).ptr;
    DecimalDigits expected;
    const char* p = text;
    if (*p == '-') ++p;
    expected.Digits[expected.Count++] = *p++;
    ++p;
    while (*p != 'e')
        expected.Digits[expected.Count++] = *p++;
    while (expected.Count > 1 && expected.Digits[expected.Count - 1] == '0')
        --expected.Count;
    expected.Exponent = std::stoi(std::string(p + 1, end)) + 1;
    expected.Negative = value < 0;
    if (value == 0) expected.Count = 0;
    return Describe(expected);
}

// Where the standard library converts doubles itself, random bit patterns of
// every exponent must give its digits exactly.
TEST(DecimalDigits, AgreesWithTheStandardLibrary) {
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 200000; ++i) {
        const double value = BitCast<double>(random());
        if (!std::isfinite(value)) continue;
        ASSERT_EQ(Describe(ToDecimalDigits(value)), LibraryDigits(value)) << value;
    }
}

// The length of the exact value is estimated from its binary exponent: the
// doubles next to each power of ten and of two, where the estimate or the
// length steps, must give the standard library's digits too.
TEST(DecimalDigits, AgreesWithTheStandardLibraryNextToPowers) {
    std::vector<double> powers;
    for (int e = -1074; e <= 1023; ++e)
        powers.push_back(std::ldexp(1.0, e));
    for (int e = -323; e <= 308; ++e) {
        const std::string text = "1e" + std::to_string(e);
        double ten = 0;
        std::from_chars(text.data(), text.data() + text.size(), ten);
        powers.push_back(ten);
    }
    for (const double power : powers)
        for (int step = -2; step <= 2; ++step) {
            const double value = BitCast<double>(BitCast<std::uint64_t>(power) + static_cast<std::uint64_t>(step));
            if (!std::isfinite(value) || value <= 0) continue;
            ASSERT_EQ(Describe(ToDecimalDigits(value)), LibraryDigits(value)) << value;
        }
}
#endif

} // namespace
