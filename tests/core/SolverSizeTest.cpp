// The Gauss and Cramer commands at the edge of the working storage, at sizes without a rule, and in extended precision.
#include <gtest/gtest.h>

#include "CliRun.h"
#include "CommandRun.h"

#include <string>
#include <string_view>

#include "matrix/Storage.h"
#include "platform/Exceptions.h"
#include "port/ResultField.h"
#include "solvers/Commands.h"
#include "support/SystemText.h"

namespace tavrix {
namespace {

using test::Outcome;
using test::RunCommand;
using test::SystemOfSize;

// Marks the first entry of both working matrices, to show a refused text was never read.
void PlaceSentinels() {
    NumberMatrix[1][1] = 42;
    FractionMatrix[1][1] = Fraction{42, 1};
}

bool SentinelsKept() {
    return NumberMatrix[1][1] == 42 && FractionMatrix[1][1].Num == 42 && FractionMatrix[1][1].Den == 1;
}

TEST(GaussSize, TwentyNineUnknownsAreSolvedInBothModes) {
    for (const bool fractions : {false, true}) {
        const Outcome run = RunCommand(RunGaussCommand, SystemOfSize(MaxUnknowns, !fractions), fractions);
        ASSERT_EQ(run.Error, "") << "fractions " << fractions;
        ASSERT_GE(run.Lines.size(), 30u);
        EXPECT_EQ(run.Lines.end()[-2], fractions ? "X[ 29 ]= 29" : "X[ 29 ]= 29.0000");
        EXPECT_EQ(run.Lines.back(), "_______________________________________ ");
    }
}

// tavrix-cli holds a run's lines until the command ends and then writes them:
// the largest run, megabytes long, comes out whole and in order.
TEST(GaussSize, ConsoleProgramPrintsTheLargestRunWhole) {
    const Outcome run = RunCommand(RunGaussCommand, SystemOfSize(MaxUnknowns, true), false);
    ASSERT_EQ(run.Error, "");
    std::string expected;
    for (const std::string& line : run.Lines)
        expected.append(line).push_back('\n');

    const tavrix::test::CliRun printed =
        tavrix::test::RunCli("--separator . --numbers gauss", SystemOfSize(MaxUnknowns, true, "\n"));
    ASSERT_EQ(printed.Status, 0) << printed.Stderr;
    EXPECT_GT(expected.size(), std::size_t{4} << 20);
    // Compared whole, but reported by size: a diff of megabytes says nothing.
    EXPECT_TRUE(printed.Stdout == expected) << "printed " << printed.Stdout.size() << " bytes of " << expected.size();
}

TEST(GaussSize, ThirtyUnknownsAreRefusedBeforeAnythingIsReadOrAppended) {
    for (const bool fractions : {false, true}) {
        PlaceSentinels();
        const Outcome run = RunCommand(RunGaussCommand, SystemOfSize(MaxUnknowns + 1, true), fractions);
        EXPECT_EQ(run.Error, "Слишком большая система: не более 29 неизвестных.");
        EXPECT_TRUE(run.Lines.empty());
        EXPECT_TRUE(SentinelsKept());
    }
}

// The product 2.5 * 0.4 (0.4 as a Double is a little above 0.4) is formed in
// extended precision, so the entry that the backward pass clears keeps the
// remainder -2^-54 instead of becoming an exact zero.
TEST(GaussNumbers, ClearedEntryKeepsTheExtendedRemainder) {
    const Outcome run = RunCommand(RunGaussCommand, "2,1,5\r\n1,3,10", false);
    ASSERT_EQ(run.Error, "");
    EXPECT_EQ(NumberMatrix[1][2], -0x1p-54);
}

// A size without a rule, or rows that are not as many as the unknowns, is a
// refusal in the error box: nothing is read (the working matrices keep their
// sentinels) and nothing appended.
TEST(CramerSize, SizesWithoutARuleAreRefusedBeforeAnythingIsRead) {
    const std::string fourByFour = "1,0,0,0,1\r\n0,1,0,0,2\r\n0,0,1,0,3\r\n0,0,0,1,4";
    const struct {
        const char* Name;
        std::string Text;
        const char* Error;
    } cases[] = {
        {"no comma", "5", "В строке системы не менее 2 элементов: коэффициенты и правая часть."},
        {"one unknown", "4,8",
         "Правило Крамера — для 2 или 3 неизвестных, а в системе 1 неизвестное: выберите «Исследование системы»."},
        {"four unknowns", fourByFour,
         "Правило Крамера — для 2 или 3 неизвестных, а в системе 4 неизвестных: выберите «Исследование системы»."},
        {"thirty unknowns", SystemOfSize(MaxUnknowns + 1, true) + ",x",
         "Слишком большая система: не более 29 неизвестных."},
        {"three equations, two unknowns", "1,2,1\r\n2,-1,7\r\n3,4,6",
         "В системе 3 уравнения, а неизвестных 2: выберите «Исследование системы»."},
        {"one equation, three unknowns", "1,2,3,4\r\n",
         "В системе 1 уравнение, а неизвестных 3: выберите «Исследование системы»."},
        {"five equations, three unknowns", "1,0,0,1\r\n0,1,0,1\r\n0,0,1,1\r\n1,1,1,3\r\n2,2,2,6",
         "В системе 5 уравнений, а неизвестных 3: выберите «Исследование системы»."},
        {"a short row", "1,2,3\r\n4,5", "В строке 2 2 элемента, а в первой 3."},
    };
    for (const auto& c : cases) {
        for (const bool fractions : {false, true}) {
            PlaceSentinels();
            const Outcome run = RunCommand(RunCramerCommand, c.Text, fractions);
            EXPECT_EQ(run.Error, c.Error) << c.Name;
            EXPECT_TRUE(run.Lines.empty()) << c.Name;
            EXPECT_TRUE(SentinelsKept()) << c.Name;
            // Gauss takes every row alike; it has a rule for any number of unknowns.
            if (std::string_view(c.Error).starts_with("Правило Крамера")) continue;
            PlaceSentinels();
            const Outcome gauss = RunCommand(RunGaussCommand, c.Text, fractions);
            EXPECT_EQ(gauss.Error, c.Error) << c.Name;
            EXPECT_TRUE(gauss.Lines.empty()) << c.Name;
            EXPECT_TRUE(SentinelsKept()) << c.Name;
        }
    }
}

} // namespace
} // namespace tavrix
