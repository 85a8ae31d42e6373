// The Gauss and Cramer commands at the edge of the working storage, at sizes without a rule, and in extended precision.
#include <gtest/gtest.h>

#include "CommandRun.h"

#include <string>

#include "matrix/Storage.h"
#include "platform/Exceptions.h"
#include "shell/ResultField.h"
#include "solvers/Commands.h"

namespace tavrix {
namespace {

// A system of n unknowns whose solution is 1, 2, ..., n. Dense, it is
// diagonally dominant; otherwise it has only the diagonal and the entries just
// above it, so that exact fractions stay small.
std::string SystemOfSize(int n, bool dense) {
    std::string text;
    for (int r = 1; r <= n; ++r) {
        if (r > 1) text += "\r\n";
        long rhs = 0;
        for (int c = 1; c <= n; ++c) {
            const int a = r == c ? 2 * n : dense ? (r + c) % 3 - 1 : c == r + 1 ? 1 : 0;
            rhs += static_cast<long>(a) * c;
            text += std::to_string(a) + ',';
        }
        text += std::to_string(rhs);
    }
    return text;
}

using test::Outcome;
using test::RunCommand;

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

TEST(CramerSize, SizesWithoutARuleAppendNothing) {
    // Every size that fits is read (and the matrix of the mode cleared) even
    // though nothing follows; thirty unknowns are not read at all.
    const struct {
        const char* Name;
        std::string Text;
        bool Read;
    } cases[] = {
        {"no comma", "5", true},
        {"one unknown", "4,8", true},
        {"four unknowns", "1,0,0,0,1\r\n0,1,0,0,2\r\n0,0,1,0,3\r\n0,0,0,1,4", true},
        {"thirty unknowns", SystemOfSize(MaxUnknowns + 1, true) + ",x", false},
    };
    for (const auto& c : cases) {
        for (const bool fractions : {false, true}) {
            PlaceSentinels();
            const Outcome run = RunCommand(RunCramerCommand, c.Text, fractions);
            EXPECT_EQ(run.Error, "") << c.Name;
            EXPECT_TRUE(run.Lines.empty()) << c.Name;
            EXPECT_EQ(NumberMatrix[1][1] != 42, c.Read && !fractions) << c.Name;
            EXPECT_EQ(FractionMatrix[1][1].Num != 42, c.Read && fractions) << c.Name;
        }
    }
}

} // namespace
} // namespace tavrix
