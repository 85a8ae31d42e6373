// Counting the first line and reading entries into the working storage.
#include <gtest/gtest.h>

#include <string>

#include "course/RationalEntry.h"
#include "course/TypedMatrix.h"
#include "matrix/Readers.h"
#include "matrix/Storage.h"
#include "platform/Exceptions.h"
#include "platform/Locale.h"
#include "port/EntryText.h"
#include "port/ResultField.h"

using namespace tavrix;

namespace {

// The two counters differ by one: "5" has no separator but one field. Counting ends at the first
// carriage return, with or without a line feed, so the longer second line in "1,2\r\n3,4,5,6" adds
// nothing.
TEST(FirstLine, CountsCommasUpToTheFirstCarriageReturn) {
    EXPECT_EQ(CountFirstLineCommas(""), 0);
    EXPECT_EQ(CountFirstLineCommas("1,2,3"), 2);
    EXPECT_EQ(CountFirstLineCommas("1,2\r\n3,4,5,6"), 1);
    EXPECT_EQ(CountFirstLineCommas(",,\r,"), 2);
    EXPECT_EQ(CountFirstLineFields("5"), 1);
    EXPECT_EQ(CountFirstLineFields("1,2\r\n"), 2);
    // A line of semicolons counts its semicolons: its commas are decimal commas.
    EXPECT_EQ(CountFirstLineCommas("0,2;0,5;1,9\r\n1,1,1,1"), 2);
    EXPECT_EQ(CountFirstLineFields("0,5;1"), 2);
}

// Each line has its own separator; the entries still run on across lines.
TEST(SquareRead, ALineOfSemicolonsHasDecimalCommas) {
    const ScopedDecimalSeparator point('.');
    // The readers take no size argument: they use MatrixSize, so it has to be set before each
    // read. Rows and columns are numbered from 1.
    MatrixSize = CountFirstLineFields("0,5;1,25\r\n3,4");
    ASSERT_EQ(MatrixSize, 2);
    ReadNumberMatrix("0,5;1,25\r\n3,4");
    EXPECT_EQ(NumberMatrix[1][1], 0.5);
    EXPECT_EQ(NumberMatrix[1][2], 1.25);
    EXPECT_EQ(NumberMatrix[2][1], 3);
    EXPECT_EQ(NumberMatrix[2][2], 4);
    // A system's line holds the coefficients and then the right side, so its separator count is
    // already the number of unknowns: two semicolons, three fields, N = 2.
    MatrixSize = CountFirstLineCommas("0,2;0,5;1,9\r\n1;1;5");
    ASSERT_EQ(MatrixSize, 2);
    ReadFractionSystem("0,2;0,5;1,9\r\n1;1;5", true);
    // 0,2 is 2/10 and is stored as 1/5; 1,9 is 19/10 and goes to the right side, as does the 5
    // that ends the second line.
    EXPECT_EQ(FractionMatrix[1][1].Num, 1);
    EXPECT_EQ(FractionMatrix[1][1].Den, 5);
    EXPECT_EQ(FractionRhs[1].Num, 19);
    EXPECT_EQ(FractionRhs[1].Den, 10);
    EXPECT_EQ(FractionRhs[2].Num, 5);
}

// Size is given by the case and not counted from Text; Expected lists the 2 by 2 matrix row by
// row.
struct SquareCase {
    const char* Text;
    int Size;
    double Expected[4];
};

// A line break only separates entries, so four of them fill a matrix of size 2 however they are
// split into lines. Reading stops after Size * Size entries: the "x" that follows the fourth would
// not convert, yet the read succeeds.
TEST(SquareRead, EntriesRunOnAcrossLines) {
    const SquareCase cases[] = {
        {"1,2\r\n3,4", 2, {1, 2, 3, 4}},
        {"1,2\r\n3\r\n4", 2, {1, 2, 3, 4}},
        {"1,2,3,4", 2, {1, 2, 3, 4}},
        {"1,2\r\n3,4\r\n", 2, {1, 2, 3, 4}},
        {"1,2\r\n3,4\r\nx", 2, {1, 2, 3, 4}},
        {"1,2\rX3,4", 2, {1, 2, 3, 4}}, // the character after a CR is skipped with it, whatever it is
    };
    for (const auto& c : cases) {
        MatrixSize = c.Size;
        // The storage outlives each case, so a value is planted outside the 2 by 2 corner every
        // time; it turns to 0 only if the clearing covers more than the size in use.
        NumberMatrix[3][3] = 99;
        ReadNumberMatrix(c.Text);
        EXPECT_EQ(NumberMatrix[1][1], c.Expected[0]) << c.Text;
        EXPECT_EQ(NumberMatrix[1][2], c.Expected[1]) << c.Text;
        EXPECT_EQ(NumberMatrix[2][1], c.Expected[2]) << c.Text;
        EXPECT_EQ(NumberMatrix[2][2], c.Expected[3]) << c.Text;
        EXPECT_EQ(NumberMatrix[3][3], 0) << "the whole matrix is cleared first";
    }
}

// An entry with no text is an error, never a zero. The blank line makes the third entry empty;
// five entries for size 3 leave the sixth empty, because nine are wanted; ",1" has nothing before
// its comma.
TEST(SquareRead, EmptyEntriesFail) {
    const std::pair<const char*, int> cases[] = {{"1,2\r\n\r\n3,4", 2}, {"1,2,3\r\n4,5", 3}, {",1", 1}, {"", 1}};
    for (const auto& [text, size] : cases) {
        MatrixSize = size;
        try {
            ReadNumberMatrix(text);
            // Reached only when the reader returned without throwing. An exception of another type
            // is not caught here and fails the test as well.
            ADD_FAILURE() << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'' is not a valid floating point value");
        }
    }
}

// With size 0 no entry is wanted, so "junk" is never converted, but the old 5 is still cleared.
TEST(SquareRead, SizeZeroOnlyClearsAndOversizeIsRefusedBeforeReading) {
    MatrixSize = 0;
    NumberMatrix[1][1] = 5;
    ReadNumberMatrix("junk");
    EXPECT_EQ(NumberMatrix[1][1], 0);

    // The 7 shows when the refusal happens. A read clears the matrix before it converts anything,
    // so a throw caused by an empty entry would have wiped it; the 7 survives only if the size is
    // checked first.
    FractionMatrix[1][1] = {7, 1};
    MatrixSize = 31;
    EXPECT_THROW(ReadFractionMatrix(std::string(60, ',')), Exception);
    EXPECT_EQ(FractionMatrix[1][1].Num, 7) << "nothing is touched";
    // A system needs one column more than its size, so 30 unknowns ask for 31 columns and are
    // refused just as a matrix of size 31 is.
    MatrixSize = 30;
    EXPECT_THROW(ReadFractionSystem("1", true), Exception);
    EXPECT_EQ(FractionMatrix[1][1].Num, 7);
}

// The right side is kept twice: in column N + 1 of the matrix and in NumberRhs. Unlike the matrix,
// the vector is not cleared, so code must not count on zeros beyond element N.
TEST(SystemRead, CopiesTheLastColumnIntoTheVector) {
    MatrixSize = 2;
    NumberRhs[3] = 42;
    ReadNumberSystem("2,1,3\r\n1,-1,0");
    EXPECT_EQ(NumberMatrix[1][3], 3);
    EXPECT_EQ(NumberRhs[1], 3);
    EXPECT_EQ(NumberRhs[2], 0);
    EXPECT_EQ(NumberMatrix[2][2], -1);
    EXPECT_EQ(NumberRhs[3], 42) << "elements beyond N are left as they were";
}

// The flag chooses the form. With false, 3/-4 keeps its negative denominator; with true, 6/8
// becomes 3/4 and the sign of 3/-4 moves to the numerator.
TEST(FractionRead, StoresAsTypedOrReduced) {
    MatrixSize = 1;
    ReadFractionSystem("-3/4,3/-4", false);
    EXPECT_EQ(FractionMatrix[1][1].Num, -3);
    EXPECT_EQ(FractionMatrix[1][1].Den, 4);
    EXPECT_EQ(FractionRhs[1].Num, 3);
    EXPECT_EQ(FractionRhs[1].Den, -4);
    ReadFractionSystem("6/8,3/-4", true);
    EXPECT_EQ(FractionMatrix[1][1].Num, 3);
    EXPECT_EQ(FractionMatrix[1][1].Den, 4);
    EXPECT_EQ(FractionRhs[1].Num, -3);
    EXPECT_EQ(FractionRhs[1].Den, 4);
    MatrixSize = 2;
    // A whole number gets denominator 1, and 3/0 is stored without complaint. $FFFFFFFF is taken
    // as a 32-bit pattern, which is -1 as a signed number.
    ReadFractionMatrix("7,3/0,-2147483648,$FFFFFFFF");
    EXPECT_EQ(FractionMatrix[1][1].Den, 1);
    EXPECT_EQ(FractionMatrix[1][2].Den, 0);
    EXPECT_EQ(FractionMatrix[2][1].Num, -2147483648LL);
    EXPECT_EQ(FractionMatrix[2][2].Num, -1);
    EXPECT_EQ(FractionMatrix[3][3].Den, 0) << "cleared entries are 0/0";
}

// The text is split at its first slash, so "1/2/3" fails on the remainder "2/3". A typed integer
// has to fit 32 signed bits although the fraction holds 64: 2147483648 is one too many. Malformed
// decimals get the integer message too.
TEST(FractionRead, MalformedPartsNameTheirText) {
    const std::pair<const char*, const char*> cases[] = {
        {"/5", "''"},         {"5/", "''"},   {"1/2/3", "'2/3'"}, {"2147483648", "'2147483648'"},
        {"1.5.5", "'1.5.5'"}, {"1E", "'1E'"}, {".", "'.'"},       {"1.5x", "'1.5x'"}};
    MatrixSize = 1;
    for (const auto& [entry, quoted] : cases) {
        try {
            ReadFractionMatrix(entry);
            ADD_FAILURE() << entry;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string(quoted) + " is not a valid integer value");
        }
    }
    // Reducing needs a nonzero common divisor, and 0/0 has none, so it fails here while 3/0 is
    // accepted by the read that does not reduce.
    EXPECT_THROW(ReadFractionSystem("0/0,1", true), EDivisionByZero);
}

