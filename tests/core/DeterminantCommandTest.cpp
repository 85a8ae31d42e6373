// The determinant command on hostile entry texts: an answer or one of Tavrix's own errors, quickly.
#include <gtest/gtest.h>

#include <string>

#include "CommandRun.h"
#include "matrix/Storage.h"
#include "platform/Exceptions.h"
#include "port/ResultField.h"
#include "solvers/Commands.h"
#include "solvers/Determinant.h"

using namespace tavrix;
using namespace std::string_literals;

namespace {

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// FirstLine separates two outcomes: null demands that nothing was appended, while "" demands a
// first line that is itself empty, as in the case of 1,000 lines.
struct HostileCase {
    const char* Name;
    std::string Entry;
    const char* FirstLine; // the first line appended, or null for none
    std::string Error;     // the error box's text, empty for success
};

TEST(DeterminantCommand, HostileEntries) {
    const HostileCase cases[] = {
        {"10 MB line", Repeat("1,", 5'000'000), "Только матрицы размера до 3х3", ""},
        {"1,000 lines", Repeat("1,2\r\n", 1000), nullptr,
         "Матрица должна быть квадратной, а в ней 1000 строк и 2 столбца."},
        {"31 fields", Repeat("1,", 30) + "1", "Только матрицы размера до 3х3", ""},
        // The error box quotes the entry as every renderer shows a text: bytes
        // that are not UTF-8 and control characters as U+FFFD.
        {"not UTF-8", "\xff\xfe,1\r\n2,3", nullptr, "'\xEF\xBF\xBD\xEF\xBF\xBD' is not a valid integer value."},
        {"NUL bytes", "1,\0\r\n2,3"s, nullptr, "'\xEF\xBF\xBD' is not a valid integer value."},
        // A single entry must be a number: the error box quotes it by the same
        // rule, so no ESC or CR of the entry reaches a terminal.
        {"terminal controls answered", "5\x1b[2J\r", nullptr,
         "'5\xEF\xBF\xBD[2J\xEF\xBF\xBD' is not a valid integer value."},
        {"terminal controls", "1,\x1b[2J\x9b\r\n2,3", nullptr,
         "'\xEF\xBF\xBD[2J\xEF\xBF\xBD' is not a valid integer value."},
        {"lone line feeds", "1,2\n3,4", nullptr, "Матрица должна быть квадратной, а в ней 1 строка и 3 столбца."},
        // Decimals and semicolons: no form costs more than a pass over its text.
        {"huge exponent", "1E999999999999999999,1\r\n1,1", nullptr, "Integer overflow."},
        {"5 MB decimal", "0." + Repeat("3", 5'000'000) + ",1\r\n1,1", nullptr, "Integer overflow."},
        {"a million semicolons", Repeat("1;", 1'000'000), "Только матрицы размера до 3х3", ""},
        {"spaces between digits, far on", Repeat("1,", 1'000'000) + "1 2", nullptr,
         "Между цифрами пробел («1 2»): элементы разделяются запятыми."},
    };
    for (const auto& c : cases) {
        const test::Outcome run = test::RunCommand(RunDeterminantCommand, c.Entry, true);
        EXPECT_EQ(run.Error, c.Error) << c.Name;
        if (c.FirstLine) {
            ASSERT_FALSE(run.Lines.empty()) << c.Name;
            EXPECT_EQ(run.Lines[0], c.FirstLine) << c.Name;
        } else {
            EXPECT_TRUE(run.Lines.empty()) << c.Name;
        }
    }
}

TEST(DeterminantCommand, EveryFirstLineWidthIsAnsweredComputedOrRefused) {
    for (int width = 1; width <= 40; ++width) {
        // 2 on the diagonal and 1 elsewhere: the determinant is width + 1.
        std::string entry;
        for (int r = 1; r <= width; ++r) {
            if (r > 1) entry += "\r\n";
            for (int c = 1; c <= width; ++c)
                entry += std::string(c > 1 ? "," : "") + (r == c ? "2" : "1");
        }
        ResultField field;
        field.EntryText = entry;
        ScopedWindowServices bound(field);
        for (bool fractions : {true, false}) {
            field.FractionMode = fractions;
            field.ClearResults();
            RunDeterminantCommand();
            ASSERT_FALSE(field.Lines().empty()) << width;
            if (width == 1)
                EXPECT_EQ(field.Lines(), std::vector<std::string>{"Ответ: 2"});
            else if (width > 3)
                EXPECT_EQ(field.Lines(), std::vector<std::string>{"Только матрицы размера до 3х3"});
            else
                EXPECT_EQ(field.Lines().back().substr(field.Lines().back().rfind(" = ")),
                          fractions ? " = " + std::to_string(width + 1) : " = " + std::to_string(width + 1) + ".00")
                    << width;
        }
    }
}

TEST(DeterminantRoutines, UseTheLoadedMatrixAndKeepTheLastFractionResult) {
    ResultField field;
    ScopedWindowServices bound(field);
    MatrixSize = 2;
    FractionDet2("1,2\r\n3,4", false);
    EXPECT_EQ(DetResult.Num, -2);
    EXPECT_EQ(DetResult.Den, 1);
    // A loaded matrix ignores the text; a failing call leaves DetResult as it was.
    EXPECT_THROW(FractionDet2("", false), EConvertError);
    EXPECT_EQ(DetResult.Num, -2);
    MatrixSize = 3;
    EXPECT_EQ(NumberDet3("2,0,0\r\n0,3,0\r\n0,0,4", false), 24);
    field.ClearResults();
    EXPECT_EQ(NumberDet3("ignored", true), 24);
    EXPECT_EQ(field.Lines().back(),
              " = 2.00*3.00*4.00+0.00*0.00*0.00+0.00*0.00*0.00-0.00*3.00*0.00-0.00*0.00*4.00-2.00*0.00*0.00 = 24.00");
}

} // namespace
