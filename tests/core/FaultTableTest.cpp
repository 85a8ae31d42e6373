// Floating-point faults of the evaluator: every function, the power operator and
// the binary operators at zeros, the smallest subnormal, ones, the domain edges
// and the largest finite values, each mapped to its value or to the fault it meets.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "CommandRun.h"
#include "Parsing/GeneralFormat.h"
#include "Parsing/Parsing.h"
#include "Parsing/RXTConst.h"
#include "algebra/AlgebraCommands.h"
#include "check/CheckCommand.h"
#include "course/CourseCommands.h"
#include "eigen/EigenCommand.h"
#include "geometry/GeometryCommand.h"

namespace tavrix {
namespace {

// The literals of the table, written out in its rows:
//   3.6E-4951                     the smallest subnormal, 2^-16445
//   1.18973149535723176502E4932   the largest finite Extended, (2 - 2^-63) * 2^16383
//   9223372036854775807           2^63 - 1, exact in Extended, as is ...807.5
//   1.0000000000000000001         1 + 2^-63, the next Extended above 1
//   0.99999999999999999995        1 - 2^-64, the next Extended below 1
constexpr Extended Tiny = 0x1p-16445L;
constexpr Extended Largest = 0x1.fffffffffffffffep16383L;

enum class Kind {
    Exact, // this very value, the sign of a zero included
    Shown, // this answer text, 15 digits as the expression command shows it
    Near,  // beyond the Double range: agrees with the value to 15 digits
    Fault, // this message, raised as this class
};

struct Outcome {
    Kind What;
    Extended Value = 0;
    std::string Text;
};

Outcome Is(Extended value) {
    return {Kind::Exact, value, {}};
}
Outcome Shows(const char* answer) {
    return {Kind::Shown, 0, answer};
}
Outcome About(Extended value) {
    return {Kind::Near, value, {}};
}
// The evaluator's own messages.
Outcome Parser(int number) {
    return {Kind::Fault, 0, "ERxParserError: " + std::string(RXTConst::MessageText(number))};
}
// The platform's faults, as they leave the evaluator unconverted.
const Outcome Overflow{Kind::Fault, 0, "EFloatOverflow: Floating point overflow"};
const Outcome ZeroDivide{Kind::Fault, 0, "EFloatZeroDivide: Floating point division by zero"};
const Outcome Invalid{Kind::Fault, 0, "EFloatInvalidOperation: Invalid floating point operation"};

const Outcome FloatError = Parser(RXTConst::MsgFloatingPointError);
const Outcome LogArgument = Parser(RXTConst::MsgLogArgument);
const Outcome SqrtArgument = Parser(RXTConst::MsgSqrtArgument);
const Outcome DivisionByZero = Parser(RXTConst::MsgDivisionByZero);

// The exact value as significand and power of two, for either kind of Extended;
// halving and doubling on the way are exact.
std::string Hex(Extended value) {
    if (IsNan(value)) return "nan";
    std::string text = SignBit(value) ? "-" : "";
    if (IsInf(value)) return text + "inf";
    Extended m = Abs(value);
    int exponent = 0;
    for (; m >= 2; ++exponent)
        m *= 0.5L;
    for (; m != 0 && m < 1; --exponent)
        m *= 2;
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(m * 0x1p63L), 16).ptr;
    return text + "0x" + std::string(buffer, end) + "p" + std::to_string(exponent - 63);
}

// What an expression ends in, in the terms of the expected outcome: a value is
// written as it is compared, a failure as its class and message.
std::string Observed(const char* text, const Outcome& expected) {
    Extended value = 0;
    try {
        value = EvaluateExpression(text);
    } catch (const ERxParserError& e) {
        return "ERxParserError: " + e.Message();
    } catch (const EFloatOverflow& e) {
        return "EFloatOverflow: " + e.Message();
    } catch (const EFloatZeroDivide& e) {
        return "EFloatZeroDivide: " + e.Message();
    } catch (const EFloatInvalidOperation& e) {
        return "EFloatInvalidOperation: " + e.Message();
    } catch (const Exception& e) {
        return "unexpected: " + e.Message();
    }
    switch (expected.What) {
    case Kind::Exact:
        return Hex(value);
    case Kind::Shown:
        try {
            return FormatGeneral(RoundToDouble(value), 15);
        } catch (const Exception& e) {
            return "answer fails: " + e.Message();
        }
    case Kind::Near:
        if (Abs(value / expected.Value - 1) <= 5e-15L) return Hex(expected.Value);
        [[fallthrough]];
    case Kind::Fault:
        break;
    }
    return "value " + Hex(value);
}

std::string Wanted(const Outcome& expected) {
    return expected.What == Kind::Exact || expected.What == Kind::Near ? Hex(expected.Value) : expected.Text;
}

struct Row {
    const char* Text;
    Outcome Expected;
};

void Check(std::initializer_list<Row> rows) {
    for (const Row& row : rows)
        EXPECT_EQ(Observed(row.Text, row.Expected), Wanted(row.Expected)) << row.Text;
}

TEST(FaultTable, Literals) {
    Check({
        {"3.6E-4951", Is(Tiny)},
        {"1E-4951", Is(0)}, // below half the smallest subnormal
        {"3.3E-4932", Is(3.3E-4932L)},
        {"1.18973149535723176502E4932", Is(Largest)},
        {"1.19E4932", Overflow},
        {"SIN(-0)", Is(-0.0L)},
        {"SIN(-3.6E-4951)", Is(-Tiny)},
    });
}

// A hostile entry of 400 literals of 12,000 digits (4.8 MB): each is 1/3 to
// far more digits than decide its rounding, so the sum is that of 400 thirds.
// Reading such literals once took seconds; each now costs a pass over its digits.
TEST(FaultTable, LongLiterals) {
    const std::string third = "0." + std::string(11998, '3');
    std::string literals = third, thirds = "1/3";
    for (int i = 1; i < 400; ++i) {
        literals += "+" + third;
        thirds += "+1/3";
    }
    EXPECT_EQ(Hex(EvaluateExpression(literals)), Hex(EvaluateExpression(thirds)));
}

TEST(FaultTable, CircularFunctions) {
    Check({
        {"ARCTG(-0)", Is(-0.0L)},
        {"ARCTG(3.6E-4951)", Is(Tiny)},
        {"ARCTG(1.18973149535723176502E4932)", Shows("1.5707963267949")},
        {"ARCTG(-1.18973149535723176502E4932)", Shows("-1.5707963267949")},
        {"COS(-0)", Is(1)},
        {"COS(3.6E-4951)", Is(1)},
        {"COS(9223372036854775807)", Shows("0.847788007348019")},
        {"COS(9223372036854775808)", Is(0)},
        {"COS(-1.18973149535723176502E4932)", Is(0)},
        {"SIN(3.6E-4951)", Is(Tiny)},
        {"SIN(1.18973149535723176502E4932)", Is(0)},
        {"TG(-0)", Is(-0.0L)},
        {"TG(3.6E-4951)", Is(Tiny)},
        {"TG(1.18973149535723176502E4932)", DivisionByZero},
        {"TG(-1.18973149535723176502E4932)", DivisionByZero},
        {"CTG(-0)", DivisionByZero},
        {"CTG(3.6E-4951)", FloatError}, // 1 / tiny overflows
        {"CTG(1.18973149535723176502E4932)", DivisionByZero},
        {"SC(3.6E-4951)", Is(1)},
        {"SC(-1.18973149535723176502E4932)", DivisionByZero},
        {"CSC(-0)", DivisionByZero},
        {"CSC(3.6E-4951)", FloatError},
        {"CSC(1.18973149535723176502E4932)", DivisionByZero},
        {"ARCCTG(3.6E-4951)", Is(0xC.90FDAA22168C235p-3L)},
        {"ARCCTG(1.18973149535723176502E4932)", Is(0)},
        {"ARCCTG(-1.18973149535723176502E4932)", Is(0xC.90FDAA22168C235p-2L)},
    });
}

TEST(FaultTable, InverseCircularAtTheirDomainEdges) {
    Check({
        {"ARCSIN(-0)", Is(-0.0L)},
        {"ARCSIN(3.6E-4951)", Is(Tiny)},
        {"ARCSIN(0.99999999999999999995)", Shows("1.57079632646562")},
        {"ARCSIN(1.0000000000000000001)", FloatError},
        {"ARCSIN(-1.0000000000000000001)", FloatError},
        {"ARCSIN(1.18973149535723176502E4932)", FloatError},
        {"ARCCOS(3.6E-4951)", Is(0xC.90FDAA22168C235p-3L)},
        {"ARCCOS(1.0000000000000000001)", FloatError},
        {"ARCCOS(-1.18973149535723176502E4932)", FloatError},
        {"ARCSC(-2)", Shows("2.0943951023932")},
        {"ARCSC(-1)", FloatError},
        {"ARCSC(3.6E-4951)", FloatError},
        {"ARCSC(1.18973149535723176502E4932)", Shows("1.5707963267949")},
        {"ARCSC(-1.18973149535723176502E4932)", Shows("1.5707963267949")},
        {"ARCCSC(1)", FloatError},
        {"ARCCSC(1.0000000000000000001)", Shows("1.57079632632924")},
        {"ARCCSC(1.18973149535723176502E4932)", Is(0x1p-16384L)},
        {"ARCCSC(-1.18973149535723176502E4932)", Is(-0x1p-16384L)},
    });
}

TEST(FaultTable, ExponentialAndItsOverflowThreshold) {
    Check({
        {"EXP(-0)", Is(1)},
        {"EXP(3.6E-4951)", Is(1)},
        {"EXP(11356.52)", About(1.185685814233465978208e4932L)},
        {"EXP(11356.53)", FloatError},
        {"EXP(1.18973149535723176502E4932)", FloatError},
        {"EXP(-11355)", About(3.856186133168892698969e-4932L)},
        // Underflow is silent however far below the range the argument lies.
        {"EXP(-11400)", Is(0)},
        {"EXP(-20000)", Is(0)},
        {"EXP(-1.18973149535723176502E4932)", Is(0)},
        {"SH(3.6E-4951)", Is(0)},
        {"SH(11356.52)", About(5.928429071167329891040e4931L)},
        {"SH(11356.53)", FloatError},
        {"SH(-11357)", About(-9.580782467129712829928e4931L)},
        {"SH(-20000)", FloatError},
        {"CH(3.6E-4951)", Is(1)},
        {"CH(11356.52)", About(5.928429071167329891040e4931L)},
        {"CH(11356.53)", FloatError},
        {"CH(-11357)", About(9.580782467129712829928e4931L)},
        {"TH(5678.22249441322)", Is(1)},
        {"TH(-5678.22249441322)", Is(-1)},
        {"TH(5678.3)", Is(1)},
        {"TH(1.18973149535723176502E4932)", Is(1)},
        {"TH(-1.18973149535723176502E4932)", Is(-1)},
        {"CTH(-0)", FloatError},
        {"CTH(3.6E-4951)", FloatError},
        {"CTH(11356)", Is(1)},
        {"CTH(11357)", FloatError},
        {"CTH(-11357)", FloatError},
        {"SCH(3.6E-4951)", Is(1)},
        {"SCH(11357)", FloatError},
        {"SCH(-11357)", FloatError},
        {"CSCH(-0)", FloatError},
        {"CSCH(3.6E-4951)", FloatError},
        {"CSCH(11357)", FloatError},
    });
}

TEST(FaultTable, LogarithmsAndRoots) {
    Check({
        {"LN(-0)", LogArgument},
        {"LN(-3.6E-4951)", LogArgument},
        {"LN(3.6E-4951)", Shows("-11398.8053843083")},
        {"LN(1.18973149535723176502E4932)", Shows("11356.5234062941")},
        {"LG(-0)", LogArgument},
        {"LG(1)", Is(0)},
        {"LG(3.6E-4951)", Shows("-4950.43827869417")},
        {"LG(1.18973149535723176502E4932)", Shows("4932.07544895867")},
        {"SQRT(-0)", Is(-0.0L)},
        {"SQRT(-3.6E-4951)", SqrtArgument},
        {"SQRT(3.6E-4951)", About(6.037548783970589667809e-2476L)},
        {"SQRT(1.18973149535723176502E4932)", About(1.090748135619415929433e2466L)},
        {"SQR(3.6E-4951)", Is(0)},
        {"SQR(-1E-3000)", Is(0)},
        {"SQR(1E2466)", About(1e4932L)},
        {"SQR(1.1E2466)", FloatError},
        {"SQR(-1.18973149535723176502E4932)", FloatError},
    });
}

TEST(FaultTable, InverseHyperbolicAtTheirDomainEdges) {
    Check({
        {"ARCSH(-0)", Is(0)},
        {"ARCSH(3.6E-4951)", Is(0)},
        {"ARCSH(1E2466)", Shows("5678.86798650388")},
        // x*x overflows first, and for negative x from 2^32 on the sum cancels to 0.
        {"ARCSH(1.18973149535723176502E4932)", FloatError},
        {"ARCSH(-4294967296)", FloatError},
        {"ARCCH(1.0000000000000000001)", Shows("4.65661287307739E-10")},
        {"ARCCH(0.99999999999999999995)", FloatError},
        {"ARCCH(-0)", FloatError},
        {"ARCCH(1E2466)", Shows("5678.86798650388")},
        {"ARCCH(1.18973149535723176502E4932)", FloatError},
        {"ARCTH(-0)", Is(0)},
        {"ARCTH(0.99999999999999999995)", Shows("22.5272833681982")},
        {"ARCTH(-0.99999999999999999995)", Shows("-22.5272833681982")},
        {"ARCTH(1.18973149535723176502E4932)", FloatError},
        {"ARCCTH(0)", FloatError},
        {"ARCCTH(-1)", FloatError},
        {"ARCCTH(1.0000000000000000001)", Shows("22.1807097779182")},
        {"ARCCTH(1.18973149535723176502E4932)", Is(0)},
        {"ARCSCH(1)", Is(0)},
        {"ARCSCH(1.0000000000000000001)", FloatError},
        {"ARCSCH(-0)", FloatError},
        {"ARCSCH(3.6E-4951)", FloatError},
        {"ARCCSCH(-0)", FloatError},
        {"ARCCSCH(3.6E-4951)", FloatError},
        {"ARCCSCH(1E2466)", Is(0)},
        {"ARCCSCH(1.18973149535723176502E4932)", FloatError},
    });
}

// The conversions to 64-bit integers hold exactly [-2^63, 2^63); a tie rounds to even.
TEST(FaultTable, IntegerFunctionsAtTheSixtyFourBitEdges) {
    constexpr Extended Top = 0x1p63L - 1, Bottom = -0x1p63L;
    Check({
        {"INT(9223372036854775807)", Is(Top)},
        {"INT(9223372036854775807.5)", FloatError},
        {"INT(-9223372036854775808.5)", Is(Bottom)},
        {"INT(-0.5)", Is(0)},
        {"ROUND(9223372036854775807.5)", FloatError},
        {"ROUND(-9223372036854775808)", Is(Bottom)},
        {"ROUND(1.18973149535723176502E4932)", FloatError},
        {"TRUNC(9223372036854775807.5)", Is(Top)},
        {"TRUNC(9223372036854775808)", FloatError},
        {"TRUNC(-9223372036854775808.5)", Is(Bottom)},
        {"TRUNC(-9223372036854775809)", FloatError},
        {"NOT(9223372036854775807)", Is(Bottom)},
        {"NOT(-9223372036854775808)", Is(Top)},
        {"NOT(9223372036854775808)", FloatError},
        {"NOT(-9223372036854775809)", FloatError},
        {"FRAC(9223372036854775807.5)", Is(0.5L)},
        {"FRAC(3.6E-4951)", Is(Tiny)},
        {"FRAC(-1.18973149535723176502E4932)", Is(-0.0L)},
        {"ABS(-1.18973149535723176502E4932)", Is(Largest)},
        {"ABS(-3.6E-4951)", Is(Tiny)},
        {"SIGN(-3.6E-4951)", Is(-1)},
        {"SIGN(1.18973149535723176502E4932)", Is(1)},
    });
}

// + - * are unguarded: their faults are the platform's. Only the division is
// guarded, so its overflow is reported as a division by zero.
TEST(FaultTable, BinaryOperators) {
    Check({
        {"1.18973149535723176502E4932+1", Is(Largest)},
        {"1.18973149535723176502E4932+1.18973149535723176502E4932", Overflow},
        {"-1.18973149535723176502E4932-1.18973149535723176502E4932", Overflow},
        {"3.6E-4951+3.6E-4951", Is(2 * Tiny)},
        {"3.6E-4951-3.6E-4951", Is(0)},
        {"1.18973149535723176502E4932*(0-1)", Is(-Largest)},
        {"1.18973149535723176502E4932*2", Overflow},
        {"1.18973149535723176502E4932*0", Is(0)},
        {"3.6E-4951*0.5", Is(0)}, // the tie rounds to the even zero
        {"3.6E-4951*1.5", Is(2 * Tiny)},
        {"1E-4000*1E-4000", Is(0)},
        {"1.18973149535723176502E4932/1.18973149535723176502E4932", Is(1)},
        {"1.18973149535723176502E4932/0.5", DivisionByZero},
        {"1/3.6E-4951", DivisionByZero},
        {"3.6E-4951/2", Is(0)},
        {"3.6E-4951/1", Is(Tiny)},
        {"1E-4000/1E4000", Is(0)},
        {"0/1.18973149535723176502E4932", Is(0)},
    });
}

// Integer exponents up to 2^31 - 1 take the squaring path, the rest e^(y ln x).
TEST(FaultTable, PowerOperator) {
    Check({
        {"1.18973149535723176502E4932^1", Is(Largest)},
        {"1.18973149535723176502E4932^0", Is(1)},
        {"1.18973149535723176502E4932^2", Overflow},
        {"1.18973149535723176502E4932^(0-1)", Is(0x1p-16384L)},
        {"3.6E-4951^2", Is(0)},
        {"3.6E-4951^0.5", About(6.037548783970589667809e-2476L)},
        {"3.6E-4951^(0-1)", Overflow},
        {"2^16383", Is(0x1p16383L)},
        {"2^16384", Overflow},
        {"2^(0-16445)", Overflow}, // 2^16445 overflows before its reciprocal is taken
        {"1.5^2147483647", Overflow},
        {"(0-0.5)^2147483647", Is(-0.0L)},
        {"2^1E4932", Overflow},
        {"0.5^1E4932", Is(0)},
        {"1^1.18973149535723176502E4932", Is(1)},
        {"0^1.18973149535723176502E4932", Is(0)},
        {"0^(0-1.18973149535723176502E4932)", ZeroDivide},
        {"(0-2)^1E4932", Invalid},
    });
}

// The course commands in number mode at the Double range's edges: a fault is
// the platform's message, a value below the zero threshold is a zero, and an
// underflow is silent.
TEST(FaultTable, CourseCommandsInNumberMode) {
    const struct {
        void (*Command)();
        const char* Entry;
        const char* Last; // the last line, or the error box's text
    } rows[] = {
        {RunDeterminantAnyOrderCommand, "1E300,0\r\n0,1E300", "Floating point overflow."},
        {RunDeterminantAnyOrderCommand, "5E-324,0\r\n0,5E-324", "Det = 4.94065645841E-324*4.94065645841E-324 = 0"},
        {RunDeterminantAnyOrderCommand, "1E-200,1\r\n1,1E200", "Det = 0*1E200 = 0"},
        {RunInverseCommand, "1E-309", "Floating point overflow."},
        // The inverse's entries near the Double range's lower edge, substituted back in the check.
        {RunInverseCommand, "1E300,1E300\r\n1E300,1.7976931348623157E308", "0.00 , 1.00 , "},
        {RunInvestigationCommand, "1E308,1E308,1E308\r\n-1E308,1E308,0", "Floating point overflow."},
        {RunRankCommand, "1.7976931348623157E308,1\r\n-1.7976931348623157E308,1", "Ранг = 1"},
        // 1E-320 beside 1 is a zero: the check gives the right-hand sides exactly.
        {RunMatrixMethodCommand, "1E-320,1,1\r\n1,0,2", "2.00 , "},
        {RunMatrixAlgebraCommand, "A=\r\n1E300,1\r\n1,1\r\nA^2", "Floating point overflow."},
        {RunMatrixAlgebraCommand, "A=\r\n1E-200,0\r\n0,1E-200\r\nA^2", "0 , 0 , "},
        {RunMatrixAlgebraCommand, "A=\r\n1E-309\r\nA^-1", "Floating point overflow."},
        // Beside 1E200 the ones are below the zero threshold, as in the course commands.
        {RunInverseByComplementsCommand, "1E200,1\r\n1,1", "Матрица вырождена: обратной матрицы нет."},
        {RunInverseByComplementsCommand, "1E300,0\r\n0,1E300", "Floating point overflow."},
        {RunInverseByComplementsCommand, "1E-20,1\r\n1,1E20", "Матрица вырождена: обратной матрицы нет."},
        {RunDeterminantByExpansionCommand, "1E300,1\r\n1,1E300", "Floating point overflow."},
        {RunDeterminantByExpansionCommand, "5E-324,0\r\n0,5E-324", "Det = 4.94065645841E-324*4.94065645841E-324 = 0"},
        // An answer substituted past the Double range is the platform's overflow, never INF.
        {RunCheckCommand, "1E300,1,2\r\n1,1,1\r\n\r\n1E300,1,2\r\n0,1,1\r\nx1=1E300, x2=1", "Floating point overflow."},
        {RunCheckCommand, "5E-324,1\r\n1,1\r\n~\r\n1,1\r\n5E-324,1",
         "Итог: все шаги верны, но последняя матрица ещё не ступенчатая"},
        // The characteristic polynomial is exact in the typed Doubles; past their range it overflows.
        {RunEigenCommand, "1E300,0\r\n0,1E300", "Floating point overflow."},
        {RunEigenCommand, "1E200,1\r\n1,-1E200", "Floating point overflow."},
        {RunEigenCommand, "5E-324,0\r\n0,5E-324",
         "λ1 = 4.94065645841E-324 (кратность 2): x = c1*(1; 0) + c2*(0; 1), c1 и c2 не равны нулю одновременно"},
        {RunEigenCommand, "1E-170,0\r\n0,2E-170", "λ2 = 1E-170: x = c*(1; 0), c ≠ 0"},
        // Beside 1E200 the ones are below the zero threshold, as in the course commands.
        {RunEigenCommand, "1E-200,1\r\n1,1E200", "λ2 = -4.81666153884E-217: x = c*(1; 0), c ≠ 0"},
        // A square past the Double range overflows; one below it goes silently to zero, and a length that is
        // zero then is refused rather than divided by.
        {RunGeometryCommand, "a=(1E300;1;1)\r\n|a|", "Floating point overflow."},
        {RunGeometryCommand, "a=(1E200;1;1)\r\nb=(1E200;1;1)\r\n(a,b)", "Floating point overflow."},
        {RunGeometryCommand, "a=(5E-324;0;0)\r\n|a|", "|a| = 0"},
        {RunGeometryCommand, "a=(1E-300;0;0)\r\nb=(1;0;0)\r\nугол(a,b)",
         "Длина вектора a меньше наименьшего числа: угол не определён."},
        {RunGeometryCommand, "a=(1;0;0)\r\nb=(1E-300;0;0)\r\nпр_b(a)",
         "Длина вектора b меньше наименьшего числа: проекция не определена."},
        // A line's direction whose square goes to zero is refused before anything is divided by it.
        {RunGeometryCommand, "A(0;0;0)\r\nB(1E-300;0;0)\r\nM(1;1;1)\r\nрасстояние(M,AB)",
         "Длина вектора s(AB) меньше наименьшего числа: расстояние не определено."},
        {RunGeometryCommand, "A(0;0)\r\nB(1E-300;0)\r\nC(1;1)\r\nпроекция(C,AB)",
         "Длина вектора n(AB) меньше наименьшего числа: основание перпендикуляра не определено."},
        {RunGeometryCommand, "A(0;0;0)\r\nB(1E300;0;0)\r\nC(0;1E300;0)\r\nM(1;1;1)\r\nрасстояние(M,ABC)",
         "Floating point overflow."},
    };
    for (const auto& row : rows) {
        const test::Outcome run = test::RunCommand(row.Command, row.Entry, false);
        std::string last = run.Error;
        if (last.empty()) {
            // The last non-empty line: an answer block ends with an empty one.
            for (auto line = run.Lines.rbegin(); line != run.Lines.rend() && last.empty(); ++line)
                last = *line;
        }
        EXPECT_EQ(last, row.Last) << row.Entry;
    }
}

} // namespace
} // namespace tavrix
