// Number entries, integer entries and the error-box text.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/ExtendedGrid.h"
#include "platform/ExtendedParts.h"
#include "platform/Locale.h"

using namespace tavrix;

namespace {

// Restores the decimal separator a test changes, however the test ends.
class SeparatorTest : public testing::Test {
private:
    // GoogleTest builds the fixture anew for each test, so the separator is captured before the
    // body runs and a comma set there cannot leak into a later test.
    const ScopedDecimalSeparator restore_{DecimalSeparator};
};

struct FloatCase {
    const char* Text;
    // Compared for exact equality, so a row has to give the very Double that its text rounds to.
    double Value;
};

using NumberEntry = SeparatorTest;

TEST_F(NumberEntry, AcceptedForms) {
    // Digits may be missing on either side of the separator, or on both, and an exponent mark
    // without digits counts as exponent zero: "5E+" is 5. A value too small for a Double, such as
    // 1E-400, becomes 0 without an error.
    const FloatCase cases[] = {
        {"0.5", 0.5},
        {"5.", 5},
        {".5", 0.5},
        {".", 0},
        {"-.", 0},
        {"+7", 7},
        {"1E2", 100},
        {"1e2", 100},
        {"5E", 5},
        {"5E+", 5},
        {"2E-3", 0.002},
        {"-2.5e1", -25},
        {"1E-400", 0},
        {"0.1", 0.1},
        {"1e0000000000000000002", 100},
        {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToFloat(c.Text), c.Value) << c.Text;
}

TEST_F(NumberEntry, MalformedEntriesNameTheirText) {
    // A lone sign is refused although "-." is accepted, and so is a blank on either side. 1e4933
    // is here because it passes even the Extended range, which ends near 1.19E4932.
    for (const char* text :
         {"", "abc", "1.5.", "1,5", "+", "-", "E5", "1E2E3", "1x", "--1", "1 ", "\t1", "1E5000", "1e4933", "0x10"}) {
        try {
            StrToFloat(text);
            // Reached only when the text was accepted; the failure is not fatal, so the remaining
            // texts are still tried.
            ADD_FAILURE() << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST_F(NumberEntry, BeyondTheDoubleRangeOverflowsWhenStored) {
    // Both values fit an Extended but not a Double, so the text is well formed and the error is an
    // overflow, not a conversion error.
    EXPECT_THROW(StrToFloat("1E309"), EFloatOverflow);
    EXPECT_THROW(StrToFloat("-1e4000"), EFloatOverflow);
    // The largest finite Double marks the edge that must still be accepted.
    EXPECT_EQ(StrToFloat("1.7976931348623157E308"), 1.7976931348623157E308);
}

TEST_F(NumberEntry, CommaSeparatorReplacesThePoint) {
    DecimalSeparator = ',';
    EXPECT_EQ(StrToFloat("2,5"), 2.5);
    EXPECT_EQ(StrToFloat("15E-1"), 1.5);
    EXPECT_THROW(StrToFloat("1.5"), EConvertError);
}

TEST(IntegerEntry, DecimalAndHexadecimalForms) {
    // Decimal entries keep to the signed 32-bit range, while hexadecimal ones fill all 32 bits and
    // the top bit becomes the sign: $ffffffff is -1. The minimum is written as a subtraction
    // because 2147483648 does not fit an int.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"0", 0},
        {"-0", 0},
        {"+12", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$FF", 255},
        {"$ffffffff", -1},
        {"x10", 16},
        {"X7FFFFFFF", 2147483647},
        {"0x80000000", -2147483647 - 1},
        {"0X1f", 31},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(IntegerEntry, RefusedForms) {
    // "$123456789" has nine hexadecimal digits, more than 32 bits hold, and a sign is not accepted
    // before a hexadecimal prefix.
    for (const char* text : {"", "2147483648", "-2147483649", "+", "-", "+-1", "-+1", "1.0", "$", "$123456789", "0x",
                             "-$1", "$G", "1e3", " 1", "99999999999999999999"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(ErrorBoxText, AddsAFullStopAfterALetterOrDigitOnly) {
    // Only the end of the message decides. The Cyrillic row ends in a letter of two UTF-8 bytes,
    // so a check for ASCII letters alone would fail it.
    const std::pair<const char*, const char*> cases[] = {
        {"Integer overflow", "Integer overflow."},
        {"Деление на нуль", "Деление на нуль."},
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"Done.", "Done."},
        {"(see above)", "(see above)"},
        {"ends with a quote'", "ends with a quote'"},
        {"", ""},
    };
    for (const auto& [message, text] : cases)
        EXPECT_EQ(ErrorBoxText(message), text) << message;
}

} // namespace

// Decimal text to Extended, correctly rounded on the whole range: halfway
// cases, the subnormals, the overflow edge, and digits past any that matter.
TEST(DecimalToExtended, RoundsToNearestEvenOverTheWholeRange) {
    // The Extended after 1 is 1 + 2^-63, so "1." followed by these 64 digits lies exactly halfway
    // between the two.
    const std::string ulpHalf = "0000000000000000000542101086242752217003726400434970855712890625"; // 2^-64 after "1."
    const std::string manyZeros(13000, '0'), manyThrees(13000, '3');
    // The input is Integer.Fraction x 10^Exponent; Significand and Power are not looked at when
    // Overflow is set.
    struct Case {
        std::string Integer, Fraction;
        std::int64_t Exponent;
        bool Overflow;
        bool Negative;
        std::uint64_t Significand; // expected: Significand x 2^Power
        int Power;
    };
    const Case cases[] = {
        {"1", ulpHalf, 0, false, false, 1, 0},                                       // tie, goes to even
        {"1", ulpHalf + "1", 0, false, false, (1ull << 63) + 1, -63},                // just past the tie
        {"1", ulpHalf + manyZeros + "1", 0, false, false, (1ull << 63) + 1, -63},    // far past the digits kept
        {"1", ulpHalf.substr(0, 63) + "4" + manyZeros + "9", 0, false, false, 1, 0}, // just short of the tie
        {"3", "6451995318824746025284", -4951, false, false, 1, -16445},             // smallest subnormal
        {"1", "8225997659412373012642", -4951, false, true, 0, 0},                   // below half of it: -0
        {"1", "8225997659412373012643", -4951, false, false, 1, -16445},             // above half of it
        {"3", "3621031431120935062626778173217526", -4932, false, false, 1, -16382}, // smallest normal
        {"1", "189731495357231765053", 4932, false, false, ~0ull, 16320},            // rounds to the largest
        {"1", "1897314953572317650536", 4932, true, false, 0, 0},                    // rounds past it
        {"123456789", "", 4800, false, false, 0x8C7C82F8B06C43B3ull, 15909},
        // Long literals that their leading digits decide, on either side of a tie and at the range's ends.
        {"1", "00000000000000000001" + manyThrees, 0, false, false, 1, 0},
        {"1", "00000000000000000006" + manyThrees, 0, false, false, (1ull << 63) + 1, -63},
        {"3", "6451995318824746025284" + manyThrees, -4951, false, true, 1, -16445},
        {"1", "18973149535723176505" + manyThrees, 4932, false, false, ~0ull, 16320},
        {"1", "18973149535723176506" + manyThrees, 4932, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        DecimalText text;
        text.negative = c.Negative;
        text.integerDigits = c.Integer;
        text.fractionDigits = c.Fraction;
        text.exponent = c.Exponent;
        Extended value = 0;
        const DecimalStatus status = DecimalToExtended(text, value);
        // The fraction is cut to 40 digits because some rows carry more than 13000.
        const std::string name = c.Integer + "." + c.Fraction.substr(0, 40) + "e" + std::to_string(c.Exponent);
        EXPECT_EQ(status == DecimalStatus::Overflow, c.Overflow) << name;
        if (c.Overflow) continue;
        // The table's significands are short; the grid's have their top bit set unless subnormal.
        const int shift =
            c.Significand == 0 ? 0 : std::min(std::countl_zero(c.Significand), c.Power - ExtendedLowestExponent);
        // Shifting left while lowering the power keeps the value: 1 x 2^0 becomes 2^63 x 2^-63.
        // For 1 x 2^-16445 the power is already the lowest, so the shift is 0 and the significand
        // stays subnormal.
        const Extended expected = JoinExtended(c.Negative, c.Significand << shift, c.Power - shift);
        // Negative and positive zero compare equal, so the sign is checked separately for the row
        // that underflows to -0.
        EXPECT_TRUE(value == expected && SignBit(value) == SignBit(expected)) << name;
    }
}
