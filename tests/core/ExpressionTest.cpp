// The expression evaluator: values, messages, the function table, the answer format and the command.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Parsing/ExpressionCommand.h"
#include "Parsing/Functions.h"
#include "Parsing/GeneralFormat.h"
#include "Parsing/Parsing.h"
#include "Parsing/RXTConst.h"
#include "platform/ExtendedParts.h"
#include "platform/Locale.h"
#include "port/ResultField.h"

namespace tavrix {
namespace {

// The answer the expression command would show after "Ответ: ".
std::string Answer(std::string_view text) {
    // Evaluation yields an Extended, and RoundToDouble narrows it the way the command does. A
    // value past the Double range throws there, before any text is made, so this helper suits
    // cases whose answer fits a Double.
    return FormatGeneral(RoundToDouble(EvaluateExpression(text)), 15);
}

// The message of the error an expression ends in, marked by the class that carries it.
std::string ErrorOf(std::string_view text) {
    // The handlers run from the specific classes to Exception, their common base; with the base
    // first, every failure would read "unexpected: ". Parser messages come back bare and platform
    // faults get a prefix, so comparing the string checks the class as well as the text.
    try {
        // An expression that wrongly succeeds comes back as "value 5" or the like and so matches
        // no expected message. The plain cast is used because RoundToDouble can raise an overflow
        // of its own, which would look like a fault of the evaluation.
        const Extended value = EvaluateExpression(text);
        return "value " + FormatGeneral(static_cast<double>(value), 15);
    } catch (const ERxParserError& e) {
        return e.Message();
    } catch (const EFloatError& e) {
        return "platform: " + e.Message();
    } catch (const Exception& e) {
        return "unexpected: " + e.Message();
    }
}

// The texts are written out here instead of being read from RXTConst, so a changed entry in the
// message table fails a test rather than changing both sides of the comparison.
const std::string Syntax = "Синтаксическая ошибка";
const std::string Bracket = "Не хватает скобки";
const std::string DivZero = "Деление на нуль";
const std::string LogArg = "Выражение под логарифмом меньше нуля";
const std::string SqrtArg = "Выражение под корнем меньше нуля";
const std::string FloatErr = "Ошибка в операции с плавающей точкой";
const std::string Nesting = "Слишком глубокая вложенность скобок";
// These three include the "platform: " prefix that ErrorOf adds. Code that reads Message()
// directly, as the command tests do, has to compare with the text without it.
const std::string Overflow = "platform: Floating point overflow";
const std::string ZeroDivide = "platform: Floating point division by zero";
const std::string Invalid = "platform: Invalid floating point operation";

// Restores the decimal separator a test changes, however the test ends.
class SeparatorTest : public ::testing::Test {
private:
    // googletest builds a new fixture object for each test, so the separator is captured before
    // the body changes it. Other tests here expect "." in their answers and would fail if a comma
    // leaked out of one.
    const ScopedDecimalSeparator restore_{DecimalSeparator};
};

struct ExactCase {
    const char* Text;
    // Compared with == and no tolerance, so a fraction that binary cannot hold exactly needs the L
    // suffix: 0.1L is the nearest Extended, while 0.1 would first be rounded to a double and
    // differ.
    Extended Value;
};

TEST(Expression, ExactValues) {
    const Extended e = EulerNumber();
    // Some rows traced: 2^3^2 is (2^3)^2 = 64, not 2^9. A leading minus is read as 0 minus the
    // rest, so -2^2 is 0-4 = -4, but inside brackets -2 is a literal and (-2^2) is 4. In the same
    // way --3 is 0-(-3) = 3. In $1E+2 the E is a hexadecimal digit, not an exponent, giving 30+2 =
    // 32.
    const ExactCase cases[] = {
        // Precedence: ^ above * and /, + - below them; each level groups to the left.
        {"2+3*4", 14},
        {"2*3^2", 18},
        {"2^3^2", 64},
        {"8/2^2", 2},
        {"2^3*2", 16},
        {"2^2/2^3", 0.5L},
        {"2*2^3^2*2", 256},
        {"2/4^0.5", 1},
        {"10-4-3", 3},
        {"2^-2", 0.25L},
        // A sign only at the very beginning or as part of a literal.
        {"-2^2", -4},
        {"(-2^2)", 4},
        {"2*-2^2", 8},
        {"--3", 3},
        {"+5", 5},
        {"-(3)", -3},
        {"2*-3", -6},
        {"2--3", 5},
        // The sum may end at any terminator; the rest of the text is not examined.
        {"(1)=5", 1},
        {"(2),(3)", 2},
        {"1)+(2", 1},
        {"(1)<2", 1},
        // Blanks and line breaks are dropped wherever they stand.
        {"1 2+3", 15},
        {"1\r\n2", 12},
        {"1 000", 1000},
        {"S IN(0)", 0},
        {"\t( ( 7 ) )\r\n", 7},
        // Decimal literals.
        {".", 0},
        {"5.", 5},
        {".5", 0.5L},
        {"-.5", -0.5L},
        {"-.", 0},
        {".E5", 0},
        {"5.E3", 5000},
        {"2E3", 2000},
        {"2e+3", 2000},
        {"2E-3", 0.002L},
        {"0.1", 0.1L},
        {"12345678901234567890123", 12345678901234567890123.0L},
        {"1E-6000", 0},
        {"1E-99999999999999999999", 0},
        {"0E99999999999999999999", 0},
        // Hexadecimal literals: a 32-bit two's-complement pattern.
        {"$1F", 31},
        {"$1f", 31},
        {"$FFFFFFFF", -1},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", -2147483648.0L},
        {"$1E+2", 32},
        // Constants and names, in either case.
        {"pi", Pi},
        {"2*PI", 2 * Pi},
        {"E", e},
        {"e^2", e * e},
        {"sqrt(4)", 2},
        {"Sqrt(4)", 2},
        {"SQR(3)", 9},
        {"SCH(0)", 1},
        {"EXP(1)", e},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateExpression(c.Text), c.Value) << c.Text;
}

TEST(Expression, FunctionsExactValues) {
    // INT rounds to nearest with ties to even, just as ROUND does: 2.5 gives 2, 3.5 gives 4 and
    // -2.7 gives -3. TRUNC cuts toward zero, and NOT inverts the truncated integer: 5.7 becomes 5,
    // whose complement is -6. COS and SIN give 0 for 1E19 because it lies beyond 2^63, about
    // 9.22E18.
    const ExactCase cases[] = {
        {"ARCTG(0)", 0},
        {"COS(0)", 1},
        {"SIN(0)", 0},
        {"TG(0)", 0},
        {"ABS(-2.5)", 2.5L},
        {"EXP(0)", 1},
        {"LN(1)", 0},
        {"LG(10)", 1},
        {"SQRT(0)", 0},
        {"SQRT(16)", 4},
        {"SQR(-3)", 9},
        {"INT(2.5)", 2},
        {"INT(3.5)", 4},
        {"INT(-2.7)", -3},
        {"FRAC(-2.5)", -0.5L},
        {"FRAC(7.25)", 0.25L},
        {"TRUNC(-2.7)", -2},
        {"TRUNC(2.7)", 2},
        {"ROUND(2.5)", 2},
        {"ROUND(-2.5)", -2},
        {"ROUND(-3.5)", -4},
        {"ROUND(0.5)", 0},
        {"ROUND(2.51)", 3},
        {"ARCSIN(1)", HalfPi},
        {"ARCSIN(-1)", -HalfPi},
        {"ARCCOS(1)", 0},
        {"ARCCOS(-1)", Pi},
        {"SIGN(-3)", -1},
        {"SIGN(0)", 0},
        {"SIGN(0.001)", 1},
        {"NOT(0)", -1},
        {"NOT(5.7)", -6},
        {"NOT(-1)", 0},
        {"SC(0)", 1},
        {"CSC(PI/2)", 1},
        {"SH(0)", 0},
        {"CH(0)", 1},
        {"TH(0)", 0},
        {"TH(6000)", 1},
        {"TH(-6000)", -1},
        {"ARCCTG(0)", HalfPi},
        {"ARCSH(0)", 0},
        {"ARCCH(1)", 0},
        {"ARCTH(0)", 0},
        {"COS(1E19)", 0},
        {"SIN(1E19)", 0},
        {"SIN(-1E19)", 0},
        {"ROUND(-9.2E18)", -9.2E18L},
    };
    // Negative and positive zero compare equal here, so this loop cannot tell them apart; the two
    // SignBit checks after it cover the sign.
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateExpression(c.Text), c.Value) << c.Text;
    // SIGN returns a zero argument itself.
    EXPECT_TRUE(SignBit(EvaluateExpression("SIGN(-0)")));
    // FRAC keeps the sign of its argument, also on a whole number.
    EXPECT_TRUE(SignBit(EvaluateExpression("FRAC(-2)")));
}

struct AnswerCase {
    const char* Text;
    const char* Answer;
};

// Values that are not exact, compared in the 15 digits the answer shows.
TEST(Expression, RoundedValues) {
    // Trailing zeros are dropped, so the root of 2, 1.41421356237310 in 15 digits, appears with
    // 14. TG(PI/2) is finite and negative because the stored pi is rounded up, which puts the
    // argument about 2.5E-20 past the true pole. ARCSC(2) equals ARCCOS(0.5) and ARCCSC(2) equals
    // ARCSIN(0.5), so the two are easy to swap by mistake.
    const AnswerCase cases[] = {
        {"1/3", "0.333333333333333"},           {"2^0.5", "1.4142135623731"},
        {"3^(1/3)", "1.44224957030741"},        {"sin(pi/2)+ln(10)^2*3-sqrt(16)/(1+2)", "15.5723609981019"},
        {"ARCTG(1)", "0.785398163397448"},      {"COS(1)", "0.54030230586814"},
        {"SIN(1)", "0.841470984807897"},        {"TG(1)", "1.5574077246549"},
        {"TG(PI/2)", "-3.98679762981171E19"},   {"EXP(1)", "2.71828182845905"},
        {"LN(10)", "2.30258509299405"},         {"LG(2)", "0.301029995663981"},
        {"SQRT(2)", "1.4142135623731"},         {"ARCSIN(0.5)", "0.523598775598299"},
        {"ARCSIN(-0.5)", "-0.523598775598299"}, {"ARCCOS(0.5)", "1.0471975511966"},
        {"CTG(1)", "0.642092615934331"},        {"SC(1)", "1.85081571768093"},
        {"CSC(1)", "1.18839510577812"},         {"SH(1)", "1.1752011936438"},
        {"SH(-1)", "-1.1752011936438"},         {"CH(1)", "1.54308063481524"},
        {"TH(1)", "0.761594155955765"},         {"TH(-0.5)", "-0.46211715726001"},
        {"CTH(1)", "1.31303528549933"},         {"SCH(1)", "0.648054273663885"},
        {"CSCH(1)", "0.850918128239322"},       {"ARCCTG(1)", "0.785398163397448"},
        {"ARCSC(2)", "1.0471975511966"},        {"ARCCSC(2)", "0.523598775598299"},
        {"ARCSH(1)", "0.881373587019543"},      {"ARCSH(-2)", "-1.44363547517881"},
        {"ARCCH(2)", "1.31695789692482"},       {"ARCTH(0.5)", "0.549306144334055"},
        {"ARCCTH(2)", "0.549306144334055"},     {"ARCSCH(0.5)", "1.31695789692482"},
        {"ARCCSCH(1)", "0.881373587019543"},    {"ARCCSCH(-2)", "-0.481211825059603"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Answer(c.Text), c.Answer) << c.Text;
}

// The power operator: 0^0, base 0, the integer path (negative bases allowed,
// squaring), and e^(y ln x) for the rest.
TEST(Expression, PowerPaths) {
    // A negative integer exponent raises to its magnitude and then takes the reciprocal: 2^(0-2)
    // is 1/(2^2) = 0.25. The exponent 2147483648 no longer fits a signed 32-bit integer, so
    // 1^2147483648 goes through e^(y ln 1) = e^0 = 1.
    const ExactCase cases[] = {
        {"0^0", 1},
        {"0^2", 0},
        {"(0-2)^2", 4},
        {"(0-2)^3", -8},
        {"2^(0-2)", 0.25L},
        {"1.5^2", 2.25L},
        {"2^63", 0x1p63L},
        {"(0-1)^2147483647", -1},
        {"(0-1)^(0-2147483647)", -1},
        {"1^2147483648", 1},
        // Squares below the range underflow silently.
        {"0.5^16445", 0x1p-16445L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateExpression(c.Text), c.Value) << c.Text;
    // The magnitude of the smallest int32, 2147483648, is not itself an int32, so negating the
    // exponent in that type would overflow. The exponent is even, hence 1.
    EXPECT_EQ(IntegerPower(-1, std::numeric_limits<std::int32_t>::min()), 1);
    EXPECT_EQ(IntegerPower(2, -1), 0.5L);
    EXPECT_EQ(IntegerPower(3, 5), 243);
}

struct ErrorCase {
    const char* Text;
    const std::string& Message;
};

TEST(Expression, Errors) {
    // The balance check compares the numbers of opening and closing brackets without regard to
    // order: ")1(" passes it and fails later as syntax, while "1/0+(" is reported before the
    // division is reached. A sign after an operator belongs to a numeric literal, so 2*-3 is valid
    // but 2*-PI is not. 10^(0-5000) overflows because 10^5000 is computed before its reciprocal.
    // (0-1)^2147483648 is past the integer path and needs the logarithm of a negative base.
    const ErrorCase cases[] = {
        // No operand where one is required, or a character that may not end a sum.
        {"", Syntax},
        {" \r\n\t", Syntax},
        {"()", Syntax},
        {")1(", Syntax},
        {"---3", Syntax},
        {"2*-PI", Syntax},
        {"(-SIN(1))", Syntax},
        {"2*-(3)", Syntax},
        {"2(3)", Syntax},
        {"2 PI", Syntax},
        {"2PI", Syntax},
        {"E2", Syntax},
        {"PI2", Syntax},
        {"1/X", Syntax},
        {"SINH(1)", Syntax},
        {"SIN 30", Syntax},
        {"1..2", Syntax},
        {"1.2.3", Syntax},
        {"1E", Syntax},
        {"1E+", Syntax},
        {"1E2E3", Syntax},
        {"2E(1)", Syntax},
        {"1,5", Syntax},
        {"$", Syntax},
        {"$123456789", Syntax},
        {"$1.5", Syntax},
        {"+", Syntax},
        {"Ж", Syntax},
        {"1+Ж", Syntax},
        {"1+2 3*", Syntax},
        // Brackets: unbalanced before evaluation, or a ")" missing where a sum ends.
        {"(1+2", Bracket},
        {"sin(1", Bracket},
        {"((1)", Bracket},
        {"1/0+(", Bracket},
        {"SIN((1),2)", Bracket},
        {"((1),2)", Bracket},
        // Division: every fault of the division itself; the divisor's own errors pass.
        {"1/0", DivZero},
        {"0/0", DivZero},
        {"1/(1-1)", DivZero},
        {"1E4000/1E-4000", DivZero},
        {"1/SQRT(-1)", SqrtArg},
        {"1/(1E4000*1E4000)", Overflow},
        // The explicit checks of the functions.
        {"LN(0)", LogArg},
        {"LN(-1)", LogArg},
        {"LG(0)", LogArg},
        {"LG(-1)", LogArg},
        {"SQRT(-4)", SqrtArg},
        {"SQRT(-0.5)", SqrtArg},
        {"TG(1E19)", DivZero},
        {"SC(1E19)", DivZero},
        {"CTG(0)", DivZero},
        {"CSC(0)", DivZero},
        // Any other fault inside a function's computation.
        {"ARCSIN(2)", FloatErr},
        {"ARCSIN(1.5)", FloatErr},
        {"ARCCOS(-1.5)", FloatErr},
        {"CTH(0)", FloatErr},
        {"CSCH(0)", FloatErr},
        {"SH(20000)", FloatErr},
        {"CH(20000)", FloatErr},
        {"EXP(20000)", FloatErr},
        {"SQR(1E3000)", FloatErr},
        {"INT(1E19)", FloatErr},
        {"ROUND(1E19)", FloatErr},
        {"ROUND(-1E19)", FloatErr},
        {"TRUNC(1E19)", FloatErr},
        {"NOT(-1E19)", FloatErr},
        {"ARCSC(1)", FloatErr},
        {"ARCSC(0.5)", FloatErr},
        {"ARCSC(0)", FloatErr},
        {"ARCCSC(-1)", FloatErr},
        {"ARCSH(-1E10)", FloatErr},
        {"ARCCH(0.5)", FloatErr},
        {"ARCCH(-1)", FloatErr},
        {"ARCTH(1)", FloatErr},
        {"ARCTH(-1)", FloatErr},
        {"ARCCTH(1)", FloatErr},
        {"ARCCTH(0.5)", FloatErr},
        {"ARCSCH(0)", FloatErr},
        {"ARCSCH(2)", FloatErr},
        {"ARCSCH(-1)", FloatErr},
        {"ARCCSCH(0)", FloatErr},
        // Faults elsewhere keep the platform's messages: literals, + - *, ^, arguments.
        {"1E5000", Overflow},
        {"-1E5000", Overflow},
        {"1E99999999999999999999", Overflow},
        {"1E4000*1E4000", Overflow},
        {"1E4932+1E4932", Overflow},
        {"10^5000", Overflow},
        {"10^(0-5000)", Overflow},
        {"2^2147483648", Overflow},
        {"SIN(10^5000)", Overflow},
        {"(0-8)^(1/3)", Invalid},
        {"(0-2)^0.5", Invalid},
        // Halfway exponents round to whole numbers, and still are none.
        {"(0-2)^1.5", Invalid},
        {"(0-2)^2.5", Invalid},
        {"(0-1)^2147483648", Invalid},
        {"0^(0-1)", ZeroDivide},
        {"0^(0-0.5)", ZeroDivide},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.Text), c.Message) << c.Text;
}

TEST(Expression, NestingIsBoundedAtEveryDepth) {
    // Repeats the opening text depth times, then adds one operand and as many closing brackets:
    // "ABS(" with depth 2 gives ABS(ABS(1)). The brackets balance, so the depth limit is what
    // decides the outcome.
    const auto nested = [](std::string_view open, std::size_t depth) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i)
            text += open;
        text += '1';
        text.append(depth, ')');
        return text;
    };
    // The limit itself is still accepted and one level more is refused. A function call counts as
    // one level, the same as a plain bracket, and ABS leaves the 1 unchanged at any depth.
    EXPECT_EQ(EvaluateExpression(nested("(", MaxNestingDepth)), 1);
    EXPECT_EQ(EvaluateExpression(nested("ABS(", MaxNestingDepth)), 1);
    EXPECT_EQ(ErrorOf(nested("(", MaxNestingDepth + 1)), Nesting);
    EXPECT_EQ(ErrorOf(nested("SQRT(", MaxNestingDepth + 1)), Nesting);
    // A million levels, of brackets or of function calls, are refused without
    // running out of stack (how fast is make bench's concern, not a test's).
    EXPECT_EQ(ErrorOf(nested("(", 1'000'000)), Nesting);
    EXPECT_EQ(ErrorOf(nested("SIN(", 1'000'000)), Nesting);
    // Unbalanced is reported as such, however deep.
    EXPECT_EQ(ErrorOf(std::string(1'000'000, '(')), Bracket);
}

