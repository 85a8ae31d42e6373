// The values that the typeset faces receive: a characteristic matrix's entry
// is a sum with λ, a root's entry a formula with i√13, a note's factor and a
// block's entry numbers in parts, the expression's answer a number; the JSON
// and the LaTeX of a run carry them so, read from their structure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Parsing/ExpressionCommand.h"
#include "algebra/AlgebraCommands.h"
#include "eigen/EigenCommand.h"
#include "geometry/GeometryCommand.h"
#include "port/ResultField.h"
#include "shell/CommandRun.h"
#include "solvers/Commands.h"
#include "worked/Renderers.h"

namespace tavrix::worked {
namespace {

TEST(ValueLeaves, JsonAndLatexCarryTheValues) {
    const struct {
        void (*Command)();
        const char* Entry;
        bool Fractions;
        std::vector<std::string> Json;  // pieces of the JSON, each somewhere in it
        std::vector<std::string> Latex; // pieces of the document
        std::string NotInJson;
    } cases[] = {
        // A - λE: the entry 6-λ a sum of 6 and λ, typeset with «−».
        {RunEigenCommand,
         "6,2\r\n2,3",
         true,
         {R"j("cells":[[{"type":"row","items":[{"type":"num","text":"6"},{"type":"op","text":"−"},)j"
          R"j({"type":"id","text":"λ"}]},"2"],)j"},
         {"6-\\lambda  & 2 \\\\"},
         R"j("cells":[["6-λ")j"},
        // A complex root's A - λ1E: -1 - i√13 as a sum with a root, not words.
        {RunEigenCommand,
         "1,2\r\n-7,3",
         true,
         {R"j({"type":"op","text":"−","prefix":true},{"type":"num","text":"1"},{"type":"op","text":"−"},)j"
          R"j({"type":"row","items":[{"type":"id","text":"i"},{"type":"sqrt","body":{"type":"num","text":"13"}}]})j"},
         {"-1-i\\sqrt{13}"},
         R"j("-1 - i√13")j"},
        // A root's heading and its fundamental system: λ₁ with its index, the vector's coordinates as values.
        {RunEigenCommand,
         "1,2\r\n-7,3",
         true,
         {R"j({"type":"formula","text":"λ1 = 2 + i√13:","kind":"heading","layout":{"version":1,"root":{"type":"row",)j"
          R"j("items":[{"type":"row","items":[{"type":"scripts","base":{"type":"id","text":"λ"},)j"
          R"j("sub":{"type":"num","text":"1"},"sup":null})j"},
         {"\\textbf{\\(\\displaystyle {\\lambda }_{1}=2+i\\sqrt{13}\\):}",
          "\\textbf{Фундаментальная система решений: \\(\\displaystyle \\left(2;1+i\\sqrt{13}\\right)\\)}"},
         R"j("kind":"heading","text":"λ1 = 2 + i√13:")j"},
        // A minor's block of order 4 under its heading M₂₃: a symbol with indices, the text heading as it was.
        {RunDeterminantByExpansionCommand,
         "1,2,0,0,1\r\n0,1,2,0,0\r\n0,0,1,2,0\r\n3,0,0,1,2\r\n0,1,0,0,1",
         true,
         {R"j("heading":"M[2,3]:","headingLayout":{"version":1,"root":{"type":"row","items":[{"type":"scripts",)j"
          R"j("base":{"type":"id","text":"M"},"sub":{"type":"num","text":"23"},"sup":null},{"type":"text","text":":"}]}})j"},
         {"\\emph{\\(\\displaystyle {M}_{23}\\):}"},
         R"j("heading":"M[2,3]:","rows")j"},
        // The matrix equation's answer X = and eigen's A − λE = as formulas over their blocks.
        {RunMatrixAlgebraCommand,
         "А=\r\n2\r\nВ=\r\n4\r\nВ=АХ",
         true,
         {R"j("heading":"X =","headingLayout":{"version":1,"root":{"type":"row","items":[{"type":"id","text":"X"},)j"
          R"j({"type":"op","text":"="}]}})j"},
         {"\\textbf{\\(\\displaystyle X=\\)}"},
         R"j("heading":"X =","rows")j"},
        {RunEigenCommand,
         "6,2\r\n2,3",
         true,
         {R"j("heading":"A - λE =","headingLayout":{"version":1,"root":{"type":"row","items":[{"type":"row","items":[)j"
          R"j({"type":"id","text":"A"},{"type":"op","text":"−"},{"type":"row","items":[{"type":"id","text":"λ"},)j"
          R"j({"type":"id","text":"E"}]}]},{"type":"op","text":"="}]}})j"},
         {"\\emph{\\(\\displaystyle A-\\lambda E=\\)}"},
         R"j("heading":"A - λE =","rows")j"},
        // A dot product known by lengths: each coefficient times its pair's value, √2 a root, not a text factor.
        {RunGeometryCommand,
         "|p| = 1\r\n|q| = 2\r\nугол(p,q) = π/4\r\na = p + q\r\n(a,q)",
         true,
         {R"j("text":"(a,q) = 1*(√2) + 1*4 = 4 + √2 ≈ 5.4142","layout":{"version":1,"root":{"type":"row","items":[)j"
          R"j({"type":"fence","open":"(","close":")","body":{"type":"row","items":[{"type":"id","text":"a","arrow":true},)j"
          R"j({"type":"op","text":","},{"type":"id","text":"q","arrow":true}]}},{"type":"op","text":"="},)j"
          R"j({"type":"row","items":[{"type":"row","items":[{"type":"num","text":"1"},{"type":"op","text":"·"},)j"
          R"j({"type":"sqrt","body":{"type":"num","text":"2"}}]})j"},
         {"\\left(\\vec{a},\\vec{q}\\right)=1\\cdot \\sqrt{2}+1\\cdot 4=4+\\sqrt{2}\\approx 5.4142"},
         R"j("type":"expansion","name":"(a,q)")j"},
        // The Gauss note's factor -3/1: the number −3, its sign apart, bracketed in the note.
        {RunGaussCommand,
         "2,1,5\r\n6,3,10",
         true,
         {R"j("factor":{"type":"row","items":[{"type":"op","text":"−","prefix":true},{"type":"num","text":"3"}]})j",
          R"j({"type":"fence","open":"(","close":")","body":{"type":"row","items":[{"type":"op","text":"−",)j"
          R"j("prefix":true},{"type":"num","text":"3"}]}},{"type":"op","text":"→"})j"},
         {"\\cdot \\left(-3\\right)\\to \\text{стр.}2"},
         R"j("factor":["-3","1"])j"},
        // A number-mode entry 1E300: its mantissa and its power of ten apart.
        {RunGaussCommand,
         "1e300,1,5\r\n1,1e-300,3",
         false,
         {R"j("cells":[[[0,"1",null,300],)j"},
         {"1\\cdot {10}^{300}"},
         R"j("1E300")j"},
        // The expression's answer: 1·10⁻²⁰, framed.
        {RunExpressionCommand,
         "1e-20",
         true,
         {R"j("result":true,"layout":{"version":1,"root":{"type":"row","items":[{"type":"text","text":"Ответ: "},)j"
          R"j({"type":"row","items":[{"type":"num","text":"1"},{"type":"op","text":"·"},)j"},
         {"\\boxed{\\text{Ответ: }1\\cdot {10}^{-20}}"},
         R"j("type":"answer")j"},
    };
    for (const auto& c : cases) {
        ResultField field;
        field.EntryText = c.Entry;
        field.FractionMode = c.Fractions;
        field.KeepWorking = true;
        const auto error = RunGuardedCommand(field, c.Command);
        ASSERT_FALSE(error.has_value()) << c.Entry << ": " << error.value_or("");
        const std::string json = RenderJson(field.Working, {"", c.Fractions, false, "", std::nullopt});
        for (const std::string& piece : c.Json)
            EXPECT_NE(json.find(piece), std::string::npos) << c.Entry << ": " << piece << "\n" << json;
        EXPECT_EQ(json.find(c.NotInJson), std::string::npos) << c.Entry << ": " << c.NotInJson;
        const std::string latex = RenderLatex(field.Working);
        for (const std::string& piece : c.Latex)
            EXPECT_NE(latex.find(piece), std::string::npos) << c.Entry << ": " << piece << "\n" << latex;
    }
}

} // namespace
} // namespace tavrix::worked
