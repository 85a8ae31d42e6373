// The working of lines and planes reaches the typeset faces as formulas that
// carry its values: the coplanarity determinant's rows x − 1, the radicand of
// √6, the stacked fractions, φ, the vector arrows; and no line of it is left
// as text in either mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandRun.h"
#include "geometry/GeometryCommand.h"
#include "port/ResultField.h"
#include "worked/Renderers.h"

namespace tavrix::worked {
namespace {

// Runs one entry, givens and commands together, through the guarded geometry command. KeepWorking
// has to be set before the run, since both tests read field.Working afterwards. The guard's
// optional must come back empty; the check is a non-fatal EXPECT, so after a failure the caller
// still goes on with whatever the field holds.
ResultField Solve(const std::string& entry, bool fractions = true) {
    ResultField field;
    field.EntryText = entry;
    field.FractionMode = fractions;
    field.KeepWorking = true;
    EXPECT_FALSE(RunGuardedCommand(field, RunGeometryCommand).has_value()) << entry;
    return field;
}

// One command and the fragments its typeset working must contain. Json is searched in the
// RenderJson output and Latex in the RenderLatex output; a fragment has to match byte for byte,
// while its position and its order among the others are left open.
struct Carried {
    const char* Name;
    const char* Entry;
    std::vector<const char*> Json;
    std::vector<const char*> Latex;
};

// Givens shared by both tests. The text ends in a line break, so a command can be appended
// directly and becomes a line of its own.
const char* const Pyramid = "A(1; 0; 3)\nB(-1; -4; 3)\nC(3; 2; 1)\nM0(-3; 2; 7)\nP: 2x - y + z - 5 = 0\n"
                            "L: (x - 1)/2 = (y + 1)/3 = z/4\n";

TEST(FlatTypeset, TheFacesCarryTheValues) {
    // The values follow from the givens: AB = (-2; -4; 0) and AC = (2; 2; -2), whose cross product
    // (8; -4; 4) divided by 4 gives the normal (2; -1; 1). For M0 the left side of P is -6 - 2 + 7
    // - 5 = -6, so the distance is 6/√6 = √6. A changed coordinate in Pyramid therefore calls for
    // new fragments here.
    const Carried cases[] = {
        {"coplanarity determinant, its rows x − 1 and the edges",
         "плоскость(ABC)",
         {R"x({"type":"table","open":"|","close":"|","rows":3,"columns":3,"bar":0,"cells":[[{"type":"row","items":[{"type":"id","text":"x"},{"type":"op","text":"−"},{"type":"num","text":"1"}]},{"type":"id","text":"y"},{"type":"row","items":[{"type":"id","text":"z"},{"type":"op","text":"−"},{"type":"num","text":"3"}]}],)x",
          R"x({"type":"text","text":"Сократим на "},{"type":"num","text":"4"})x"},
         {R"x(\left|\begin{array}{rrr}x-1 & y & z-3 \\ -2 & -4 & 0 \\ 2 & 2 & -2\end{array}\right|}=\left(x-1\right)\cdot)x",
          R"x(\boxed{\text{плоскость}\left(ABC\right)\text{: }2x-y+z-5=0})x"}},
        {"distance, the values put in and the radicand of √6",
         "расстояние(M0,P)",
         {R"x({"type":"sqrt","body":{"type":"num","text":"6"}},{"type":"op","text":"≈"},{"type":"num","text":"2.4495"})x"},
         {R"x(=\frac{\left|2\cdot \left(-3\right)-2+7-5\right|}{\sqrt{{2}^{2}+{\left(-1\right)}^{2}+{1}^{2}}}=\frac{6}{\sqrt{6}})x",
          R"x(\boxed{\text{расстояние}\left({M}_{0},P\right)=\sqrt{6}\approx 2.4495})x"}},
        {"angle of a line and a plane through sin φ",
         "угол(L,P)",
         {R"x({"type":"text","text":"sin"},{"type":"id","text":"φ"})x"},
         {R"x(\text{arcsin}\left()x"}},
        {"a line's canonical form stacked, its parametric form",
         "прямая(AB)",
         {R"x({"type":"frac","num":{"type":"row","items":[{"type":"id","text":"x"},{"type":"op","text":"−"},{"type":"num","text":"1"}]},"den":{"type":"row","items":[{"type":"op","text":"−","prefix":true},{"type":"num","text":"2"}]}})x"},
         {R"x(\frac{x-1}{-1-1})x",
          R"x(\boxed{\text{прямая}\left(AB\right)\text{: }\frac{x-1}{-1}=\frac{y}{-2}=\frac{z-3}{0}})x",
          R"x(x=1-t,\text{ }y=-2t,\text{ }z=3)x"}},
        {"the intersection: the parametric form put into the plane's equation",
         "пересечение(L,P)",
         {R"x({"type":"fence","open":"(","close":")","body":{"type":"row","items":[{"type":"num","text":"1"},{"type":"op","text":"+"},{"type":"row","items":[{"type":"num","text":"2"},{"type":"id","text":"t"}]}]}})x"},
         {R"x(2\cdot \left(1+2t\right)-\left(-1+3t\right)+4t-5=0)x"}},
        {"the cross product's determinant with i, j, k in its first row",
         "[AB,AC]",
         {R"x("cells":[[{"type":"id","text":"i","arrow":true},{"type":"id","text":"j","arrow":true},{"type":"id","text":"k","arrow":true}])x"},
         {R"x(\left|\begin{array}{rrr}\vec{i} & \vec{j} & \vec{k} \\ -2 & -4 & 0 \\ 2 & 2 & -2\end{array}\right|}=\vec{i}\cdot)x"}},
        {"the mixed product's determinant and its six terms",
         "(AB,AC,AM0)",
         {R"x({"type":"table","open":"|","close":"|","rows":3,"columns":3,)x"},
         {R"x(\left|\begin{array}{rrr}-2 & -4 & 0 \\ 2 & 2 & -2 \\ -4 & 2 & 4\end{array}\right|}=)x"}},
    };
    for (const Carried& c : cases) {
        // Both faces are rendered from the same Working, so a fragment missing from just one of
        // them points at that writer rather than at the solver.
        const ResultField field = Solve(std::string(Pyramid) + c.Entry);
        const std::string json = RenderJson(field.Working, {"geometry", true, false, "", std::nullopt});
        const std::string latex = RenderLatex(field.Working);
        for (const char* part : c.Json)
            EXPECT_NE(json.find(part), std::string::npos) << c.Name << ": " << part;
        for (const char* part : c.Latex)
            EXPECT_NE(latex.find(part), std::string::npos) << c.Name << ": " << part << "\n" << latex;
    }
}

// Every line of the command's working is a formula and every answer a framed
// one, in either mode; only the conclusions («Прямая параллельна плоскости»)
// and the headings are lines.
TEST(FlatTypeset, NoLineIsLeftAsText) {
    // Commands follow one another in a single entry, so one run walks through many kinds of
    // working; D and K are added because the height and the intersection of two lines need them.
    const std::string space =
        std::string(Pyramid) +
        "D(0; 1; 1)\nK: 2x - y + z - 5 = 0, x + y - z + 1 = 0\nплоскость(ABC)\nплоскость(M0,n(P))\n"
        "плоскость(M0,AB,AC)\nпрямая(AB)\nрасстояние(M0,P)\nрасстояние(M0,L)\nугол(L,P)\n"
        "угол(P,ABC)\nугол(L,AB)\nпересечение(L,P)\nпересечение(L,K)\nпроекция(M0,P)\n"
        "проекция(M0,L)\nсимметричная(M0,P)\nвысота(D,ABC)\nпараллельны(P,ABC)\n"
        "перпендикулярны(L,P)\nпр_n(P)(AB)";
    const std::string plane = "A(1; 2)\nB(5; -1)\nC(3; 4)\nL: y = 2x + 1\nрасстояние(C,L)\nпересечение(L,AB)\n"
                              "середина(AB)\nпроекция(C,L)";
    // The vector tasks whose working had lines of text of its own: by lengths, a basis, collinearity.
    const std::string lengths = "|p| = 2\n|q| = 3\nугол(p,q) = π/3\na = 3p - 2q\nb = p + 2q";
    const std::string basis =
        "p = (1; 0; 2)\nq = (0; 1; 1)\nr = (2; 1; 0)\nx = (4; 1; 3)\nx в базисе p,q,r\nколлинеарны(p,q)";
    // The third entry holds just three points and no command, yet it too has to give at least two
    // answers.
    for (const std::string& entry : {space, plane, std::string("A(1; 2)\nB(5; -1)\nC(3; 4)"), lengths, basis})
        for (const bool fractions : {true, false}) {
            const ResultField field = Solve(entry, fractions);
            int answers = 0;
            for (const Item& item : field.Working.Items) {
                if (const auto* line = std::get_if<Line>(&item)) {
                    EXPECT_TRUE(line->Kind != LineKind::Text || line->Text.empty()) << "left as text: " << line->Text;
                }
                // An answer has to arrive as a Formula whose Result is set, which the next line
                // counts; a separate Answer item fails the test.
                EXPECT_EQ(std::get_if<Answer>(&item), nullptr);
                if (const auto* formula = std::get_if<Formula>(&item)) answers += formula->Result ? 1 : 0;
            }
            // Without a lower bound an empty Working would pass, because the loop above would have
            // nothing to check.
            EXPECT_GE(answers, 2) << entry;
        }
}

} // namespace
} // namespace tavrix::worked