TEST(Expression, LongTexts) {
    const std::size_t size = 10'000'000;
    std::string sum;
    sum.reserve(size + 1);
    // Five million copies of "1+" and the final 1 make 5,000,001 ones, which is size / 2 + 1. The
    // terms all stand at one level, where the nesting limit gives no protection, so adding them
    // must not use up stack for each term.
    while (sum.size() < size)
        sum += "1+";
    sum += '1';
    EXPECT_EQ(EvaluateExpression(sum), static_cast<Extended>(size / 2 + 1));
    // Ten million nines are close to 10^10000000, far above the largest Extended near 1.19E4932.
    // The next text is the opposite case, 10^-10000001, which underflows to zero without a fault.
    EXPECT_EQ(ErrorOf(std::string(size, '9')), Overflow);
    EXPECT_EQ(EvaluateExpression("0." + std::string(size, '0') + "1"), 0);
    EXPECT_EQ(ErrorOf(std::string(size, 'A')), Syntax);
}

TEST(Expression, ParserErrorsAreTheirOwnClass) {
    EXPECT_THROW(EvaluateExpression("1/0"), ERxParserError);
    EXPECT_THROW(EvaluateExpression("ARCSIN(2)"), ERxParserError);
    // Written out instead of using EXPECT_THROW so that a fault wrongly converted to the parser's
    // class gets its own message. FAIL() returns from the test and does not throw, so the handlers
    // below do not catch it.
    try {
        EvaluateExpression("10^5000");
        FAIL() << "no fault";
    } catch (const ERxParserError&) {
        FAIL() << "a fault of ^ is the platform's";
    } catch (const EFloatOverflow&) {}
}