// A decimal is its exact fraction in lowest terms, whatever point it has; it
// must fit the 64-bit fraction. Integers over integers stay as typed.
TEST(FractionRead, DecimalsAreTheirExactFractions) {
    const ScopedDecimalSeparator point('.');
    struct Case {
        const char* Entry;
        std::int64_t Num, Den;
    };
    const Case cases[] = {
        {"0.2", 1, 5},
        {"-1.25", -5, 4},
        {"15E-1", 3, 2},
        {"1,5", 3, 2}, // a comma reaches an entry only from a line of semicolons
        {"+2.50", 5, 2},
        {".5", 1, 2},
        {"5.", 5, 1},
        {"1e2", 100, 1},
        {"-0.0", 0, 1},
        {"2.5E-3", 1, 400},
        {"1.5/2", 3, 4},
        {"1/0.5", 2, 1},
        {"0.5/0", 1, 0}, // as "1/0" typed: the commands refuse it where they divide
        {"6/8", 6, 8},
        {"9223372036854775807.0", 9223372036854775807LL, 1},
        {"1E18", 1000000000000000000LL, 1},
        // 2^66 / 10^19 has 20 digits, and is 2^47 / 5^19 in lowest terms.
        {"7.3786976294838206464", 140737488355328LL, 19073486328125LL},
    };
    MatrixSize = 1;
    for (const auto& c : cases) {
        const Fraction f = FractionEntry(c.Entry);
        EXPECT_EQ(f.Num, c.Num) << c.Entry;
        EXPECT_EQ(f.Den, c.Den) << c.Entry;
    }
    // The range is checked on each part as well as on the result: 0.5/1E-19 equals 5*10^18, which
    // would fit, but 1E-19 alone needs the denominator 10^19. The lower bound is -(2^63 - 1), so
    // -2^63 is refused both when typed and as the quotient in the last entry.
    for (const char* beyond : {"1E19", "0.1E-18", "-9223372036854775808.0", "1E1000000000", "0.5/1E-19",
                               "-2147483648/0.00000000023283064365386962890625"}) { // -2^31 / 2^-32
        try {
            FractionEntry(beyond);
            ADD_FAILURE() << beyond;
        } catch (const EIntegerOverflow& e) {
            EXPECT_EQ(e.Message(), "Integer overflow") << beyond;
        }
    }
}

