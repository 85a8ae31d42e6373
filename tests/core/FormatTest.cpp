// The fixed number format and the two matrix printers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matrix/FormatFixed.h"
#include "matrix/Printers.h"
#include "matrix/Storage.h"
#include "platform/Exceptions.h"
#include "platform/Locale.h"
#include "port/ResultField.h"

using namespace tavrix;

namespace {

struct FixedCase {
    double Value;
    int Precision, Decimals;
    const char* Text;
};

// Rounding to Precision comes first and its loss shows in the decimals: 1.25 at 2 digits becomes
// 1.3 and is written 1.30. The exponent form takes over when the rounded value has more whole
// digits than Precision: 99.4 stays 99.00, but 99.5 rounds to 100 and becomes 1E2. Small values
// stay fixed, so 1e-300 gives 0.00, and a negative that rounds to zero, such as -0.004, loses its
// sign.
TEST(FormatFixed, RoundsToSignificantDigitsThenWritesDecimals) {
    const FixedCase cases[] = {
        {1, 2, 2, "1.00"},
        {-2, 2, 2, "-2.00"},
        {1.25, 2, 2, "1.30"},
        {12.5, 2, 2, "13.00"},
        {3.14159, 2, 2, "3.10"},
        {99.4, 2, 2, "99.00"},
        {99.5, 2, 2, "1E2"},
        {123, 2, 2, "1.2E2"},
        {0.006, 2, 2, "0.01"},
        {-0.004, 2, 2, "0.00"},
        {1.0 / 3, 2, 4, "0.3300"},
        {0.006, 2, 4, "0.0060"},
        {1.25, 7, 2, "1.25"},
        {123, 7, 2, "123.00"},
        {-2.5, 7, 2, "-2.50"},
        {1.0 / 3, 7, 2, "0.33"},
        {0.005, 7, 2, "0.01"},
        {-0.001, 7, 2, "0.00"},
        {1234567.891, 7, 2, "1234568.00"},
        {12345678, 7, 2, "1.234568E7"},
        {100000000, 7, 2, "1E8"},
        {9999999.5, 7, 2, "1E7"},
        {0, 7, 2, "0.00"},
        {-0.0, 2, 3, "0.000"},
        {-5.6e-17, 7, 2, "0.00"},
        {2.0 / 3, 2, 4, "0.6700"},
        {-4, 2, 3, "-4.000"},
        {4.5, 2, 3, "4.500"},
        {1e300, 7, 2, "1E300"},
        {-4.6e3, 2, 2, "-4.6E3"},
        {0.96, 1, 1, "1.0"},
        {5, 2, 0, "5"},
        {1e-300, 2, 2, "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.Value, c.Precision, c.Decimals), c.Text)
            << c.Value << " " << c.Precision << "," << c.Decimals;
}

TEST(FormatFixed, UsesTheDecimalSeparator) {
    const ScopedDecimalSeparator comma(',');
    EXPECT_EQ(FormatFixed(2.5, 7, 2), "2,50");
    EXPECT_EQ(FormatFixed(12345678, 7, 2), "1,234568E7");
}

// Binds an in-memory result field and fills the working matrices.
class PrinterTest : public testing::Test {
protected:
    // Declared before bound, which is built from it: members are constructed in this order and
    // destroyed in the reverse, so the field outlives its binding.
    ResultField field;
    ScopedWindowServices bound{field};

    // Loads the fraction matrix, which counts from 1, from zero-based rows. The number of rows
    // sets MatrixSize, so each row needs at least that many entries. One more entry is taken as
    // the right-hand side; without it the old FractionRhs value stays, so such rows suit blocks
    // printed without the bar.
    void SetSystem(std::vector<std::vector<Fraction>> rows) {
        MatrixSize = static_cast<int>(rows.size());
        for (int r = 1; r <= MatrixSize; ++r) {
            for (int c = 1; c <= MatrixSize; ++c)
                FractionMatrix[r][c] = rows[r - 1][c - 1];
            if (rows[r - 1].size() > static_cast<std::size_t>(MatrixSize)) FractionRhs[r] = rows[r - 1][MatrixSize];
        }
    }
};

using Lines = std::vector<std::string>;

TEST_F(PrinterTest, NumberBlockWithAndWithoutRightHandSide) {
    MatrixSize = 2;
    NumberMatrix[1][1] = 2, NumberMatrix[1][2] = 1, NumberRhs[1] = 3;
    NumberMatrix[2][1] = 1, NumberMatrix[2][2] = -1, NumberRhs[2] = 0;
    // The flag leaves out the right-hand side: false prints the bar and the value after it, true
    // just the entries. Each block brings its own blank line before and after, hence two in a row
    // between blocks.
    PrintNumberMatrix(false);
    PrintNumberMatrix(true);
    EXPECT_EQ(field.Lines(), (Lines{"", "2.00 , 1.00 ,  | 3.00", "1.00 , -1.00 ,  | 0.00", "", "", "2.00 , 1.00 , ",
                                    "1.00 , -1.00 , ", ""}));
}

// Rows unchanged since the last block are copied from it: whatever changed in
// between must show in the next block.
TEST_F(PrinterTest, NumberBlockShowsEveryChangeSinceTheLastBlock) {
    // Six blocks follow, each after the first preceded by a different change: an entry, a
    // right-hand side, the separator, the size, the flag. With the separator no value differs, yet
    // both rows have to be written anew.
    MatrixSize = 2;
    NumberMatrix[1][1] = 2, NumberMatrix[1][2] = 1, NumberRhs[1] = 3;
    NumberMatrix[2][1] = 1, NumberMatrix[2][2] = -1, NumberRhs[2] = 0;
    PrintNumberMatrix(false);
    NumberMatrix[2][2] = 1.5;
    PrintNumberMatrix(false);
    NumberRhs[1] = -0.0; // a negative zero is written as zero
    PrintNumberMatrix(false);
    {
        const ScopedDecimalSeparator comma(',');
        PrintNumberMatrix(false);
    }
    MatrixSize = 1;
    PrintNumberMatrix(false);
    PrintNumberMatrix(true); // the same size without the bar
    EXPECT_EQ(field.Lines(), (Lines{"",
                                    "2.00 , 1.00 ,  | 3.00",
                                    "1.00 , -1.00 ,  | 0.00",
                                    "", //
                                    "",
                                    "2.00 , 1.00 ,  | 3.00",
                                    "1.00 , 1.50 ,  | 0.00",
                                    "", //
                                    "",
                                    "2.00 , 1.00 ,  | 0.00",
                                    "1.00 , 1.50 ,  | 0.00",
                                    "", //
                                    "",
                                    "2,00 , 1,00 ,  | 0,00",
                                    "1,00 , 1,50 ,  | 0,00",
                                    "", //
                                    "",
                                    "2.00 ,  | 0.00",
                                    "", //
                                    "",
                                    "2.00 , ",
                                    ""}));
}

TEST_F(PrinterTest, FractionBlockCarriesTheNoteAndLeavesEntriesReduced) {
    SetSystem({{{2, 1}, {1, 1}, {3, 1}}, {{1, 1}, {-1, 1}, {0, 1}}});
    // The factor is stored as 1/2 and printed negated; 2 is the row named in the note, and 1 is
    // the row the note stands beside.
    PrintFractionMatrix(false, {1, 2}, 2, 1);
    EXPECT_EQ(field.Lines(), (Lines{"", "2 , 1 ,  | 3 ,  x-1/2 +стр.2", "1 , -1 ,  | 0 , ", ""}));

    field.ClearResults();
    // Printing writes the reduced form back to FractionMatrix, 6/8 becoming 3/4, and moves a
    // denominator's sign to the numerator, 1/-2 becoming -1/2.
    SetSystem({{{6, 8}, {-3, 1}}, {{1, -2}, {4, 1}}});
    PrintFractionMatrix(true, {0, 1}, 0, 0);
    EXPECT_EQ(field.Lines(), (Lines{"", "3/4 , -3 , ", "-1/2 , 4 , ", ""}));
    EXPECT_EQ(FractionMatrix[1][1].Num, 3);
    EXPECT_EQ(FractionMatrix[1][1].Den, 4);
    EXPECT_EQ(FractionMatrix[2][1].Num, -1);
    EXPECT_EQ(FractionMatrix[2][1].Den, 2);
}

TEST_F(PrinterTest, NoteFactorsAreReducedAndNegated) {
    const std::pair<Fraction, const char*> cases[] = {{{-3, 1}, "5 ,  | 1 ,  x3/1 +стр.4"},
                                                      {{0, 7}, "5 ,  | 1 ,  x0/1 +стр.4"},
                                                      {{4, -6}, "5 ,  | 1 ,  x2/3 +стр.4"}};
    // The factor is reduced, then shown with the opposite sign: 4/-6 is -2/3 and prints as x2/3. A
    // whole factor keeps its denominator 1, and 0/7 becomes 0/1.
    for (const auto& [factor, line] : cases) {
        field.ClearResults();
        SetSystem({{{5, 1}, {1, 1}}});
        PrintFractionMatrix(false, factor, 4, 1);
        EXPECT_EQ(field.Lines(), (Lines{"", line, ""}));
    }
    // No note when the note row lies outside the matrix or the target row is 0.
    for (auto [target, noteRow] : {std::pair{4, 0}, {4, 2}, {0, 1}}) {
        field.ClearResults();
        SetSystem({{{5, 1}, {1, 1}}});
        PrintFractionMatrix(false, {1, 1}, target, noteRow);
        EXPECT_EQ(field.Lines(), (Lines{"", "5 ,  | 1 , ", ""}));
    }
}

TEST_F(PrinterTest, ZeroOverZeroAppendsNothing) {
    SetSystem({{{2, 4}, {0, 0}}, {{1, 1}, {1, 1}}});
    // 0/0 cannot be reduced, so the printer throws at row 1, column 2. Not even the leading blank
    // line reaches the field, but 2/4 has been stored as 1/2 by then.
    EXPECT_THROW(PrintFractionMatrix(true, {0, 1}, 0, 0), EDivisionByZero);
    EXPECT_TRUE(field.Lines().empty());
    EXPECT_EQ(FractionMatrix[1][1].Num, 1); // entries before the fault are already reduced
    EXPECT_EQ(FractionMatrix[1][1].Den, 2);
}

TEST_F(PrinterTest, EmptyMatrixPrintsOneEmptyLineBeforeAndAfter) {
    MatrixSize = 0;
    PrintFractionMatrix(false, {0, 1}, 0, 0);
    EXPECT_EQ(field.Lines(), (Lines{"", ""}));
}

} // namespace