TEST(Expression, FunctionTableCountAndOrder) {
    // The position in this list, counted from 0, is the number ScanFunctionName returns: SQRT
    // closes the first row of nine as 8 and ARCCSCH is 35. Inserting or moving a name renumbers
    // the ones after it, and the numbers in the next test must follow.
    const std::vector<std::string_view> expected = {
        "ARCTG",  "COS",   "SIN",    "TG",    "ABS",   "EXP",    "LN",     "LG",     "SQRT",
        "SQR",    "INT",   "FRAC",   "TRUNC", "ROUND", "ARCSIN", "ARCCOS", "SIGN",   "NOT",
        "CTG",    "SC",    "CSC",    "SH",    "CH",    "TH",     "CTH",    "SCH",    "CSCH",
        "ARCCTG", "ARCSC", "ARCCSC", "ARCSH", "ARCCH", "ARCTH",  "ARCCTH", "ARCSCH", "ARCCSCH",
    };
    std::vector<std::string_view> names;
    for (const FunctionEntry& entry : FunctionNames)
        names.push_back(entry.Name);
    EXPECT_EQ(names, expected);
}

// A name counts only with "(" right after it, so longer names are found past their prefixes.
TEST(Expression, FunctionNamesSharingPrefixes) {
    // For "SCH(" the shorter SC at 19 also matches the first two letters, but an H follows it
    // instead of a bracket, so the search goes on to 25.
    const struct {
        const char* Text;
        int Number;
    } cases[] = {{"SQRT(", 8}, {"SQR(", 9}, {"SC(", 19}, {"SCH(", 25}, {"ARCCSC(", 29}, {"ARCCSCH(", 35}};
    for (const auto& c : cases) {
        TRxMathParser parser;
        parser.PrepareSource(std::string(c.Text) + "1)");
        int number = -1;
        EXPECT_TRUE(parser.ScanFunctionName(number)) << c.Text;
        EXPECT_EQ(number, c.Number) << c.Text;
        // A successful scan stops on the bracket without consuming it, leaving it for whoever
        // reads the argument.
        EXPECT_EQ(parser.CurrentChar(), '(') << c.Text;
    }
}