// Number mode: a fraction is the quotient, and the point is a decimal point
// also where the user's separator is the comma.
TEST(NumberRead, FractionsAreQuotientsAndThePointIsAlwaysDecimal) {
    const ScopedDecimalSeparator comma(',');
    const std::pair<const char*, double> cases[] = {
        {"1/2", 0.5}, {"0.2", 0.2}, {"0,2", 0.2}, {"1/3", 1.0 / 3}, {"-1.5/0.5", -3}, {"15E-1", 1.5}, {"2/-4", -0.5},
    };
    for (const auto& [entry, value] : cases)
        EXPECT_EQ(NumberEntry(entry), value) << entry;
    // An error in a part names that part only: 'x' for "x/2", and '2/3' after the first slash of
    // "1/2/3". A quotient of 10^600 is beyond a double and raises an error instead of becoming
    // infinity.
    const std::pair<const char*, const char*> refused[] = {
        {"1/0", "Floating point division by zero"},
        {"1E300/1E-300", "Floating point overflow"},
        {"x/2", "'x' is not a valid floating point value"},
        {"1/2/3", "'2/3' is not a valid floating point value"},
        {"1.5.5", "'1.5.5' is not a valid floating point value"},
    };
    for (const auto& [entry, message] : refused) {
        try {
            NumberEntry(entry);
            ADD_FAILURE() << entry;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), message) << entry;
        }
    }
}

