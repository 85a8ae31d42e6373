// Counting the first line and reading entries into the working storage.
#include <gtest/gtest.h>

#include <string>

#include "matrix/Readers.h"
#include "matrix/Storage.h"
#include "platform/Exceptions.h"
#include "port/EntryText.h"
#include "port/ResultField.h"

using namespace tavrix;

namespace {

TEST(FirstLine, CountsCommasUpToTheFirstCarriageReturn) {
    EXPECT_EQ(CountFirstLineCommas(""), 0);
    EXPECT_EQ(CountFirstLineCommas("1,2,3"), 2);
    EXPECT_EQ(CountFirstLineCommas("1,2\r\n3,4,5,6"), 1);
    EXPECT_EQ(CountFirstLineCommas(",,\r,"), 2);
    EXPECT_EQ(CountFirstLineFields("5"), 1);
    EXPECT_EQ(CountFirstLineFields("1,2\r\n"), 2);
}

struct SquareCase {
    const char* Text;
    int Size;
    double Expected[4];
};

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
        NumberMatrix[3][3] = 99;
        ReadNumberMatrix(c.Text);
        EXPECT_EQ(NumberMatrix[1][1], c.Expected[0]) << c.Text;
        EXPECT_EQ(NumberMatrix[1][2], c.Expected[1]) << c.Text;
        EXPECT_EQ(NumberMatrix[2][1], c.Expected[2]) << c.Text;
        EXPECT_EQ(NumberMatrix[2][2], c.Expected[3]) << c.Text;
        EXPECT_EQ(NumberMatrix[3][3], 0) << "the whole matrix is cleared first";
    }
}

TEST(SquareRead, EmptyEntriesFail) {
    const std::pair<const char*, int> cases[] = {{"1,2\r\n\r\n3,4", 2}, {"1,2,3\r\n4,5", 3}, {",1", 1}, {"", 1}};
    for (const auto& [text, size] : cases) {
        MatrixSize = size;
        try {
            ReadNumberMatrix(text);
            ADD_FAILURE() << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), "'' is not a valid floating point value");
        }
    }
}

TEST(SquareRead, SizeZeroOnlyClearsAndOversizeIsRefusedBeforeReading) {
    MatrixSize = 0;
    NumberMatrix[1][1] = 5;
    ReadNumberMatrix("junk");
    EXPECT_EQ(NumberMatrix[1][1], 0);

    FractionMatrix[1][1] = {7, 1};
    MatrixSize = 31;
    EXPECT_THROW(ReadFractionMatrix(std::string(60, ',')), Exception);
    EXPECT_EQ(FractionMatrix[1][1].Num, 7) << "nothing is touched";
    MatrixSize = 30;
    EXPECT_THROW(ReadFractionSystem("1", true), Exception);
    EXPECT_EQ(FractionMatrix[1][1].Num, 7);
}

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
    ReadFractionMatrix("7,3/0,-2147483648,$FFFFFFFF");
    EXPECT_EQ(FractionMatrix[1][1].Den, 1);
    EXPECT_EQ(FractionMatrix[1][2].Den, 0);
    EXPECT_EQ(FractionMatrix[2][1].Num, -2147483648LL);
    EXPECT_EQ(FractionMatrix[2][2].Num, -1);
    EXPECT_EQ(FractionMatrix[3][3].Den, 0) << "cleared entries are 0/0";
}

TEST(FractionRead, MalformedPartsNameTheirText) {
    const std::pair<const char*, const char*> cases[] = {
        {"/5", "''"}, {"5/", "''"}, {"1/2/3", "'2/3'"}, {"2147483648", "'2147483648'"}, {"1.5", "'1.5'"}};
    MatrixSize = 1;
    for (const auto& [entry, quoted] : cases) {
        try {
            ReadFractionMatrix(entry);
            ADD_FAILURE() << entry;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string(quoted) + " is not a valid integer value");
        }
    }
    EXPECT_THROW(ReadFractionSystem("0/0,1", true), EDivisionByZero);
}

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
    char latin = 0;
    EXPECT_EQ(LatinLookAlike("х1", 0, latin), 2U);
    EXPECT_EQ(latin, 'x');
    EXPECT_EQ(LatinLookAlike("х", 1, latin), 0U); // a cut letter is no letter
}

TEST(AddResultLine, EachCarriageReturnLineFeedStartsALine) {
    ResultField field;
    ScopedWindowServices bound(field);
    AddResultLine("a");
    AddResultLine("\r\nb\r\nc\r\n");
    AddResultLine("");
    EXPECT_EQ(field.Lines(), (std::vector<std::string>{"a", "", "b", "c", "", ""}));
}

} // namespace
