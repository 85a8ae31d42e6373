// The formulas the course and algebra engines record: each command's formula lines read from the
// layout's structure (symbols, relations, tables), their text the result
// field's line, and a golden LaTeX and JSON line of one task of each command
// that records them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/AlgebraCommands.h"
#include "check/CheckCommand.h"
#include "course/CourseCommands.h"
#include "port/ResultField.h"
#include "shell/CommandRun.h"
#include "worked/Layout.h"
#include "worked/Renderers.h"
#include "worked/TextRenderer.h"

namespace tavrix {
namespace {

using namespace worked;

// The layout as a short structure: [a b] a row, frac(a,b), (a) or |a| a fenced
// group, a_{s}^{p} scripts, neg a prefix minus, table(r×c: ...) a table.
std::string Structure(const LayoutNode& n) {
    std::string s;
    switch (n.Kind) {
    case Box::Row:
        s += '[';
        for (std::size_t i = 0; i < n.Children.size(); ++i)
            s += (i > 0 ? " " : "") + Structure(n.Children[i]);
        s += ']';
        break;
    case Box::Number:
    case Box::Identifier:
        s += n.Text;
        break;
    case Box::Operator:
        s += n.Prefix ? "neg" : n.Text;
        break;
    case Box::Words:
        s += "'" + n.Text + "'";
        break;
    case Box::Fraction:
        s += "frac(" + Structure(n.Children[0]) + "," + Structure(n.Children[1]) + ")";
        break;
    case Box::Radical:
        s += "sqrt(" + Structure(n.Children[0]) + ")";
        break;
    case Box::Fenced:
        s += n.Open + Structure(n.Children[0]) + n.Close;
        break;
    case Box::Scripts:
        s += Structure(n.Children[0]);
        if (!n.Children[1].Empty()) s += "_{" + Structure(n.Children[1]) + "}";
        if (!n.Children[2].Empty()) s += "^{" + Structure(n.Children[2]) + "}";
        break;
    case Box::Table:
        s += "table(" + std::to_string(n.Rows) + "x" + std::to_string(n.Columns) + n.Open + ":";
        for (const LayoutNode& entry : n.Children)
            s += " " + Structure(entry);
        s += ")";
        break;
    }
    return s;
}

struct Recorded {
    Solution Working;
    std::vector<std::string> Lines;
    std::string Error;
};

Recorded RunOn(void (*command)(), const std::string& entry, bool fractions = true) {
    ResultField field;
    field.EntryText = entry;
    field.FractionMode = fractions;
    field.KeepWorking = true;
    Recorded run;
    run.Error = RunGuardedCommand(field, command).value_or("");
    run.Working = field.Working;
    run.Lines = field.Lines();
    return run;
}

std::vector<const Formula*> Formulas(const Recorded& run) {
    std::vector<const Formula*> formulas;
    for (const Item& item : run.Working.Items)
        if (const auto* formula = std::get_if<Formula>(&item)) formulas.push_back(formula);
    return formulas;
}

// Each formula of the run as its structure, and its text found among the result field's lines.
std::vector<std::string> Structures(const Recorded& run) {
    std::vector<std::string> out;
    for (const Formula* formula : Formulas(run)) {
        out.push_back(Structure(Typeset(*formula->Value)));
        const std::string text = ExprText(*formula->Value, formula->Style);
        EXPECT_NE(std::find(run.Lines.begin(), run.Lines.end(), text), run.Lines.end()) << text;
    }
    return out;
}

constexpr const char* ColumnTwo = "2,0,1\r\n1,3,2\r\n1,1,1\r\nпо столбцу 2";

TEST(CourseFormula, ExpansionShowsEachComplementWithItsMinorAsADeterminant) {
    const Recorded run = RunOn(RunDeterminantByExpansionCommand, ColumnTwo);
    ASSERT_EQ(run.Error, "");
    const std::vector<std::string> expected = {
        "[Δ = [[3 · A_{22}] + [1 · A_{32}]]]",
        // The minor as the determinant of its entries: in the typeset faces only.
        "[A_{22} = [([neg 1])^{[2 + 2]} · M_{22}] = table(2x2|: 2 1 1 1) = [[2 · 1] − [1 · 1]] = 1]",
        "[A_{32} = [([neg 1])^{[3 + 2]} · M_{32}] = [neg table(2x2|: 2 1 1 2)] = [neg ([[2 · 2] − [1 · 1]])] = "
        "[neg 3]]",
        "[Δ = [[3 · 1] + [1 · ([neg 3])]] = 0]",
    };
    EXPECT_EQ(Structures(run), expected);
    // A minor of order 3: its six products in the text alone, the line short enough for a page.
    const Recorded four = RunOn(RunDeterminantByExpansionCommand, "1.5,0,2,1\r\n2,0,0,3\r\n0,1,1,0\r\n1,0,1,1", false);
    ASSERT_EQ(four.Error, "");
    EXPECT_EQ(Structures(four)[1],
              "[A_{32} = [([neg 1])^{[3 + 2]} · M_{32}] = [neg table(3x3|: 1.5 2 1 2 0 3 1 1 1)] = 0.5]");
}

TEST(CourseFormula, ComplementsOfOrderTwoAndTheInverseFormula) {
    const Recorded run = RunOn(RunInverseByComplementsCommand, "2,1\r\n5,3", false);
    ASSERT_EQ(run.Error, "");
    const std::vector<std::string> structures = Structures(run);
    // The determinant, four complements, the inverse's formula, the check and its product's four entries.
    ASSERT_EQ(structures.size(), 11u);
    EXPECT_EQ(structures[0], "[Δ = [[2 · 3] − [1 · 5]] = 1]");
    // A minor of order 1 is its entry; a negated one keeps the sign's brackets in the text alone.
    EXPECT_EQ(structures[1], "[A_{11} = [([neg 1])^{[1 + 1]} · M_{11}] = 3]");
    EXPECT_EQ(structures[2], "[A_{12} = [([neg 1])^{[1 + 2]} · M_{12}] = [neg 5] = [neg 5]]");
    EXPECT_EQ(ExprText(*Formulas(run)[2]->Value, Formulas(run)[2]->Style), "A[1,2] = (-1)^(1+2) * M[1,2] = -(5) = -5");
    EXPECT_EQ(structures[5], "[A^{[neg 1]} = [frac(1,Δ) · Adj]]");
    EXPECT_EQ(structures[6], "[[A · A^{[neg 1]}] = E]");
    EXPECT_EQ(structures[8], "[c_{12} = [[2 · ([neg 1])] + [1 · 2]] = 0]");
}

TEST(CourseFormula, MatrixStepsAreFormulasOfTheTask) {
    const Recorded run = RunOn(RunMatrixAlgebraCommand,
                               "A =\r\n1,2\r\n3,4\r\nB =\r\n1,0\r\n2,1\r\n\r\nA^2-3A+2E\r\n(A+B)^T\r\nA-(B+A)\r\nAX=B");
    ASSERT_EQ(run.Error, "");
    const std::vector<std::string> structures = Structures(run);
    const auto has = [&](const std::string& s) {
        return std::find(structures.begin(), structures.end(), s) != structures.end();
    };
    EXPECT_TRUE(has("[[A^{2} − [3 A] + [2 E]] =]"));
    EXPECT_TRUE(has("[[A^{2} − [3 A]] =]"));
    EXPECT_TRUE(has("[([A + B])^{T} =]"));
    // Brackets typed round a sum on the right of a minus stay.
    EXPECT_TRUE(has("[[A − ([B + A])] =]"));
    EXPECT_TRUE(has("[X = [A^{[neg 1]} · B]]"));
    EXPECT_TRUE(has("[[A · X] = B]"));

    // A determinant and a number of the task, each with its value.
    const Recorded scalars = RunOn(RunMatrixAlgebraCommand, "A =\r\n1,2\r\n3,4\r\n\r\n2*det A + 1/2");
    ASSERT_EQ(scalars.Error, "");
    const std::vector<std::string> expected = {
        "[|A| = [[1 · 4] − [2 · 3]] = [neg 2]]",
        "[[2 · |A|] = [neg 4]]",
        "[[[2 · |A|] + frac(1,2)] = [neg frac(7,2)]]",
        "['Результат' = [neg frac(7,2)]]",
    };
    EXPECT_EQ(Structures(scalars), expected);
}

TEST(CourseFormula, GeneralSolutionInUnknownsAndColumns) {
    const Recorded run = RunOn(RunInvestigationCommand, "1,2,-1,1,3\r\n2,4,-1,3,7");
    ASSERT_EQ(run.Error, "");
    const std::vector<std::string> expected = {
        "[['Ранг матрицы системы' = 2] , ' ' ['ранг расширенной матрицы' = 2]]",
        "[x_{1} = [4 − [2 x_{2}] − [2 x_{4}]]]",
        "[x_{3} = [1 − x_{4}]]",
        "['Базисные неизвестные: ' [x_{1} , ' ' x_{3}]]",
        "['Свободные неизвестные: ' [x_{2} , ' ' x_{4}]]",
        "['Частное решение (свободные неизвестные равны 0): ' [X_{0} = ([4 ; 0 ; 1 ; 0])]]",
        "[e_{1} = table(4x1(: [neg 2] 1 0 0)]",
        "[e_{2} = table(4x1(: [neg 2] 0 [neg 1] 1)]",
        "[X = [X_{0} + [c_{1} · e_{1}] + [c_{2} · e_{2}]]]",
    };
    EXPECT_EQ(Structures(run), expected);
}

// Equal determinants joined by «=», by «= −» after an exchange, never by «~».
TEST(CourseFormula, DeterminantChainJoinsEqualDeterminants) {
    // Column 2 has no pivot left in row 2: rows 2 and 3 change places.
    const Recorded run = RunOn(RunDeterminantAnyOrderCommand, "1,2,3\r\n2,4,7\r\n1,3,1");
    ASSERT_EQ(run.Error, "");
    const std::string latex = RenderLatex(run.Working);
    const std::string html = RenderHtml(run.Working);
    const auto count = [](const std::string& in, std::string_view what) {
        std::size_t n = 0;
        for (std::size_t at = in.find(what); at != std::string::npos; at = in.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(latex, "\\sim"), 0u);
    EXPECT_EQ(count(latex, "\\mathrel{\\phantom{=}}"), 1u);
    EXPECT_EQ(count(latex, "\\mathrel{=}-"), 1u);
    EXPECT_EQ(count(html, ">~<"), 0u);
    EXPECT_EQ(count(html, ">=&nbsp;\xE2\x88\x92<"), 1u);
    // An exchange before the first matrix: every matrix after it equal to the one before.
    const std::string first =
        RenderLatex(RunOn(RunDeterminantAnyOrderCommand, "0,2,1,3\r\n1,1,0,2\r\n2,0,1,1\r\n1,3,2,0").Working);
    EXPECT_EQ(count(first, "\\mathrel{=}\\phantom{-}"), 4u);
    EXPECT_EQ(count(first, "\\mathrel{=}-"), 0u);
    // Equivalent matrices of an elimination keep «~».
    EXPECT_GT(count(RenderLatex(RunOn(RunRankCommand, "1,2\r\n3,4").Working), "\\sim\\quad"), 0u);
}

// The lines that hold numbers, names with indices and relations are formulas
// of values: each found by its text, a line of the result field, and read
// from the layout's structure (a factor a number, a fraction stacked, a
// negative factor bracketed by the one rule, the words as words).
TEST(CourseFormula, LinesWithValuesAreFormulas) {
    constexpr const char* Check = "3,1,2\r\n1,1,1\r\n~\r\n3,1,2\r\n0,2/3,1/2";
    const struct {
        void (*Command)();
        const char* Entry;
        bool Fractions;
        const char* Text;
        const char* Structure;
        // An answer of the run, framed by the typeset faces.
        bool Result = false;
    } cases[] = {
        // A product's entry: c₁₁ = (−1)... leads its sum unbracketed, a fraction stacked.
        {RunMatrixAlgebraCommand, "A =\r\n-1,2\r\n3,1\r\nB =\r\n2,1/2\r\n1,-3\r\n\r\nAB", true,
         "[1,2] = (-1)*1/2 + 2*(-3) = -13/2",
         "[c_{12} = [[[neg 1] · frac(1,2)] + [2 · ([neg 3])]] = [neg frac(13,2)]]"},
        {RunMatrixAlgebraCommand, "A =\r\n1.5,2\r\n3,1\r\n\r\nA^2", false, "[1,1] = 1.5*1.5 + 2*3 = 8.25",
         "[c_{11} = [[1.5 · 1.5] + [2 · 3]] = 8.25]"},
        // The check's operation as rows and factors, −1/3 a stacked fraction in brackets.
        {RunCheckCommand, Check, true, "Похоже на стр.2 +стр.1 x-1/3: в столбце 3 должно быть 1/3, а записано 1/2.",
         "['Похоже на ' [['стр.' 2] + [['стр.' 1] · ([neg frac(1,3)])]] ': ' 'в столбце 3 должно быть ' frac(1,3) "
         "', а записано ' frac(1,2) '.']"},
        {RunCheckCommand, "3,1,2\r\n1,1,1\r\n~\r\n3,1,2\r\n0,0.67,0.36", false,
         "Похоже на стр.2 +стр.1 x-0.333333: в столбце 3 должно быть 0.33, а записано 0.36.",
         "['Похоже на ' [['стр.' 2] + [['стр.' 1] · ([neg 0.333333])]] ': ' 'в столбце 3 должно быть ' 0.33 "
         "', а записано ' 0.36 '.']"},
        {RunCheckCommand, "1,1,1,3\r\n1,-1,1,1\r\n~\r\n1,1,1,3\r\n0,-2,0,-2\r\nx1 = 2 - 2x3, x2 = 1", true,
         "Ответ неверен: в уравнении 1 левая часть равна 3 - X[3], а правая 3",
         "['Ответ неверен: в уравнении 1 левая часть равна ' [3 − x_{3}] ', а правая ' 3]"},
        {RunCheckCommand, "1,2\r\n0,0\r\n~\r\n1,2\r\n0,5", true,
         "Система несовместна: строка 2 последней матрицы — это уравнение 0 = 5",
         "['Система несовместна: строка 2 последней матрицы — это уравнение ' [0 = 5]]"},
        // Determinants: by elimination after an exchange, the inverse's condition, a minor's own expansion.
        {RunDeterminantAnyOrderCommand, "0,1\r\n2,3", true, "Det = -(2*1) = -2", "[Δ = [neg [2 · 1]] = [neg 2]]"},
        {RunMatrixMethodCommand, "2,1,3\r\n1,1,2", true, "det A = 2*1/2 = 1", "[|A| = [2 · frac(1,2)] = 1]"},
        {RunMatrixMethodCommand, "2,1,3\r\n1,1,2", true, "det A = 1 ≠ 0, обратная матрица существует",
         "[[|A| = 1 ≠ 0] ', обратная матрица существует']"},
        {RunMatrixMethodCommand, "2,1,3\r\n1,1,2", true, "X[2]= (-1)*3 + 2*2 = 1",
         "[x_{2} = [[[neg 1] · 3] + [2 · 2]] = 1]"},
        {RunDeterminantByExpansionCommand, "1,2,0,0,1\r\n0,1,2,0,0\r\n3,0,1,1,0\r\n0,0,1,2,1\r\n1,0,0,1,1", true,
         "M[2,2] = 1*M[2,2].A[1,1] + 1*M[2,2].A[1,4]",
         "[M_{22} = [[1 · [M_{22} '.' A_{11}]] + [1 · [M_{22} '.' A_{14}]]]]"},
        // Each of several tasks under its line as typed, an equation too.
        {RunMatrixAlgebraCommand, "A =\r\n2,1\r\n1,1\r\nB =\r\n1,0\r\n0,1\r\n\r\nAX=B\r\n2*det A", true, "AX=B",
         "[[A · X] = B]"},
        {RunMatrixAlgebraCommand, "A =\r\n2,1\r\n1,1\r\nB =\r\n1,0\r\n0,1\r\n\r\nAX=B\r\n2*det A", true, "2*detA",
         "[2 · |A|]"},
        // Answers: framed formulas of values.
        {RunInverseByComplementsCommand, "-5", true, "A^-1 = 1/(-5) = -1/5",
         "[A^{[neg 1]} = frac(1,[neg 5]) = [neg frac(1,5)]]", true},
        {RunInvestigationCommand, "1,1,3\r\n1,-1,1", true, "X[1]= 2", "[x_{1} = 2]", true},
        {RunRankCommand, "1,2\r\n2,4", true, "Ранг = 1", "['Ранг' = 1]", true},
    };
    for (const auto& c : cases) {
        const Recorded run = RunOn(c.Command, c.Entry, c.Fractions);
        ASSERT_EQ(run.Error, "") << c.Entry;
        EXPECT_NE(std::find(run.Lines.begin(), run.Lines.end(), c.Text), run.Lines.end()) << c.Text;
        const Formula* found = nullptr;
        for (const Formula* formula : Formulas(run))
            if (ExprText(*formula->Value, formula->Style) == c.Text) found = formula;
        ASSERT_NE(found, nullptr) << c.Text;
        EXPECT_EQ(Structure(Typeset(*found->Value)), c.Structure) << c.Text;
        EXPECT_EQ(found->Result, c.Result) << c.Text;
    }
}

// The values reach the JSON as numbers: a product's factors, the check's factor −1/3 as a fraction.
TEST(CourseFormula, JsonCarriesTheValuesOfTheLines) {
    const auto json = [](const Recorded& run, std::string_view text) {
        for (const Formula* formula : Formulas(run))
            if (ExprText(*formula->Value, formula->Style) == text) {
                std::string out;
                AppendLayoutJson(out, Typeset(*formula->Value));
                return out;
            }
        return std::string();
    };
    const Recorded product = RunOn(RunMatrixAlgebraCommand, "A =\r\n2,3\r\nB =\r\n4\r\n-5\r\n\r\nAB");
    EXPECT_EQ(
        json(product, "[1,1] = 2*4 + 3*(-5) = -7"),
        R"j({"type":"row","items":[{"type":"scripts","base":{"type":"id","text":"c"},"sub":{"type":"num",)j"
        R"j("text":"11"},"sup":null},{"type":"op","text":"="},{"type":"row","items":[{"type":"row","items":[)j"
        R"j({"type":"num","text":"2"},{"type":"op","text":"·"},{"type":"num","text":"4"}]},{"type":"op",)j"
        R"j("text":"+"},{"type":"row","items":[{"type":"num","text":"3"},{"type":"op","text":"·"},{"type":)j"
        R"j("fence","open":"(","close":")","body":{"type":"row","items":[{"type":"op","text":"−","prefix":true},)j"
        R"j({"type":"num","text":"5"}]}}]}]},{"type":"op","text":"="},{"type":"row","items":[{"type":"op",)j"
        R"j("text":"−","prefix":true},{"type":"num","text":"7"}]}]})j");
    const Recorded check = RunOn(RunCheckCommand, "3,1,2\r\n1,1,1\r\n~\r\n3,1,2\r\n0,2/3,1/2");
    const std::string note = json(check, "Похоже на стр.2 +стр.1 x-1/3: в столбце 3 должно быть 1/3, а записано 1/2.");
    EXPECT_NE(note.find(R"j({"type":"fence","open":"(","close":")","body":{"type":"row","items":[{"type":"op","text":)j"
                        R"j("−","prefix":true},{"type":"frac","num":{"type":"num","text":"1"},"den":{"type":"num",)j"
                        R"j("text":"3"}}]}})j"),
              std::string::npos)
        << note;
}

// A sentence of words and values keeps the type of its line in every typeset face: the
// check's message in italics, its words text that breaks between lines, its values inline math.
TEST(CourseFormula, SentencesKeepTheTypeOfTheirLines) {
    const Recorded check = RunOn(RunCheckCommand, "3,1,2\r\n1,1,1\r\n~\r\n3,1,2\r\n0,2/3,1/2");
    const std::string latex = RenderLatex(check.Working);
    EXPECT_NE(latex.find("\\emph{Похоже на \\(\\displaystyle \\text{стр.}2+\\text{стр.}1\\cdot \\left(-\\frac{1}{3}"
                         "\\right)\\): в столбце 3 должно быть \\(\\displaystyle \\frac{1}{3}\\), а записано"),
              std::string::npos)
        << latex;
    EXPECT_NE(RenderHtml(check.Working).find("<div style=\"font-style:italic\">"), std::string::npos);
    // The verdict that an inverse exists, in bold.
    const Recorded method = RunOn(RunMatrixMethodCommand, "2,1,3\r\n1,1,2");
    EXPECT_NE(RenderLatex(method.Working).find("\\textbf{\\(\\displaystyle \\left|A\\right|=1\\neq 0\\), обратная"),
              std::string::npos);
}

// One formula line of each command's task, as the LaTeX and the JSON write it.
TEST(CourseFormula, GoldenLatexAndJson) {
    const struct {
        void (*Command)();
        const char* Entry;
        std::size_t Formula;
        const char* Latex;
        const char* Json;
    } cases[] = {
        {RunDeterminantByExpansionCommand, ColumnTwo, 2,
         "{A}_{32}={\\left(-1\\right)}^{3+2}\\cdot {M}_{32}=-{\\renewcommand{\\arraystretch}{1.4}\\left|"
         "\\begin{array}{rr}2 & 1 \\\\ 1 & 2\\end{array}\\right|}=-\\left(2\\cdot 2-1\\cdot 1\\right)=-3",
         nullptr},
        {RunInverseByComplementsCommand, "2,1\r\n5,3", 5, "{A}^{-1}=\\frac{1}{\\Delta }\\cdot Adj",
         R"({"type":"row","items":[{"type":"scripts","base":{"type":"id","text":"A"},"sub":null,"sup":{"type":"row",)"
         R"("items":[{"type":"op","text":"−","prefix":true},{"type":"num","text":"1"}]}},{"type":"op","text":"="},)"
         R"({"type":"row","items":[{"type":"frac","num":{"type":"num","text":"1"},"den":{"type":"id","text":"Δ"}},)"
         R"({"type":"op","text":"·"},{"type":"id","text":"Adj"}]}]})"},
        {RunMatrixAlgebraCommand, "A =\r\n1,2\r\n3,4\r\n\r\nA^2-3A+2E", 8, "{A}^{2}-3A+2E=", nullptr},
        {RunInvestigationCommand, "1,2,-1,1,3\r\n2,4,-1,3,7", 1, "{x}_{1}=4-2{x}_{2}-2{x}_{4}",
         R"({"type":"row","items":[{"type":"scripts","base":{"type":"id","text":"x"},"sub":{"type":"num","text":"1"},)"
         R"("sup":null},{"type":"op","text":"="},{"type":"row","items":[{"type":"num","text":"4"},{"type":"op",)"
         R"("text":"−"},{"type":"row","items":[{"type":"num","text":"2"},{"type":"scripts","base":{"type":"id",)"
         R"("text":"x"},"sub":{"type":"num","text":"2"},"sup":null}]},{"type":"op","text":"−"},{"type":"row",)"
         R"("items":[{"type":"num","text":"2"},{"type":"scripts","base":{"type":"id","text":"x"},"sub":{"type":"num",)"
         R"("text":"4"},"sup":null}]}]}]})"},
    };
    for (const auto& c : cases) {
        const Recorded run = RunOn(c.Command, c.Entry);
        const auto formulas = Formulas(run);
        ASSERT_LT(c.Formula, formulas.size()) << c.Entry;
        const LayoutNode layout = Typeset(*formulas[c.Formula]->Value);
        std::string latex;
        AppendLayoutLatex(latex, layout);
        EXPECT_EQ(latex, c.Latex);
        if (c.Json == nullptr) continue;
        std::string json;
        AppendLayoutJson(json, layout);
        EXPECT_EQ(json, c.Json);
    }
}

// A link of the result field's text alone, and a formula the result field writes in words.
TEST(CourseFormula, WordedIsTextForTheFieldAndAFormulaForTheFaces) {
    const Expr textual = Chain(Named("a")).Equals(Worded("1+1", Expr{})).Equals(Int(2));
    EXPECT_EQ(ExprText(textual), "a = 1+1 = 2");
    EXPECT_EQ(Structure(Typeset(textual)), "[a = 2]");
    const Expr worded = Worded("A^-1", Power(Named("A"), Int(-1)));
    EXPECT_EQ(ExprText(worded), "A^-1");
    EXPECT_EQ(Structure(Typeset(Product({Int(2), worded}))), "[2 A^{[neg 1]}]");
}

} // namespace
} // namespace tavrix

namespace tavrix {
namespace {

// A formula weighs what it sets: its numbers, a stacked fraction as a table of its own.
TEST(CourseFormula, TypesetWeightCountsFormulaNumbers) {
    using namespace worked;
    Solution solution;
    solution.Items = {Formula(Chain(Named("e", {1})).Equals(Matrix(2, 1, {Frac(1, 2), Int(3)})))};
    EXPECT_EQ(TypesetWeight(solution), StackedWeight + 1);
    // The fundamental system of a long row: every entry of its 18 columns of
    // 19 counted, one fraction in each.
    std::string row = "1";
    for (int j = 2; j <= 20; ++j)
        row += ",1/" + std::to_string(j);
    Solution columns;
    for (const Item& item : RunOn(RunInvestigationCommand, row).Working.Items)
        if (const auto* formula = std::get_if<Formula>(&item);
            formula != nullptr && (*formula->Value).Part(1).Kind == Shape::Worded)
            columns.Items.push_back(item);
    ASSERT_EQ(columns.Items.size(), 18u);
    EXPECT_EQ(TypesetWeight(columns), 18u * (StackedWeight + 18));
}

} // namespace
} // namespace tavrix