// The exact reader of every command after the original four.
TEST(RationalRead, DecimalsExactWithTheirDigitsCounted) {
    const ScopedDecimalSeparator point('.');
    const std::pair<const char*, const char*> cases[] = {
        {"0.5", "1/2"},
        {"0.2", "1/5"},
        {"-1.25", "-5/4"},
        {"15E-1", "3/2"},
        {"0,5", "1/2"},
        {"0.5/3", "1/6"},
        {"1/0.25", "4"},
        {"2.5E+2", "250"},
        {"1E30", "1000000000000000000000000000000"},
        {"1E-30", "1/1000000000000000000000000000000"},
        // 30 digits of mantissa, leading zeros not counted.
        {"0001234567890.12345678901234567890", "12345678901234567890123456789/10000000000000000000"},
        {"$10", "16"},
    };
    // The value is compared as written text, which also checks that it is in lowest terms and that
    // a whole number such as 1/0.25 = 4 has no denominator.
    for (const auto& [entry, written] : cases) {
        std::string text;
        AppendRational(text, RationalEntry(entry));
        EXPECT_EQ(text, written) << entry;
    }
    // The first entry has 10 + 21 = 31 digits. The second has a single nonzero digit and is still
    // too long, so zeros after the point do count. An exponent out of range is refused whatever
    // the mantissa.
    const std::pair<const char*, const char*> refused[] = {
        {"1234567890.123456789012345678901", "Слишком длинное число: не более 30 цифр"},
        {"0.0000000000000000000000000000001", "Слишком длинное число: не более 30 цифр"},
        {"1E31", "Показатель степени после E — от -30 до 30"},
        {"2.5E-99999999", "Показатель степени после E — от -30 до 30"},
        {"1.5.5", "'1.5.5' is not a valid integer value"},
        {"0.5/0.0", "Division by zero"},
    };
    for (const auto& [entry, message] : refused) {
        try {
            RationalEntry(entry);
            ADD_FAILURE() << entry;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), message) << entry;
        }
    }
}

