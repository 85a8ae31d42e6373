// The text, JSON, LaTeX and HTML renderings: the rows of the result field's
// text, what reaches the document of a text typed by the user, and how blocks
// of one elimination are joined.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "geometry/GeometryCommand.h"
#include "port/ResultField.h"
#include "worked/Layout.h"
#include "worked/Renderers.h"
#include "worked/TextRenderer.h"

namespace tavrix::worked {
namespace {

// The result field's row, written entry by entry with whole-word copies, and
// a block of such rows are the plain join of their entries: entries of every
// length from none to past two words, the short ones last in the block where
// fewer than a word's bytes follow them, with and without the bar and the
// right part's separators.
TEST(Rendering, TextRowIsThePlainJoinOfItsEntries) {
    for (const int bar : {0, 1, 3, 6}) {
        for (const bool bare : {false, true}) {
            Block block;
            block.Rows = 7;
            block.Columns = 6;
            block.Bar = bar;
            block.BareRightPart = bare;
            std::vector<std::string> entries;
            for (int i = 0; i < block.Rows * block.Columns; ++i) {
                // Lengths 0 to 40 through the block, then 1 to 6 in its last row.
                const std::size_t length = i < 36 ? static_cast<std::size_t>(i * 41 / 36) : std::size_t(i - 35);
                std::string entry;
                for (std::size_t k = 0; k < length; ++k)
                    entry += static_cast<char>('a' + (i + static_cast<int>(k)) % 26);
                entries.push_back(entry);
                block.AddCell(entry);
            }
            std::string expectedBlock;
            for (int r = 1; r <= block.Rows; ++r) {
                std::string expected = "before";
                for (int c = 1; c <= block.Columns; ++c) {
                    if (c == bar) expected += " | ";
                    expected += entries[static_cast<std::size_t>((r - 1) * block.Columns + c - 1)];
                    if (!(bare && bar != 0 && c >= bar)) expected += " , ";
                }
                std::string row = "before";
                AppendRowText(row, block, r);
                EXPECT_EQ(row, expected) << "bar " << bar << ", bare " << bare << ", row " << r;
                expectedBlock += "\r\n" + expected.substr(6);
            }
            // A block without notes is written in one piece, not row by row.
            EXPECT_EQ(ItemText(block), expectedBlock + "\r\n") << "bar " << bar << ", bare " << bare;
        }
    }
}

TEST(Rendering, JsonStringsAreEscapedAndValidUtf8) {
    const struct {
        std::string Text;
        std::string Json;
    } cases[] = {
        {"plain", "\"plain\""},
        {"\"quoted\" \\ back", "\"\\\"quoted\\\" \\\\ back\""},
        // Every control character but the line feed becomes U+FFFD, as in every renderer.
        {"line\r\nnext\ttab", "\"line\xEF\xBF\xBD\\nnext\xEF\xBF\xBDtab\""},
        {std::string("nul\0bell\x07", 9), "\"nul\xEF\xBF\xBD"
                                          "bell\xEF\xBF\xBD\""},
        {"\x1b[2J\x7f\xC2\x9B", "\"\xEF\xBF\xBD[2J\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"стр.1 <-> стр.2 «»", "\"стр.1 <-> стр.2 «»\""},
        {"\xFF\xFEok", "\"\xEF\xBF\xBD\xEF\xBF\xBDok\""},             // bytes that start nothing
        {"\xD0", "\"\xEF\xBF\xBD\""},                                 // a sequence cut short
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                 // an overlong slash
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""}, // a surrogate
    };
    for (const auto& c : cases) {
        std::string out;
        AppendJsonString(out, c.Text);
        EXPECT_EQ(out, c.Json) << c.Text;
    }
}

TEST(Rendering, LatexTextEscapesEverySpecialAndWhatTheFontsLack) {
    const struct {
        std::string Text;
        std::string Latex;
    } cases[] = {
        {"\\end{document}", "\\textbackslash{}end\\{document\\}"},
        {"$%#&_", "\\$\\%\\#\\&\\_"},
        {"^~", "\\textasciicircum{}\\textasciitilde{}"},
        {"a<b>|\"", "a\\ensuremath{<}b\\ensuremath{>}\\ensuremath{|}{''}"},
        {"Ошибка в выражении: «x»", "Ошибка в выражении: <<x>>"},
        {"2×3 — ёЁ", "2\\ensuremath{\\times}3 --- ёЁ"},
        // What the fonts lack and what the rule of every renderer replaces.
        {"中\xFF\t\x1b", "????"},
        {"№ 5", "\\textnumero{} 5"},
        {"a\nb", "a b"},
        {"det(A - λE) = λ² - 4λ³ + λ⁴ ≈ √3 ≠ ±1",
         "det(A - \\ensuremath{\\lambda}E) = \\ensuremath{\\lambda}\\ensuremath{^2} - 4\\ensuremath{\\lambda}"
         "\\ensuremath{^3} + \\ensuremath{\\lambda}\\ensuremath{^4} \\ensuremath{\\approx} \\ensuremath{\\surd}3 "
         "\\ensuremath{\\neq} \\ensuremath{\\pm}1"},
    };
    for (const auto& c : cases) {
        std::string out;
        AppendLatexText(out, c.Text);
        EXPECT_EQ(out, c.Latex) << c.Text;
    }
}

Block SmallBlock(int chain, std::string_view a, std::string_view b) {
    Block block;
    block.Rows = 1;
    block.Columns = 2;
    block.Bar = 2;
    block.Chain = chain;
    block.AddCell(a);
    block.AddCell(b);
    return block;
}

TEST(Rendering, LatexJoinsOnlyConsecutiveBlocksOfOneChain) {
    Solution solution;
    solution.Items = {SmallBlock(1, "1", "-1/2"), SmallBlock(1, "1", "2"), SmallBlock(2, "3", "4"),
                      Line{LineKind::Heading, "x"}, SmallBlock(2, "5", "6")};
    const std::string latex = RenderLatex(solution);
    const auto count = [&](std::string_view what) {
        std::size_t n = 0;
        for (std::size_t at = latex.find(what); at != std::string::npos; at = latex.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("\\sim\\quad"), 1u);
    // The first matrix of each run of a chain stands behind an empty «~», so
    // that the matrices of one chain start at one left edge.
    EXPECT_EQ(count("\\mathrel{\\phantom{\\sim}}\\quad"), 3u);
    // Rows of fractions set apart: only the block holding one.
    EXPECT_EQ(count("\\arraystretch"), 1u);
    EXPECT_NE(latex.find("1 & -\\frac{1}{2}"), std::string::npos);
    EXPECT_NE(latex.find("{r|r}"), std::string::npos);
}

// Decided once for every typeset face: a whole number over 1 (the Gauss
// command's note factor -3/1) is the whole number, and a negative factor is
// bracketed anywhere but first in a sum that is not negated.
TEST(Rendering, TypesetFacesAgreeOnWholeFactorsAndBrackets) {
    Block block = SmallBlock(0, "2", "5");
    block.Notes = {RowNote{NoteKind::AddToRow, 2, std::make_shared<const Number>(Number::Fraction(-3, 1))}};
    Expansion sum;
    sum.Name = "X[1]";
    sum.Terms = {Term{0, {Factor{"-1", true}, Factor{"2"}}}, Term{'+', {Factor{"1"}, Factor{"-3/1", true}}}};
    sum.Value = "-4/1";
    Solution solution;
    solution.Items = {block, sum};

    const std::string json = RenderJson(solution, {"gauss", true, false, "", std::nullopt});
    // The note's factor a number of the layout, −3 rather than −3/1.
    EXPECT_NE(json.find("\"factor\":{\"type\":\"row\",\"items\":[{\"type\":\"op\",\"text\":\"−\",\"prefix\":"
                        "true},{\"type\":\"num\",\"text\":\"3\"}]}"),
              std::string::npos)
        << json;
    // The factors as numbers, their signs apart; −3/1 and −4/1 whole.
    EXPECT_NE(json.find("{\"sign\":\"+\",\"factors\":[[1,\"1\"],\"2\"]}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"factors\":[\"1\",[1,\"3\"]],\"bracketed\":[1]}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"value\":[1,\"4\"]"), std::string::npos) << json;

    const std::string latex = RenderLatex(solution);
    EXPECT_EQ(latex.find("\\frac"), std::string::npos) << latex;
    EXPECT_NE(latex.find("\\cdot \\left(-3\\right)\\to"), std::string::npos) << latex;
    EXPECT_NE(latex.find("{x}_{1}=-1\\cdot 2+1\\cdot \\left(-3\\right)=-4"), std::string::npos) << latex;

    const std::string html = RenderHtml(solution);
    EXPECT_NE(html.find("(−3)&nbsp;→&nbsp;стр.2"), std::string::npos) << html;
    EXPECT_NE(html.find("=&nbsp;−1&nbsp;·&nbsp;2&nbsp;+&nbsp;1&nbsp;·&nbsp;(−3)&nbsp;=&nbsp;−4"), std::string::npos)
        << html;
    // The text keeps what its command has always written.
    EXPECT_EQ(ItemText(sum), "(-1)*2+1*(-3/1) = -4/1");
}

// What the faces lay out: every entry and factor 1, a stacked fraction 10.
TEST(Rendering, TypesetWeightCountsEntriesFactorsAndFractions) {
    Expansion sum;
    sum.Terms = {Term{0, {Factor{"1/2"}, Factor{"2"}}}, Term{'+', {Factor{"1"}, Factor{"3"}}}};
    sum.Value = "5/2";
    Block numbers = SmallBlock(0, "1/2", "2");
    numbers.Kind = Numbers::Decimals;
    Solution solution;
    solution.Items = {SmallBlock(0, "1/2", "2"), numbers, sum, Line{LineKind::Text, "1/2"}};
    EXPECT_EQ(TypesetWeight(solution), (1 + 9 + 1) + 2 + (1 + 9) + 3 + (1 + 9));
}

// Entries that are formulas weigh their values, whatever the block's kind and
// the text: 1/2-λ stacks its half, (1 + √5)/2 is a fraction with a root, 6-λ
// and √5 are one number each.
TEST(Rendering, TypesetWeightCountsTheValuesOfFormulaEntries) {
    Block block;
    block.Rows = 2;
    block.Columns = 2;
    block.Kind = Numbers::Decimals;
    block.AddFormula(Sum({{'+', Frac(1, 2)}, {'-', Named("λ")}}));
    block.AddFormula(Num(Number::Exact(Surd::Make(ExactRational(1, 2), ExactRational(1, 2), 5))));
    block.AddFormula(Sum({{'+', Int(6)}, {'-', Named("λ")}}));
    block.AddFormula(Num(Number::Exact(Surd::SquareRoot(ExactRational(5)))));
    Solution solution;
    solution.Items = {block};
    EXPECT_EQ(TypesetWeight(solution), 10 + 10 + 1 + 1);
}

// One rule for every renderer: bytes that are not UTF-8 and control
// characters but the line feed become U+FFFD; the text's CR LF stays its line break.
TEST(Rendering, EveryRendererReplacesInvalidUtf8AndControls) {
    const std::string typed("a\x1b[2J\0\xFF\rb\x7F", 10);
    const std::string shown = "a\xEF\xBF\xBD[2J\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
                              "b\xEF\xBF\xBD";
    EXPECT_EQ(ItemText(Line{LineKind::Message, typed + "\r\n" + typed}), shown + "\r\n" + shown);
    EXPECT_EQ(ItemText(Answer{"x", "x = ", typed}), "x = " + shown);
    std::string html;
    AppendHtmlText(html, typed + "<");
    EXPECT_EQ(html, shown + "&lt;");
    std::string json;
    AppendJsonString(json, typed);
    EXPECT_EQ(json, "\"" + shown + "\"");
    std::string latex;
    AppendLatexText(latex, typed);
    EXPECT_EQ(latex, "a?[2J???b?");
    // Valid text, U+FFFD itself included, stays as it is.
    EXPECT_EQ(ItemText(Line{LineKind::Text, "стр.1 \xEF\xBF\xBD\n«»"}), "стр.1 \xEF\xBF\xBD\n«»");
}

TEST(Rendering, JsonKeepsNumeratorAndDenominatorApart) {
    Solution solution;
    solution.Items = {SmallBlock(1, "7", "-1/2")};
    const std::string json = RenderJson(solution, {"inverse", true, false, "", std::nullopt});
    EXPECT_NE(json.find("\"cells\":[[\"7\",[1,\"1\",\"2\"]]]"), std::string::npos) << json;
    EXPECT_EQ(json.rfind("{\"version\":2,", 0), 0u);
}

// An answer's value as the formula every typeset face writes: a leading sign
// stays with its number, unknowns are x with subscripts, a bracket left open
// is words to the end, never lost.
TEST(Rendering, AnswerValuesAsFormulas) {
    const struct {
        const char* Name;
        const char* Lead;
        const char* Value;
        const char* Latex;
    } cases[] = {
        {"X[1]", "X[ 1 ]= ", "-1/2", "{x}_{1}=-\\frac{1}{2}"},
        {"X[1]", "X[ 1 ]= ", "2 - 3*X[3] + X[4]", "{x}_{1}=2-3{x}_{3}+{x}_{4}"},
        {"Базисные неизвестные", "Базисные неизвестные: ", "X[3], X[4]",
         "\\text{Базисные}\\allowbreak\\ \\text{неизвестные}\\text{: }{x}_{3},\\text{ }{x}_{4}"},
        {"Ответ", "Ответ = ", "0,5", "\\text{Ответ}=0{,}5"},
        {"X[2]", "X[ 2 ]= ", "1 + X[2 и далее",
         "{x}_{2}=1+\\text{X[2}\\allowbreak\\ \\text{и}\\allowbreak\\ \\text{далее}"},
    };
    for (const auto& c : cases) {
        std::string latex;
        AppendLayoutLatex(latex, Typeset(AnswerExpr(Answer{c.Name, c.Lead, c.Value})));
        EXPECT_EQ(latex, c.Latex) << c.Value;
    }
}

TEST(Rendering, HtmlTextEscapesMarkupAndQuotes) {
    const struct {
        std::string Text;
        std::string Html;
    } cases[] = {
        {"<b>1</b>,2", "&lt;b&gt;1&lt;/b&gt;,2"},
        {"a & b", "a &amp; b"},
        {"&lt;", "&amp;lt;"},
        {"<img src=\"x\" alt='y'>", "&lt;img src=&quot;x&quot; alt=&#39;y&#39;&gt;"},
        {"стр.1 «x» − 2", "стр.1 «x» − 2"},
    };
    for (const auto& c : cases) {
        std::string out;
        AppendHtmlText(out, c.Text);
        EXPECT_EQ(out, c.Html) << c.Text;
    }
}

// Every text of a solution and the error reach the document escaped.
TEST(Rendering, HtmlNeverTakesTypedTextAsMarkup) {
    Block block = SmallBlock(0, "<i>1</i>", "2");
    block.Heading = "<table>";
    Solution solution;
    solution.Items = {Line{LineKind::Message, "'<b>1<' is not a valid integer value."}, block,
                      Expansion{"<sub>", " = ", false, false, {Term{0, {Factor{"<u>", false}}}}, "&"},
                      Answer{"X[<s>]", "X[ <s> ]= ", "<script>"}};
    const std::string html = RenderHtml(solution, "<a href=\"x\">");
    for (const char* markup : {"<b>1", "<i>1", "<table>", "<sub><", "<u>", "<s>", "<script>", "<a "})
        EXPECT_EQ(html.find(markup), std::string::npos) << markup;
    for (const char* text : {"&lt;b&gt;1&lt;", "&lt;i&gt;1&lt;/i&gt;", "&lt;table&gt;", "&lt;u&gt;", "&lt;script&gt;",
                             "&lt;a href=&quot;x&quot;&gt;"})
        EXPECT_NE(html.find(text), std::string::npos) << text;
}

// The row of a block's table that holds `entry`.
std::string RowHolding(const std::string& html, std::string_view entry) {
    const std::size_t at = html.find(entry);
    if (at == std::string::npos) return {};
    const std::size_t begin = html.rfind("<tr>", at);
    return html.substr(begin, html.find("</tr>\n", at) - begin);
}

TEST(Rendering, HtmlSetsFractionsBarNotesAndChains) {
    Block first = SmallBlock(1, "7", "-1/2");
    first.Notes = {RowNote{NoteKind::AddRow, 2, std::make_shared<const Number>(Number::Integer(-3))}};
    Solution solution;
    solution.Items = {first, SmallBlock(1, "8", "9"), SmallBlock(2, "3", "4"), Line{LineKind::Heading, "x"},
                      SmallBlock(2, "5", "6")};
    const std::string html = RenderHtml(solution);

    // −1/2 stacked: the sign before a two-row table, the numerator over a rule.
    EXPECT_NE(html.find("−</td><td valign=\"middle\"><table"), std::string::npos) << html;
    EXPECT_NE(html.find("border-bottom:1px solid #000000; padding-left:2px; padding-right:2px; white-space:nowrap\">"
                        "1</td></tr><tr><td align=\"center\" style=\"padding-left:2px; padding-right:2px; "
                        "white-space:nowrap\">2</td>"),
              std::string::npos)
        << html;
    EXPECT_EQ(html.find("-1"), std::string::npos);

    // The bar stands before the second column, the right part, and the note
    // in the same row after the entries.
    const std::string row = RowHolding(html, ">7<");
    EXPECT_NE(row.find("border-left:1px solid #000000\"><table"), std::string::npos) << row;
    const std::size_t note = row.find("+&nbsp;стр.2&nbsp;·&nbsp;(−3)");
    ASSERT_NE(note, std::string::npos) << row;
    EXPECT_GT(note, row.find("<table"));

    // «~» only between consecutive blocks of one chain, in the first cell.
    std::size_t joins = 0;
    for (std::size_t at = html.find('~'); at != std::string::npos; at = html.find('~', at + 1))
        ++joins;
    EXPECT_EQ(joins, 1u);
    EXPECT_NE(RowHolding(html, ">8<").find("<tr><td rowspan=\"1\" valign=\"middle\" width=\"20\">~</td>"),
              std::string::npos);
}

TEST(Rendering, HtmlFramesAnswersAndMarksWrongEntries) {
    Block determinant = SmallBlock(0, "1", "2");
    determinant.Bar = 0;
    determinant.Determinant = true;
    Block checked = SmallBlock(0, "5", "6");
    checked.Marked = {0, 1};
    Solution solution;
    solution.Items = {determinant, checked, Answer{"X[1]", "X[ 1 ]= ", "-1/3"}};
    const std::string html = RenderHtml(solution);

    // Single bars: a rule down each side, none along the top or the bottom.
    const std::string bars = RowHolding(html, ">1<");
    EXPECT_NE(bars.find("border-left:1px solid #000000\"></td>"), std::string::npos) << bars;
    EXPECT_EQ(bars.find("border-top"), std::string::npos) << bars;
    // Square brackets for a matrix.
    EXPECT_NE(RowHolding(html, ">5<").find("border-top"), std::string::npos);

    // The wrong entry in colour, and said in words below its block.
    const std::string marked = RowHolding(html, ">6<");
    EXPECT_NE(marked.find("color:#c00000\">6</td>"), std::string::npos) << marked;
    EXPECT_NE(marked.find("padding-right:10px\">5</td>"), std::string::npos) << marked;
    EXPECT_NE(html.find("Неверно: стр.&nbsp;1, столбец&nbsp;2."), std::string::npos);

    // The answer framed in bold: X with its index below, the value stacked.
    const std::size_t answer = html.find("<i>x</i><sub>1</sub>&nbsp;=&nbsp;−</td><td valign=\"middle\"><table");
    ASSERT_NE(answer, std::string::npos) << html;
    const std::size_t frame = html.rfind("<td style=\"border:1px solid #000000; font-weight:bold\">", answer);
    ASSERT_NE(frame, std::string::npos);
    EXPECT_GT(frame, html.find("Неверно"));
}

} // namespace
} // namespace tavrix::worked

