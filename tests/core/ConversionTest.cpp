// Number entries, integer entries and the error-box text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Locale.h"

using namespace tavrix;

namespace {

// Restores the decimal separator a test changes, however the test ends.
class SeparatorTest : public testing::Test {
private:
    const ScopedDecimalSeparator restore_{DecimalSeparator};
};

struct FloatCase {
    const char* Text;
    double Value;
};

using NumberEntry = SeparatorTest;

TEST_F(NumberEntry, AcceptedForms) {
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
    for (const char* text :
         {"", "abc", "1.5.", "1,5", "+", "-", "E5", "1E2E3", "1x", "--1", "1 ", "\t1", "1E5000", "1e4933", "0x10"}) {
        try {
            StrToFloat(text);
            ADD_FAILURE() << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid floating point value");
        }
    }
}

TEST_F(NumberEntry, BeyondTheDoubleRangeOverflowsWhenStored) {
    EXPECT_THROW(StrToFloat("1E309"), EFloatOverflow);
    EXPECT_THROW(StrToFloat("-1e4000"), EFloatOverflow);
    EXPECT_EQ(StrToFloat("1.7976931348623157E308"), 1.7976931348623157E308);
}

TEST_F(NumberEntry, CommaSeparatorReplacesThePoint) {
    DecimalSeparator = ',';
    EXPECT_EQ(StrToFloat("2,5"), 2.5);
    EXPECT_EQ(StrToFloat("15E-1"), 1.5);
    EXPECT_THROW(StrToFloat("1.5"), EConvertError);
}

TEST(IntegerEntry, DecimalAndHexadecimalForms) {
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