// The one row splitter: each line by its own separator, its count against the first line's.
TEST(TypedMatrixSplit, SemicolonLinesCarryDecimalCommas) {
    // The split keeps each element as typed text, and the caller picks the conversion: the same
    // matrix gives an exact 1/2 through RationalEntry and a double 1.9 through NumberEntry.
    const auto typed = SplitTypedMatrix("0,2;0,5;1,9\r\n1;1;5", MatrixShape::System);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->Rows, 2);
    EXPECT_EQ(typed->Columns, 3);
    EXPECT_EQ(typed->At(1, 1), "0,2");
    EXPECT_EQ(typed->At(1, 3), "1,9");
    EXPECT_EQ(RationalEntry(typed->At(1, 2)), ExactRational(1, 2));
    EXPECT_EQ(NumberEntry(typed->At(1, 3)), 1.9);
    // A line without a semicolon is split at its commas.
    const auto mixed = SplitTypedMatrix("0,5;1\r\n2,3", MatrixShape::Square);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->At(1, 1), "0,5");
    EXPECT_EQ(mixed->At(2, 2), "3");
    // By its own separators the first line has 2 elements and the second 3. Entries do not run on
    // across lines here as they do in the storage readers, so unequal lines are an error.
    try {
        SplitTypedMatrix("1,5;2\r\n1,5,2", MatrixShape::Any);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "В строке 2 3 элемента, а в первой 2");
    }
}

// Since spaces are removed from the entry, "1 2" would silently turn into 12. The message always
// quotes «1 2», whatever digits were typed, and nothing is written to the result.
TEST(EntryText, ASpaceBetweenDigitsIsRefused) {
    ResultField field;
    ScopedWindowServices bound(field);
    for (const char* joined : {"1 2\r\n3 4", "1,2\r\n3  4", "A=\r\n0.5,1 0", "по строке 1 2"}) {
        field.EntryText = joined;
        try {
            PrepareEntryText();
            ADD_FAILURE() << joined;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "Между цифрами пробел («1 2»): элементы разделяются запятыми");
        }
        EXPECT_TRUE(field.Lines().empty());
    }
    // A space is accepted when a comma, a point, a letter or a line break also stands between the
    // digits.
    for (const char* spaced : {" 1 , 2 \r\n 3 ,4 ", "2 A", "1, 2", "12 \r\n 3", "1. 5", "по строке 2"}) {
        field.EntryText = spaced;
        EXPECT_NO_THROW(PrepareEntryText()) << spaced;
    }
}

// A field with no text gives no value, while one holding only spaces gives an empty string, so
// callers can tell the two apart. Tabs are kept.
TEST(EntryText, SpacesAreRemovedAndAnEmptyFieldGivesNothing) {
    ResultField field;
    ScopedWindowServices bound(field);
    EXPECT_FALSE(PrepareEntryText().has_value());
    field.EntryText = "   ";
    EXPECT_EQ(PrepareEntryText(), "");
    field.EntryText = " 1, 2 \t\r\n 3 ";
    EXPECT_EQ(PrepareEntryText(), "1,2\t\r\n3");
}

TEST(EntryText, CyrillicLookAlikesBecomeTheirLatinLetters) {
    EXPECT_EQ(FoldLookAlikes("АВЕКМНОРСТХ аеорсух"), "ABEKMHOPCTX aeopcyx");
    // Letters with no Latin twin, and Latin text, stay as they are.
    EXPECT_EQ(FoldLookAlikes("ДЁЯ бт A1 x2"), "ДЁЯ бт A1 x2");
    // The result is the number of bytes the letter takes, 2 for a Cyrillic one in UTF-8, or 0 when
    // no look-alike starts at that position. Offset 1 falls on the second byte of the letter.
    char latin = 0;
    EXPECT_EQ(LatinLookAlike("х1", 0, latin), 2U);
    EXPECT_EQ(latin, 'x');
    EXPECT_EQ(LatinLookAlike("х", 1, latin), 0U); // a cut letter is no letter
}

// Every call opens a line of its own, even for empty text. The second call has three line breaks
// and so gives four lines: an empty one, "b", "c" and another empty one.
TEST(AddResultLine, EachCarriageReturnLineFeedStartsALine) {
    ResultField field;
    ScopedWindowServices bound(field);
    AddResultLine("a");
    AddResultLine("\r\nb\r\nc\r\n");
    AddResultLine("");
    EXPECT_EQ(field.Lines(), (std::vector<std::string>{"a", "", "b", "c", "", ""}));
}

} // namespace
