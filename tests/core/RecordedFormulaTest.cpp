// The original commands' working as formulas: what the typeset faces read of a
// determinant, Cramer's rule and Gauss elimination, from the layout's
// structure, beside a text that stays the one the transcripts pin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "port/ResultField.h"
#include "shell/CommandRun.h"
#include "shell/CommandTable.h"
#include "worked/Layout.h"
#include "worked/Renderers.h"

namespace tavrix::worked {
namespace {

// A layout as a flat structure: leaves as they stand, x_{1} scripts,
// frac(a,b), (a) fences, |3x3| a determinant's table, neg a prefix minus.
std::string Flat(const LayoutNode& n) {
    switch (n.Kind) {
    case Box::Row: {
        std::string s;
        for (const LayoutNode& child : n.Children)
            s += (s.empty() ? "" : " ") + Flat(child);
        return s;
    }
    case Box::Number:
    case Box::Identifier:
    case Box::Words:
        return n.Text;
    case Box::Operator:
        return n.Prefix ? "neg" : n.Text;
    case Box::Fraction:
        return "frac(" + Flat(n.Children[0]) + "," + Flat(n.Children[1]) + ")";
    case Box::Radical:
        return "sqrt(" + Flat(n.Children[0]) + ")";
    case Box::Fenced:
        return n.Open + Flat(n.Children[0]) + n.Close;
    case Box::Scripts:
        return Flat(n.Children[0]) + (n.Children[1].Empty() ? "" : "_{" + Flat(n.Children[1]) + "}") +
               (n.Children[2].Empty() ? "" : "^{" + Flat(n.Children[2]) + "}");
    case Box::Table:
        return n.Open + std::to_string(n.Rows) + "x" + std::to_string(n.Columns) + n.Close;
    }
    return {};
}

struct TaskRun {
    Solution Working;
    std::string Text;
};

TaskRun RunTask(std::string_view command, const std::string& entry, bool fractions) {
    ResultField field;
    field.EntryText = entry;
    field.FractionMode = fractions;
    field.KeepWorking = true;
    const CommandEntry* found = FindCliCommand(command);
    EXPECT_NE(found, nullptr) << command;
    if (found == nullptr) return {};
    EXPECT_EQ(RunGuardedCommand(field, found->Run), std::nullopt);
    return {field.Working, field.Text()};
}

// Each item as the typeset faces see it: a formula's layout (framed as
// [answer ...]), a line's kind, a block's size.
std::vector<std::string> Typeset(const Solution& solution) {
    std::vector<std::string> seen;
    for (const Item& item : solution.Items) {
        if (const auto* formula = std::get_if<Formula>(&item)) {
            const std::string layout = Flat(worked::Typeset(*formula->Value));
            seen.push_back(formula->Result ? "[answer " + layout + "]" : layout);
        } else if (const auto* line = std::get_if<Line>(&item)) {
            seen.push_back(line->Kind == LineKind::Blank  ? "blank"
                           : line->Kind == LineKind::Rule ? "rule"
                                                          : "line " + line->Text);
        } else if (const auto* block = std::get_if<Block>(&item)) {
            seen.push_back("block " + std::to_string(block->Rows) + "x" + std::to_string(block->Columns));
        } else {
            seen.push_back("other");
        }
    }
    return seen;
}

std::string Crlf(std::string_view lines) {
    std::string s;
    for (const char c : lines) {
        if (c == '\n') s += '\r';
        s += c;
    }
    return s;
}

// One task of each command in each mode: every formula it records, as the
// typeset pass lays it out; the transcripts hold the same runs' text.
TEST(RecordedFormula, OriginalCommandsTypesetTheirSteps) {
    const struct {
        const char* Command;
        const char* Entry;
        bool Fractions;
        std::vector<std::string> Items;
    } tasks[] = {
        {"cramer",
         "3,2,1,5\n2,3,1,1\n2,1,3,11",
         true,
         {"Δ =", "block 3x3", "Δ = 3 · 3 · 3 + 2 · 2 · 1 + 2 · 1 · 1 − 2 · 3 · 1 − 2 · 2 · 3 − 3 · 1 · 1 = 12 ≠ 0",
          "Δ_{1} =", "block 3x3",
          "Δ_{1} = 5 · 3 · 3 + 11 · 2 · 1 + 1 · 1 · 1 − 11 · 3 · 1 − 1 · 2 · 3 − 5 · 1 · 1 = 24", "Δ_{2} =",
          "block 3x3", "Δ_{2} = 3 · 1 · 3 + 2 · 5 · 1 + 2 · 11 · 1 − 2 · 1 · 1 − 2 · 5 · 3 − 3 · 11 · 1 = neg 24",
          "Δ_{3} =", "block 3x3",
          "Δ_{3} = 3 · 3 · 11 + 2 · 2 · 1 + 2 · 1 · 5 − 2 · 3 · 5 − 2 · 2 · 11 − 3 · 1 · 1 = 36", "blank",
          "[answer x_{1} = frac(Δ_{1},Δ) = frac(24,12) = 2]",
          "[answer x_{2} = frac(Δ_{2},Δ) = frac(neg 24,12) = neg 2]",
          "[answer x_{3} = frac(Δ_{3},Δ) = frac(36,12) = 3]"}},
        // Number mode; a negative factor after a sign is bracketed, a fraction quotient stacked.
        {"cramer",
         "1,-2,5\n3,4,6",
         false,
         {"Δ =", "block 2x2", "Δ = 1.00 · 4.00 − 3.00 · (neg 2.00) = 10.00 ≠ 0", "Δ_{1} =", "block 2x2",
          "Δ_{1} = 5.00 · 4.00 − 6.00 · (neg 2.00) = 32.00", "Δ_{2} =", "block 2x2",
          "Δ_{2} = 1.00 · 6.00 − 3.00 · 5.00 = neg 9.00", "blank",
          "[answer x_{1} = frac(Δ_{1},Δ) = frac(32.00,10.00) = 3.200]",
          "[answer x_{2} = frac(Δ_{2},Δ) = frac(neg 9.00,10.00) = neg 0.900]"}},
        // A zero determinant: no «≠ 0», no quotients.
        {"cramer",
         "1,2,3\n2,4,6",
         true,
         {"Δ =", "block 2x2", "Δ = 1 · 4 − 2 · 2 = 0",
          "line Определитель системы равен нулю: правило Крамера неприменимо.",
          "line Система имеет бесконечно много решений"}},
        // The determinant alone never says «≠ 0»; its fractions stacked.
        {"det", "1/2,1\n-3,4", true, {"block 2x2", "Δ = frac(1,2) · 4 − (neg 3) · 1 = 5"}},
        {"gauss",
         "2,1,5\n6,3,10",
         true,
         {"line Прямой ход", "block 2x3", "line Обратный ход", "line Матрица сингулярна", "line Система несовместна"}},
        {"gauss",
         "2,1,5\n1,3,10",
         true,
         {"line Прямой ход", "block 2x3", "line Обратный ход", "block 2x3", "line Единичная матрица", "block 2x3",
          "block 2x3", "block 2x3", "[answer x_{1} = 1]", "[answer x_{2} = 3]", "rule"}},
        {"gauss",
         "2,1,5\n1,3,10",
         false,
         {"line Прямой ход", "block 2x3", "line Обратный ход", "block 2x3", "line Единичная матрица", "block 2x3",
          "block 2x3", "[answer x_{1} = 1.0000]", "[answer x_{2} = 3.0000]", "rule"}},
    };
    for (const auto& task : tasks) {
        const TaskRun run = RunTask(task.Command, Crlf(task.Entry), task.Fractions);
        EXPECT_EQ(Typeset(run.Working), task.Items) << task.Command << " " << task.Entry;
    }
}

// The text keeps its conventions where the typeset faces show more: no 24/12,
// no «≠ 0», Delta1 beside X[1], the rule as the command writes it.
TEST(RecordedFormula, TextIsTheCommandsOwn) {
    const TaskRun cramer = RunTask("cramer", Crlf("1,2,5\n3,4,6"), true);
    EXPECT_EQ(cramer.Text, "Det=\n\n1 , 2 , \n3 , 4 , \n\n = 1*4-3*2 = -2\nDelta1=\n\n5 , 2 , \n6 , 4 , \n\n"
                           " = 5*4-6*2 = 8\nDelta2=\n\n1 , 5 , \n3 , 6 , \n\n = 1*6-3*5 = -9\n\n"
                           "X[1]=Delta1/Det= -4\nX[2]=Delta2/Det= 9/2\n");
    const TaskRun gauss = RunTask("gauss", Crlf("1,0,2\n0,1,3"), true);
    EXPECT_NE(gauss.Text.find("X[ 1 ]= 2\nX[ 2 ]= 3\n_______________________________________ \n"), std::string::npos)
        << gauss.Text;
}

// What the other faces receive: the JSON's formula items carry the layout's
// symbols and relations and mark the answers; the LaTeX boxes them; the
// blank line and the rule are kinds.
TEST(RecordedFormula, FacesReceiveSymbolsRelationsAndKinds) {
    const TaskRun cramer = RunTask("cramer", Crlf("1,2,5\n3,4,6"), true);
    const std::string json = RenderJson(cramer.Working, RunFacts{"cramer", true, false, cramer.Text, std::nullopt});
    const std::string delta1 =
        R"({"type":"scripts","base":{"type":"id","text":"Δ"},"sub":{"type":"num","text":"1"},"sup":null})";
    EXPECT_NE(json.find(R"({"type":"formula","text":"Delta1=","layout":{"version":1,"root":{"type":"row","items":[)" +
                        delta1 + R"(,{"type":"op","text":"="}]}}})"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find(R"({"type":"op","text":"≠"},{"type":"num","text":"0"})"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("text":"X[1]=Delta1/Det= -4","result":true,)"), std::string::npos) << json;
    EXPECT_NE(json.find(R"({"type":"line","kind":"blank","text":""})"), std::string::npos) << json;
    EXPECT_EQ(json.find(R"("type":"expansion")"), std::string::npos) << json;
    EXPECT_EQ(json.find(R"("type":"answer")"), std::string::npos) << json;

    const std::string latex = RenderLatex(cramer.Working);
    EXPECT_NE(latex.find("\\[ \\boxed{{x}_{1}=\\frac{{\\Delta }_{1}}{\\Delta }=\\frac{8}{-2}=-4} \\]"),
              std::string::npos)
        << latex;
    EXPECT_NE(latex.find("\\[ \\Delta =1\\cdot 4-3\\cdot 2=-2\\neq 0 \\]"), std::string::npos) << latex;

    const TaskRun gauss = RunTask("gauss", Crlf("1,0,2\n0,1,3"), true);
    const std::string gaussJson = RenderJson(gauss.Working, RunFacts{"gauss", true, false, gauss.Text, std::nullopt});
    EXPECT_NE(gaussJson.find(R"({"type":"line","kind":"rule","text":"_______________________________________ "})"),
              std::string::npos)
        << gaussJson;
    const std::string html = RenderHtml(gauss.Working);
    EXPECT_NE(html.find("<hr>"), std::string::npos) << html;
    EXPECT_NE(html.find("font-weight:bold\"><i>x</i><sub>1</sub>&nbsp;=&nbsp;2</td>"), std::string::npos) << html;
}

} // namespace
} // namespace tavrix::worked