namespace tavrix::worked {
namespace {

// A pyramid run's working reaches the typeset faces as formulas: the edges as
// vectors with arrows, the length under a radical, the answers framed, and
// the text of every formula the result field's line.
TEST(Rendering, GeometryWorkingIsTypesetAsFormulas) {
    ResultField field;
    field.EntryText = "A(7; 2; 4)\nB(7; -1; -2)\nC(3; 3; 1)\nD(-4; 2; 1)";
    field.FractionMode = true;
    field.KeepWorking = true;
    ASSERT_FALSE(RunGuardedCommand(field, RunGeometryCommand).has_value());
    const std::string json = RenderJson(field.Working, {"geometry", true, false, "", std::nullopt});
    EXPECT_NE(json.find(R"({"type":"id","text":"AB","arrow":true})"), std::string::npos);
    EXPECT_NE(json.find(R"({"type":"sqrt","body":{"type":"num","text":"45"}})"), std::string::npos);
    // The vector tasks' answers are framed formulas: the three edges, the
    // length, the angle, the area, the volume and the height.
    int formulas = 0;
    int answers = 0;
    for (const Item& item : field.Working.Items)
        if (const auto* formula = std::get_if<Formula>(&item)) {
            ++formulas;
            answers += formula->Result ? 1 : 0;
        }
    EXPECT_GE(answers, 8);
    EXPECT_GE(formulas, 20);
    const std::string latex = RenderLatex(field.Working);
    EXPECT_NE(latex.find("\\boxed{\\left|\\overrightarrow{AB}\\right|=3\\sqrt{5}\\approx 6.7082}"), std::string::npos);
}

// Every working line of the vector tasks is a formula in either mode: a line
// whose formula would not give the line's text byte for byte falls back to
// text, and this finds it.
TEST(Rendering, GeometryWorkingLinesAreFormulasInBothModes) {
    const std::string entry = "A(7; 2; 4)\nB(7; -1; -2)\nC(3; 3; 1)\nD(-4; 2; 1)\nc = 2AB - AC + i\n|AB|\n"
                              "угол(AB,AD)\nS(ABC)\nS(AB,AC)\nV(ABCD)\nV(AB,AC,AD)\nh(D,ABC)\nпр_AC(AB)\nc";
    for (const bool fractions : {true, false}) {
        ResultField field;
        field.EntryText = entry;
        field.FractionMode = fractions;
        field.KeepWorking = true;
        ASSERT_FALSE(RunGuardedCommand(field, RunGeometryCommand).has_value());
        for (const Item& item : field.Working.Items) {
            const auto* line = std::get_if<Line>(&item);
            if (line != nullptr && line->Kind == LineKind::Text) {
                EXPECT_TRUE(line->Text.empty()) << "left as text: " << line->Text;
            }
            EXPECT_EQ(std::get_if<Answer>(&item), nullptr);
        }
    }
}

} // namespace
} // namespace tavrix::worked
