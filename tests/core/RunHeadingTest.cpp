// The heading of each run in the typeset faces: the task as typed, cut for a
// heading, rows of numbers kept as rows, numbered in the field's order; the
// result field's text without it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Parsing/ExpressionCommand.h"
#include "port/ResultField.h"
#include "shell/CommandRun.h"
#include "solvers/Commands.h"
#include "worked/Renderers.h"

namespace tavrix::worked {
namespace {

// The parts as short texts: "A =" for a line, "[1 2|3 4]" for a matrix.
std::vector<std::string> Described(const std::vector<TaskPart>& parts) {
    std::vector<std::string> described;
    for (const TaskPart& part : parts) {
        if (part.Rows.empty()) {
            described.push_back(part.Text);
            continue;
        }
        std::string matrix = "[";
        for (std::size_t r = 0; r < part.Rows.size(); ++r) {
            if (r > 0) matrix += '|';
            for (std::size_t c = 0; c < part.Rows[r].size(); ++c)
                matrix += (c > 0 ? " " : "") + part.Rows[r][c];
        }
        described.push_back(matrix + "]");
    }
    return described;
}

TEST(RunHeading, TaskAsTypedCutForAHeading) {
    const std::string ya = "\xD1\x8F"; // я
    std::string longCyrillic;
    for (int i = 0; i < 401; ++i)
        longCyrillic += ya;
    std::string fourHundred;
    for (int i = 0; i < 400; ++i)
        fourHundred += ya;
    std::string elevenLines;
    std::string tenLines;
    for (int i = 1; i <= 11; ++i) {
        elevenLines += "1,2\r\n";
        if (i <= 10) tenLines += i == 1 ? "1,2" : "\n1,2";
    }
    const std::string ellipsis = "\xE2\x80\xA6";
    const struct {
        const char* Name;
        std::string Entry;
        std::string Task;
        std::vector<std::string> Parts;
    } cases[] = {
        {"rows of integers", "1,2\r\n3,4", "1,2\n3,4", {"[1 2|3 4]"}},
        {"semicolons, fractions, decimal commas, spaces, an empty line after",
         "  1/2; 0,5 \r\n-3 ;4  \r\n\r\n",
         "1/2; 0,5\n-3 ;4",
         {"[1/2 0,5|-3 4]"}},
        {"a separator after the last entry", "1,2,\r\n3,4,", "1,2,\n3,4,", {"[1 2|3 4]"}},
        {"a matrix and its words",
         "2,0,1\r\n1,3,2\r\nпо столбцу 2",
         "2,0,1\n1,3,2\nпо столбцу 2",
         {"[2 0 1|1 3 2]", "по столбцу 2"}},
        {"a chain: matrices parted by an empty line",
         "\r\n1,2\r\n3,4\r\n\r\n\r\n1,2\r\n0,-2\r\n\r\n",
         "1,2\n3,4\n\n1,2\n0,-2",
         {"[1 2|3 4]", "", "[1 2|0 -2]"}},
        {"named matrices and a task",
         "A =\r\n1,2\r\n3,4\r\n\r\nA^T",
         "A =\n1,2\n3,4\n\nA^T",
         {"A =", "[1 2|3 4]", "", "A^T"}},
        {"a row of another length starts another matrix", "1,2\r\n3", "1,2\n3", {"[1 2]", "3"}},
        {"a sign alone is no number", "1,-\r\n3,4", "1,-\n3,4", {"1,-", "[3 4]"}},
        {"more than ten columns is text",
         "1,2,3,4,5,6,7,8,9,10,11",
         "1,2,3,4,5,6,7,8,9,10,11",
         {"1,2,3,4,5,6,7,8,9,10,11"}},
        {"an expression", "sin(pi/2)", "sin(pi/2)", {"sin(pi/2)"}},
        {"a single number", "5", "5", {"5"}},
        {"controls and invalid UTF-8 replaced",
         "1+\x1b[2J\xFF",
         "1+\xEF\xBF\xBD[2J\xEF\xBF\xBD",
         {"1+\xEF\xBF\xBD[2J\xEF\xBF\xBD"}},
        {"more than ten lines cut",
         elevenLines,
         tenLines + "\n" + ellipsis,
         {"[1 2|1 2|1 2|1 2|1 2|1 2|1 2|1 2|1 2|1 2]", ellipsis}},
        {"more than 400 characters cut at a character",
         longCyrillic,
         fourHundred + " " + ellipsis,
         {fourHundred + " " + ellipsis}},
        {"nothing typed", "\r\n  \r\n", "", {}},
    };
    for (const auto& c : cases) {
        const RunStart start = MakeRunStart("Определитель", c.Entry);
        EXPECT_EQ(start.Command, "Определитель") << c.Name;
        EXPECT_EQ(start.Task, c.Task) << c.Name;
        EXPECT_EQ(Described(start.Parts), c.Parts) << c.Name;
    }
}

// A run of the command table is headed by its caption and its task in the
// JSON, the LaTeX and the rich text; its text is unchanged; a body not in the
// table (nothing the user can run) has no heading.
TEST(RunHeading, EveryTypesetFaceHeadsTheRunsInOrder) {
    ResultField field;
    field.KeepWorking = true;
    field.EntryText = "1/2,2\r\n3,4";
    EXPECT_EQ(RunGuardedCommand(field, RunDeterminantCommand), std::nullopt);
    const std::string text = field.Text();
    EXPECT_EQ(text.find("Задание"), std::string::npos);
    const std::string json = RenderJson(field.Working, RunFacts{"det", true, false, text, std::nullopt});
    EXPECT_NE(
        json.find(
            R"(,"heading":{"command":"Определитель","task":"1/2,2\n3,4","parts":[{"rows":[[[0,"1","2"],"2"],["3","4"]]}]},)"),
        std::string::npos)
        << json;

    // Two more runs, the second refused before it recorded anything.
    field.EntryText = "1,2\r\n3";
    EXPECT_TRUE(RunGuardedCommand(field, RunDeterminantCommand).has_value());
    field.EntryText = "5,6\r\n7,8";
    EXPECT_EQ(RunGuardedCommand(field, RunDeterminantCommand), std::nullopt);
    ASSERT_EQ(field.Working.Runs.size(), 3U);
    EXPECT_EQ(field.Working.Runs[0].Item, 0U);
    const std::string latex = RenderLatex(field.Working);
    const std::string html = RenderHtml(field.Working);
    std::size_t latexAt = 0;
    std::size_t htmlAt = 0;
    for (const char* heading : {"Задание 1. Определитель", "Задание 2. Определитель", "Задание 3. Определитель"}) {
        latexAt = latex.find(std::string("\\section*{") + heading + "}", latexAt);
        htmlAt = html.find(std::string("<h3>") + heading + "</h3>", htmlAt);
        EXPECT_NE(latexAt, std::string::npos) << heading << "\n" << latex;
        EXPECT_NE(htmlAt, std::string::npos) << heading;
    }
    // The last run's working follows its own heading.
    EXPECT_LT(latexAt, latex.find("5 \\cdot 8"));

    // The expression replaces the field: its run is then the field's one, and first.
    field.EntryText = "2+3";
    EXPECT_EQ(RunGuardedCommand(field, RunExpressionCommand), std::nullopt);
    ASSERT_EQ(field.Working.Runs.size(), 1U);
    EXPECT_EQ(field.Working.Runs[0].Item, 0U);
    EXPECT_EQ(field.Working.Runs[0].Command, "Вычислить выражение");
    EXPECT_NE(RenderHtml(field.Working).find("<h3>Задание 1. Вычислить выражение</h3>"), std::string::npos);

    ResultField plain;
    plain.KeepWorking = true;
    EXPECT_EQ(RunGuardedCommand(plain, [] { AddResultLine("x"); }), std::nullopt);
    EXPECT_NE(RenderJson(plain.Working, RunFacts{}).find(",\"heading\":null,"), std::string::npos);
    EXPECT_EQ(RenderLatex(plain.Working).find("\\section"), std::string::npos);
}

} // namespace
} // namespace tavrix::worked