TEST(Expression, PreparedSource) {
    TRxMathParser parser;
    parser.PrepareSource(" -s in(\r\n1)\x7f\xd0\x96");
    // Preparation drops blanks and line breaks, raises letters to upper case, puts a 0 before a
    // leading sign and appends a NUL as end marker. Bytes from 0x7F up pass through unchanged. The
    // length 11 counts the eight characters of 0-SIN(1) and the three bytes after them.
    EXPECT_EQ(parser.Source, std::string("0-SIN(1)\x7f\xd0\x96", 11) + '\0');
    // Positions count from 1, so this is the first character, the inserted 0.
    EXPECT_EQ(parser.Position, 1);
}

TEST(Expression, FailedScanLeavesTheCursor) {
    TRxMathParser parser;
    parser.PrepareSource("1E2E3");
    // Starts at a value that is neither 0 nor the 100 of the valid beginning 1E2, so the check
    // below shows that a failed scan writes 0 and keeps no partial result.
    Extended value = 7;
    EXPECT_FALSE(parser.ScanNumber(value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(parser.Position, 1);
}

TEST(Expression, MessageTable) {
    // The numbers are literal on purpose of the comparison: using the named constants would let a
    // renumbering pass unnoticed.
    EXPECT_EQ(RXTConst::MessageText(61150), FloatErr);
    EXPECT_EQ(RXTConst::MessageText(61151), LogArg);
    EXPECT_EQ(RXTConst::MessageText(61152), SqrtArg);
    EXPECT_EQ(RXTConst::MessageText(61153), DivZero);
    EXPECT_EQ(RXTConst::MessageText(61154), Bracket);
    EXPECT_EQ(RXTConst::MessageText(61155), Syntax);
}

TEST_F(SeparatorTest, CommaAsDecimalSeparator) {
    DecimalSeparator = ',';
    // The point stays valid beside the comma, and a separator needs no digits after it: "2,E1" is
    // 2 times 10 = 20.
    const ExactCase cases[] = {{"1,5", 1.5L}, {",5", 0.5L}, {"1.5", 1.5L}, {"1,5+1", 2.5L}, {"2,E1", 20}};
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateExpression(c.Text), c.Value) << c.Text;
    EXPECT_EQ(ErrorOf("1,5,5"), Syntax);
    // A comma after a bracket does not continue a number even when it is the separator. The inner
    // sum ends there, and the missing closing bracket is reported just as it is under a point.
    EXPECT_EQ(ErrorOf("SIN((1),2)"), Bracket);
    EXPECT_EQ(Answer("1/4"), "0,25");
    EXPECT_EQ(Answer("0,000015"), "1,5E-5");
}

// A separator of code 0 must not make the end marker part of a number.
TEST_F(SeparatorTest, NulSeparatorNeverPassesTheEnd) {
    DecimalSeparator = '\0';
    EXPECT_EQ(EvaluateExpression("1.5"), 1.5L);
    // The prepared text ends in a NUL. If that counted as a separator, the scan after "+" would
    // read it as a lone point, which is a valid literal for 0, and the result would be 1 instead
    // of an error.
    EXPECT_EQ(ErrorOf("1+"), Syntax);
}

TEST(GeneralFormat, FifteenDigitsFixedOrScientific) {
    // Rounding to 15 digits comes before the choice of form: 9999999999999999 becomes 1E16. Fixed
    // notation reaches from 0.0001 up to 999999999999999; 0.00001 and 1E15 are already scientific.
    // The exponent has no plus sign and no padding, and a negative zero loses its sign.
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {42, "42"},
        {2.5, "2.5"},
        {-2.5, "-2.5"},
        {1.0 / 3, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.000123456, "0.000123456"},
        {0.00001, "1E-5"},
        {1.5e-5, "1.5E-5"},
        {1e15, "1E15"},
        {999999999999999, "999999999999999"},
        {123456789012345.6, "123456789012346"},
        {9999999999999999.0, "1E16"},
        {0.99999999999999999, "1"},
        {12345.678, "12345.678"},
        {1e16, "1E16"},
        {1e100, "1E100"},
        {-1e-300, "-1E-300"},
        {std::numeric_limits<double>::max(), "1.79769313486232E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {0, "0"},
        {-0.0, "0"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.Value, 15), c.Text) << c.Text;
}

class ExpressionCommandTest : public SeparatorTest {
protected:
    ResultField field;

    // The command takes no arguments and works on the field through the bound services. Two
    // earlier lines are put in first so that a test can tell a replaced field from an untouched
    // one. An exception leaves Run unhandled, and the binding ends with the scope either way.
    void Run(std::string entry) {
        field.EntryText = std::move(entry);
        field.SetResultText("earlier line 1\r\nearlier line 2");
        ScopedWindowServices bound(field);
        RunExpressionCommand();
    }
};

TEST_F(ExpressionCommandTest, AnswerReplacesTheField) {
    Run("2 *\r\n 3");
    // Comparing the whole list also proves that both earlier lines are gone, not merely that the
    // answer was added.
    EXPECT_EQ(field.Lines(), std::vector<std::string>{"Ответ: 6"});
    DecimalSeparator = ',';
    Run("5/2");
    EXPECT_EQ(field.Lines(), std::vector<std::string>{"Ответ: 2,5"});
}

TEST_F(ExpressionCommandTest, FailureLeavesTheField) {
    const std::vector<std::string> earlier = {"earlier line 1", "earlier line 2"};
    const struct {
        const char* Entry;
        std::string Message;
    } cases[] = {
        {"1/0", DivZero},
        {"", Syntax},
        // Beyond the Double range: the rounding for the answer overflows.
        {"1E300*1E300", "Floating point overflow"},
    };
    for (const auto& c : cases) {
        try {
            Run(c.Entry);
            // ADD_FAILURE lets the loop go on to the remaining rows, where FAIL would end the
            // test.
            ADD_FAILURE() << c.Entry << ": no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message) << c.Entry;
        }
        // Holds only if the command evaluates, rounds and formats before it touches the field. Run
        // refills the field for each row, so one row cannot hide damage done by another.
        EXPECT_EQ(field.Lines(), earlier) << c.Entry;
    }
}

// The constants carry pi's first 64 bits, rounded to nearest, on every kind of Extended.
TEST(Expression, PiIsTheNearestExtended) {
    // The significand counts units of 2^-62, which puts the value between 2 and 4; half of pi has
    // the same bits with an exponent one lower. Its last hexadecimal digit is 5 because the bits
    // of pi after ...C234 begin with C4, more than half a unit, and round it up.
    EXPECT_TRUE(Pi == JoinExtended(false, 0xC90FDAA22168C235, -62));
    EXPECT_TRUE(HalfPi == JoinExtended(false, 0xC90FDAA22168C235, -63));
}

} // namespace
} // namespace tavrix
