// The JSON and LaTeX renderings: what reaches the document of a text typed by
// the user, and how blocks of one elimination are joined.
#include <gtest/gtest.h>

#include <string>

#include "worked/Renderers.h"

namespace tavrix::worked {
namespace {

TEST(Rendering, JsonStringsAreEscapedAndValidUtf8) {
    const struct {
        std::string Text;
        std::string Json;
    } cases[] = {
        {"plain", "\"plain\""},
        {"\"quoted\" \\ back", "\"\\\"quoted\\\" \\\\ back\""},
        {"line\r\nnext\ttab", "\"line\\r\\nnext\\ttab\""},
        {std::string("nul\0bell\x07", 9), "\"nul\\u0000bell\\u0007\""},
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
        {"中\xFF\t", "?? "},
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
    std::size_t joins = 0;
    for (std::size_t at = latex.find("\\sim"); at != std::string::npos; at = latex.find("\\sim", at + 1))
        ++joins;
    EXPECT_EQ(joins, 1u);
    EXPECT_NE(latex.find("1 & -\\frac{1}{2}"), std::string::npos);
    EXPECT_NE(latex.find("{r|r}"), std::string::npos);
}

TEST(Rendering, JsonKeepsNumeratorAndDenominatorApart) {
    Solution solution;
    solution.Items = {SmallBlock(1, "7", "-1/2")};
    const std::string json = RenderJson(solution, {"inverse", true, false, "", std::nullopt});
    EXPECT_NE(json.find("\"cells\":[[\"7\",[\"-1\",\"2\"]]]"), std::string::npos) << json;
    EXPECT_EQ(json.rfind("{\"version\":1,", 0), 0u);
}

} // namespace
} // namespace tavrix::worked
