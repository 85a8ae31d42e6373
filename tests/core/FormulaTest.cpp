// Formulas of the record: the result field's lines the engines write today
// produced from values, the typeset pass's decisions read from the layout's
// structure, and each writer of the layout on one table of formulas.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "worked/Layout.h"
#include "worked/Renderers.h"
#include "worked/TextRenderer.h"

namespace tavrix::worked {
namespace {

// The text is what gets shown and the value goes along as a number of its own; the tests rely on
// the digits coming out as given, separator and trailing zeros included.
Expr Dec(std::string_view text, double value) {
    return Num(Number::Decimal(text, value));
}
// Builds the exact root, which comes out simplified: 45 is shown as 3√5, and -14 as i√14.
Expr SurdRoot(long long radicand) {
    return Num(Number::Exact(Surd::SquareRoot(ExactRational(radicand))));
}

// The layout as a short structure: [a b] a row, frac(a,b), sqrt(a), (a) or
// |a| a fenced group, a_{s}^{p} scripts, neg a prefix minus, 'w' words,
// table(r×c|bar: ...) a table, marked entries starred.
std::string Structure(const LayoutNode& n) {
    // The recursion brackets each row, so one string comparison checks the nesting as well as the
    // symbols.
    std::string s;
    switch (n.Kind) {
    case Box::Row:
        s += '[';
        for (std::size_t i = 0; i < n.Children.size(); ++i) {
            if (i > 0) s += ' ';
            s += Structure(n.Children[i]);
        }
        s += ']';
        break;
    case Box::Number:
        s += n.Text;
        break;
    case Box::Identifier:
        s += n.Arrow ? "vec(" + n.Text + ")" : n.Text;
        break;
    case Box::Operator:
        // A prefix minus is told apart from a binary one, which keeps its own sign; otherwise a
        // negation would read like a subtraction.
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
        // The children are base, lower and upper index in this order; an absent one is an empty
        // node, not a shorter list.
        s += Structure(n.Children[0]);
        if (!n.Children[1].Empty()) s += "_{" + Structure(n.Children[1]) + "}";
        if (!n.Children[2].Empty()) s += "^{" + Structure(n.Children[2]) + "}";
        break;
    case Box::Table:
        s += "table(" + std::to_string(n.Rows) + "x" + std::to_string(n.Columns) + "|" + std::to_string(n.Bar) + ":";
        // Rows and columns count from 1, but the entries lie in one list row by row: in a 2x3
        // table, row 2, column 1 is child 3.
        for (int r = 1; r <= n.Rows; ++r)
            for (int c = 1; c <= n.Columns; ++c)
                s += " " + Structure(n.Children[static_cast<std::size_t>((r - 1) * n.Columns + c - 1)]) +
                     (n.IsMarked(r, c) ? "*" : "");
        for (const LayoutNode& note : n.Notes)
            s += " note " + Structure(note);
        s += ")";
        break;
    }
    return s;
}

// Drops the space before the first relation alone: X[1]= 3 - 2*X[2].
TextStyle Tight() {
    TextStyle style;
    style.TightFirstRelation = true;
    return style;
}
// Gives 1*4-3*2 instead of 1*4 - 3*2 and leaves a negative factor bare, as in 1*-4*-1.
TextStyle Unspaced() {
    TextStyle style;
    style.SpacedSums = false;
    style.BracketNegativeFactors = false;
    return style;
}

// The determinant of order 2, written out.
Expr DetTwo() {
    // An empty left side lets the line begin with its relation. The value is 4 - 6 = -2.
    return Chain(Expr{})
        .Equals(Sum({{'+', Product({Int(1), Int(4)})}, {'-', Product({Int(3), Int(2)})}}))
        .Equals(Int(-2));
}
// The matrix method's unknown.
Expr MatrixMethod() {
    return Chain(Unknown(1))
        .Equals(Sum({{'+', Product({Int(-1), Int(2)})}, {'+', Product({Int(1), Int(3)})}}))
        .Equals(Int(1));
}
// An algebraic complement, its minor written out.
Expr ComplementOneTwo() {
    // The exponent 1+2 is odd, so the sign is minus; the minor is 1*0-2*1 = -2, and its negation
    // is 2.
    return Chain(Complement(1, 2))
        .Equals(Product({Power(Int(-1), Sum({{'+', Int(1)}, {'+', Int(2)}})), Minor(1, 2)}))
        .Equals(Negate(Sum({{'+', Product({Int(1), Int(0)})}, {'-', Product({Int(2), Int(1)})}})))
        .Equals(Int(2));
}
// The expansion along a column.
Expr Expansion() {
    // The coefficient 1 is given as a factor, and both the text and the layout keep it.
    return Chain(Det()).Equals(
        Sum({{'+', Product({Int(3), Complement(2, 2)})}, {'+', Product({Int(1), Complement(3, 2)})}}));
}
// A general solution.
Expr General() {
    return Chain(Unknown(1)).Equals(Sum({{'+', Int(3)}, {'-', Product({Int(2), Unknown(2)})}, {'+', Unknown(4)}}));
}
// A vector's length, exact and rounded.
Expr Length() {
    // The squares 0 + 9 + 36 make 45, which leads to the exact 3√5 and its decimal. Root(Int(45))
    // keeps the radicand as it is, unlike SurdRoot(45), so both steps appear in the chain.
    auto square = [](long long v) { return Power(Int(v), Int(2)); };
    return Chain(Abs(Named("AB")))
        .Equals(Root(Sum({{'+', square(0)}, {'+', square(-3)}, {'+', square(-6)}})))
        .Equals(Root(Int(45)))
        .Equals(SurdRoot(45))
        .Is(Relation::Approx, Dec("6.7082", 6.7082));
}
// Cramer's rule for one unknown.
Expr Cramer() {
    // Det with an index is written Delta[1] in the text and as Δ with a lower 1 in the layout;
    // without an index it is Det and Δ.
    return Chain(Unknown(1)).Equals(Quotient(Det({1}), Det())).Equals(Quotient(Int(24), Int(12))).Equals(Int(2));
}

// Every line below is one that an engine writes today, byte for byte.
TEST(Formula, TextReproducesTheResultFieldsLines) {
    // The sums inside a line are closed up, while a product standing as a whole part of the chain
    // stays spaced: (-1)^(1+2) * M[1,2] next to 1*0-2*1.
    TextStyle complement;
    complement.SpacedSums = false;
    complement.SpacedChainProducts = true;
    TextStyle squares;
    squares.Squares = true;
    // Two ways to write an index apart from the default X[1]: X[ 1 ] and Delta1.
    TextStyle spaced = Tight();
    spaced.Indices = TextStyle::Index::SpacedBrackets;
    TextStyle appended = Tight();
    appended.Indices = TextStyle::Index::Appended;
    // Each case names the style it needs, since the lines space and bracket differently. An empty
    // right side, as in Det=, ends the text at the relation.
    const struct {
        Expr Value;
        TextStyle Style;
        std::string Text;
    } cases[] = {
        {DetTwo(), Unspaced(), " = 1*4-3*2 = -2"},
        {MatrixMethod(), Tight(), "X[1]= (-1)*2 + 1*3 = 1"},
        {ComplementOneTwo(), complement, "A[1,2] = (-1)^(1+2) * M[1,2] = -(1*0-2*1) = 2"},
        {Expansion(), {}, "Det = 3*A[2,2] + 1*A[3,2]"},
        {General(), Tight(), "X[1]= 3 - 2*X[2] + X[4]"},
        {Length(), squares, "|AB| = √(0² + (-3)² + (-6)²) = √45 = 3√5 ≈ 6.7082"},
        {Chain(Unknown(1)).Equals(Int(5)), spaced, "X[ 1 ]= 5"},
        {Chain(Det()).Equals(Expr{}), Tight(), "Det="},
        {Chain(Det({1})).Equals(Expr{}), appended, "Delta1="},
        // The original determinant writes negative factors as they are.
        {Chain(Expr{}).Equals(Sum({{'+', Product({Int(1), Int(-4), Int(-1)})}, {'+', Product({Int(2), Int(6)})}})),
         Unspaced(), " = 1*-4*-1+2*6"},
        {Chain(Expr{})
             .Equals(Sum({{'+', Product({Dec("13.00", 13), Dec("4.00", 4)})},
                          {'-', Product({Dec("-3.00", -3), Dec("3.10", 3.1)})}}))
             .Equals(Dec("59.00", 59)),
         Unspaced(), " = 13.00*4.00--3.00*3.10 = 59.00"},
        // An engine's own brackets, and a factor over 1 as the Gauss command writes it.
        {Chain(Det()).Equals(Product({Fence(Int(1)), Int(2), Frac(-3, 1)})), Unspaced(), "Det = (1)*2*-3/1"},
        {Sum({{'+', Power(Named("A"), Int(2))},
              {'-', Product({Int(3), Named("A")})},
              {'+', Product({Int(2), Named("E")})}}),
         {},
         "A^2 - 3*A + 2*E"},
        {Product({Power(Named("A"), Int(-1)), Power(Named("B"), Named("T"))}), {}, "A^-1*B^T"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExprText(c.Value, c.Style), c.Text);
}

// The vector tasks' formulas: a vector by name, coordinates, the arguments of
// a product or a function, an angle in degrees; the text as the result field
// writes it, the layout's structure and each writer's form of the new nodes.
TEST(Formula, VectorsTuplesAndDegrees) {
    // These options affect ExprText alone: Typeset is called without a style, so the layout and
    // LaTeX below don't depend on them. CloseNumberFactors joins a number to the name after it, as
    // in 15i.
    TextStyle style;
    style.Squares = true;
    style.CloseNumberFactors = true;
    // Shortens the building of argument lists, which separate with a comma and may follow a word,
    // as in угол(a,b). A plain Tuple separates its coordinates with a semicolon.
    const auto args = [](std::vector<Expr> items, std::string_view name = {}) {
        return Tuple(std::move(items), ListKind::Arguments, name);
    };
    // A case follows one value through the text, the layout and LaTeX, so a failure shows the
    // stage at which it went astray. In LaTeX a one-letter vector gets \vec and a two-letter one
    // \overrightarrow.
    const struct {
        Expr Value;
        std::string Text;
        std::string Structure;
        std::string Latex;
    } cases[] = {
        {Chain(VectorName("AB"))
             .Equals(Tuple({Sum({{'+', Int(7)}, {'-', Int(7)}}), Sum({{'+', Int(-1)}, {'-', Fence(Int(-2))}})}))
             .Equals(Tuple({Int(0), Int(1)})),
         "AB = (7 - 7; -1 - (-2)) = (0; 1)", "[vec(AB) = ([[7 − 7] ; [[neg 1] − ([neg 2])]]) = ([0 ; 1])]",
         "\\overrightarrow{AB}=\\left(7-7;-1-\\left(-2\\right)\\right)=\\left(0;1\\right)"},
        // A coefficient close to its unit vector; the product of vectors in brackets.
        {Chain(Tuple({VectorName("AB"), VectorName("AC")}, ListKind::Brackets))
             .Equals(Sum({{'+', Product({Int(15), VectorName("i")})}, {'-', VectorName("k")}})),
         "[AB,AC] = 15i - k", "[[[vec(AB) , vec(AC)]] = [[15 vec(i)] − vec(k)]]",
         "\\left[\\overrightarrow{AB},\\overrightarrow{AC}\\right]=15\\vec{i}-\\vec{k}"},
        // A function's word upright, a point's letter italic.
        {Chain(args({VectorName("a"), VectorName("b")}, "угол"))
             .Equals(args({SurdRoot(2)}, "arccos"))
             .Is(Relation::Approx, Degrees(Dec("35.26", 35.26))),
         "угол(a,b) = arccos(√2) ≈ 35.26°", "[['угол' ([vec(a) , vec(b)])] = ['arccos' (sqrt(2))] ≈ [35.26 °]]",
         "\\text{угол}\\left(\\vec{a},\\vec{b}\\right)=\\text{arccos}\\left(\\sqrt{2}\\right)\\approx "
         "35.26^{\\circ}"},
        {Tuple({VectorName("a")}, "пр", VectorName("b")), "пр_b(a)", "['пр'_{vec(b)} (vec(a))]",
         "{\\text{пр}}_{\\vec{b}}\\left(\\vec{a}\\right)"},
        {Chain(args({Named("ABC")}, "S")).Equals(Quotient(Abs(args({VectorName("AB"), VectorName("AC")})), Int(2))),
         "S(ABC) = |(AB,AC)|/2", "[[S (ABC)] = frac(|([vec(AB) , vec(AC)])|,2)]",
         "S\\left(ABC\\right)=\\frac{\\left|\\left(\\overrightarrow{AB},\\overrightarrow{AC}\\right)\\right|}{2}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExprText(c.Value, style), c.Text);
        const LayoutNode layout = Typeset(c.Value);
        EXPECT_EQ(Structure(layout), c.Structure) << c.Text;
        std::string latex;
        AppendLayoutLatex(latex, layout);
        EXPECT_EQ(latex, c.Latex) << c.Text;
    }
    // The JSON marks a vector's name; the rich text sets it in bold.
    std::string json;
    AppendLayoutJson(json, Typeset(VectorName("AB")));
    EXPECT_EQ(json, "{\"type\":\"id\",\"text\":\"AB\",\"arrow\":true}");
    std::string html;
    AppendLayoutHtml(html, Typeset(VectorName("AB")));
    EXPECT_NE(html.find("<b>AB</b>"), std::string::npos) << html;
}

// Each notation decision of the typeset faces, read from the layout's structure.
TEST(Formula, TypesetDecidesEachNotationOnce) {
    // Choices worth knowing before changing one: indices of one digit close up, as in A_{12},
    // while 1 and 12 get a comma, because 112 could be read two ways; a number joins a following
    // unknown or name without a dot, but keeps the dot before a complement; √(2/3) becomes √6/3,
    // with no root below the line.
    const struct {
        Expr Value;
        std::string Layout;
    } cases[] = {
        {DetTwo(), "[= [[1 · 4] − [3 · 2]] = [neg 2]]"},
        // A negative factor leading its sum stands unbracketed; later it is bracketed.
        {MatrixMethod(), "[x_{1} = [[[neg 1] · 2] + [1 · 3]] = 1]"},
        {Sum({{'+', Product({Int(2), Int(-1)})}, {'-', Int(-3)}, {'-', Product({Int(-1), Int(2)})}}),
         "[[2 · ([neg 1])] − ([neg 3]) − [([neg 1]) · 2]]"},
        {ComplementOneTwo(), "[A_{12} = [([neg 1])^{[1 + 2]} · M_{12}] = [neg ([[1 · 0] − [2 · 1]])] = 2]"},
        {Expansion(), "[Δ = [[3 · A_{22}] + [1 · A_{32}]]]"},
        {General(), "[x_{1} = [3 − [2 x_{2}] + x_{4}]]"},
        {Length(), "[|AB| = sqrt([0^{2} + ([neg 3])^{2} + ([neg 6])^{2}]) = sqrt(45) = [3 sqrt(5)] ≈ 6.7082]"},
        {Cramer(), "[x_{1} = frac(Δ_{1},Δ) = frac(24,12) = 2]"},
        // A whole number over 1 is written whole; a fraction's sign stands before it.
        {Product({Frac(-3, 1), Frac(-1, 2)}), "[[neg 3] · ([neg frac(1,2)])]"},
        // The engine's brackets are the text's: the layout decides its own.
        {Product({Fence(Int(1)), Int(2)}), "[1 · 2]"},
        {Sum({{'+', Power(Named("A"), Int(2))},
              {'-', Product({Int(3), Named("A")})},
              {'+', Product({Int(2), Named("E")})}}),
         "[A^{2} − [3 A] + [2 E]]"},
        {Product({Power(Named("A"), Int(-1)), Power(Named("B"), Named("T"))}), "[A^{[neg 1]} · B^{T}]"},
        {Power(Frac(2, 3), Int(2)), "(frac(2,3))^{2}"},
        {Named("M", {1, 12}), "M_{[1 , 12]}"},
        {RowName(2), "['стр.' 2]"},
        {Dec("-1,5E-3", -0.0015), "[neg 1,5 · 10^{[neg 3]}]"},
        // Exact square roots: the root never in a denominator, a sum bracketed as a factor.
        {SurdRoot(-14), "[i sqrt(14)]"},
        {Num(Number::Exact(Surd::SquareRoot(ExactRational(2, 3)))), "frac(sqrt(6),3)"},
        {Product({Int(2), Num(Number::Exact(Surd::Make(ExactRational(1), ExactRational(-1), 3)))}),
         "[2 · ([1 − sqrt(3)])]"},
        {Num(Number::Exact(Surd::Make(ExactRational(0), ExactRational(-1), -1))), "[neg i]"},
        {Chain(Det()).Is(Relation::NotEqual, Int(0)), "[Δ ≠ 0]"},
        // Equal determinants, the second after an exchange of rows.
        {Chain(Matrix(1, 2, {Int(1), Int(2)}, true)).Equals(Negate(Matrix(1, 2, {Int(2), Int(1)}, true))),
         "[table(1x2|0: 1 2) = [neg table(1x2|0: 2 1)]]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Structure(Typeset(c.Value)), c.Layout) << ExprText(c.Value);
}

// The eigenvalue command's notation: powers of λ with close coefficients, ±,
// i before a root, a vector of coordinates and a series of formulas and words.
TEST(Formula, EigenNotationInTextLayoutAndWriters) {
    // Indices of names are appended, giving λ1 and c2; powers use raised digits, as in λ³; and a
    // coefficient stands right before its factor, with a fraction bracketed: (5/2)λ². The product
    // sign remains in c*(28; -1; 6).
    TextStyle style;
    style.AppendedNames = true;
    style.Superscripts = true;
    style.CloseCoefficients = true;
    const Expr lambda = Named("λ");
    // Equals -(λ - 1)(λ - 2)(λ - 3). The leading minus is the first term's own sign, which the
    // layout turns into a prefix minus rather than an operator between terms.
    const Expr cubic = Sum({{'-', Power(lambda, Int(3))},
                            {'+', Product({Int(6), Power(lambda, Int(2))})},
                            {'-', Product({Int(11), lambda})},
                            {'+', Int(6)}});
    const struct {
        Expr Value;
        std::string Text;
        std::string Layout;
        std::string Latex;
    } cases[] = {
        {Chain(cubic).Equals(Int(0)), "-λ³ + 6λ² - 11λ + 6 = 0", "[[neg λ^{3} + [6 λ^{2}] − [11 λ] + 6] = 0]",
         "-{\\lambda }^{3}+6{\\lambda }^{2}-11\\lambda +6=0"},
        {Sum({{'+', Power(lambda, Int(4))}, {'+', Product({Frac(5, 2), Power(lambda, Int(2))})}}), "λ⁴ + (5/2)λ²",
         "[λ^{4} + [frac(5,2) λ^{2}]]", "{\\lambda }^{4}+\\frac{5}{2}{\\lambda }^{2}"},
        {Chain(lambda).Equals(Quotient(Sum({{'+', Int(5)}, {PlusMinus, Int(1)}}), Int(2))), "λ = (5 ± 1)/2",
         "[λ = frac([5 ± 1],2)]", "\\lambda =\\frac{5\\pm 1}{2}"},
        {Chain(lambda).Equals(Sum({{'+', Int(4)}, {PlusMinus, Product({Named("i"), Root(Int(52))})}})), "λ = 4 ± i√52",
         "[λ = [4 ± [i sqrt(52)]]]", "\\lambda =4\\pm i\\sqrt{52}"},
        {Series({Chain(Named("λ", {1})).Equals(Int(6)), Text(": "),
                 Series({Chain(Named("x")).Equals(Product({Named("c"), Vector({Int(28), Int(-1), Int(6)})})),
                         Chain(Named("c")).Is(Relation::NotEqual, Int(0))},
                        ", ")}),
         "λ1 = 6: x = c*(28; -1; 6), c ≠ 0", "[[λ_{1} = 6] ': ' [[x = [c · ([28 ; [neg 1] ; 6])]] , ' ' [c ≠ 0]]]",
         "{\\lambda }_{1}=6\\text{: }x=c\\cdot \\left(28;-1;6\\right),\\text{ }c\\neq 0"},
        {Chain(lambda).Is(Relation::Approx, Sum({{'-', Dec("0.6300", -0.63)},
                                                 {PlusMinus, Product({Dec("1.0911", 1.0911), Named("i")})}})),
         "λ ≈ -0.6300 ± 1.0911i", "[λ ≈ [neg 0.6300 ± [1.0911 i]]]", "\\lambda \\approx -0.6300\\pm 1.0911i"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExprText(c.Value, style), c.Text);
        EXPECT_EQ(Structure(Typeset(c.Value)), c.Layout) << c.Text;
        std::string latex;
        AppendLayoutLatex(latex, Typeset(c.Value));
        EXPECT_EQ(latex, c.Latex) << c.Text;
    }
    // An entry's sum stays unspaced within a spaced line; a minor keeps its
    // brackets while a named symbol's index is appended.
    Expr entry = Sum({{'+', Int(6)}, {'-', lambda}});
    // The flag belongs to this one sum and wins over the line's style: the text has (6-λ) between
    // spaced signs. The layout ignores it and keeps 6 − λ as a normal row.
    entry.Unspaced = true;
    // Factors that are sums or negative are bracketed in both forms. The Fence around λ² shows in
    // the text alone, since the layout decides its own brackets and a power needs none there.
    const Expr expansion = Chain(Text("det(A - λE)"))
                               .Equals(Sum({{'-', Product({entry, Minor(1, 1)})},
                                            {'+', Product({Int(-2), Named("c", {2})})},
                                            {'-', Product({Negate(lambda), Fence(Power(lambda, Int(2)))})}}));
    EXPECT_EQ(ExprText(expansion, style), "det(A - λE) = -(6-λ)*M[1,1] + (-2)c2 - (-λ)*(λ²)");
    EXPECT_EQ(Structure(Typeset(expansion)),
              "['det(A - λE)' = [neg [([6 − λ]) · M_{11}] + [([neg 2]) c_{2}] − [([neg λ]) · λ^{2}]]]");
    // The result field's other lines keep their * and ^.
    EXPECT_EQ(ExprText(Product({Int(6), Power(lambda, Int(2))})), "6*λ^2");
    // A ± never leads a sum.
    EXPECT_EQ(ExprText(Sum({{PlusMinus, Int(1)}, {PlusMinus, Int(2)}})), "1 ± 2");

    // A vector is a fenced row whose semicolons are operator items of their own; the exact root
    // inside it keeps its structure.
    std::string json;
    AppendLayoutJson(json, Typeset(Vector({Int(1), Num(Number::Exact(Surd::SquareRoot(ExactRational(3))))})));
    EXPECT_EQ(json,
              R"j({"type":"fence","open":"(","close":")","body":{"type":"row","items":[{"type":"num","text":"1"},)j"
              R"({"type":"op","text":";"},{"type":"sqrt","body":{"type":"num","text":"3"}}]}})");
}

// A determinant with a bar and a wrong entry, as a table of entries.
Expr MarkedDeterminant() {
    // Entries go row by row. The bar number 3 puts the rule before the third column, which LaTeX
    // shows as {rr|r}.
    Expr m = Matrix(2, 3, {Int(1), Frac(1, 2), Int(3), Int(-4), Int(5), Frac(-6, 7)}, true, 3);
    // One flag per entry in the same order: index 1 is row 1, column 2, the entry 1/2, which JSON
    // reports as [1,2].
    m.Marked = {0, 1, 0, 0, 0, 0};
    return m;
}

TEST(Formula, TypesetMatrixIsATableWithItsBarAndMarks) {
    EXPECT_EQ(Structure(Typeset(MarkedDeterminant())), "table(2x3|3: 1 frac(1,2)* 3 [neg 4] 5 [neg frac(6,7)])");
    const LayoutNode layout = Typeset(MarkedDeterminant());
    EXPECT_EQ(layout.Open, "|");
    EXPECT_EQ(layout.Close, "|");
    EXPECT_EQ(Typeset(Matrix(1, 1, {Int(1)})).Open, "(");

    // A row's note beside its row, and a factor taken out in front of the bars.
    Expr noted = Matrix(2, 2, {Int(1), Int(2), Int(3), Frac(1, 2)}, true);
    // One note per row. An empty expression leaves row 1 without a note, which JSON writes as
    // null, so the second note stays beside row 2. The empty first term makes the sum print its
    // plus in front: +стр.1·(-3).
    noted.Notes = {Expr{}, Sum({{'+', Expr{}}, {'+', Product({RowName(1), Frac(-3, 1)})}})};
    const Expr chain = Chain(noted).Equals(Product({Int(2), Matrix(1, 1, {Int(5)}, true)}));
    EXPECT_EQ(Structure(Typeset(chain)), "[table(2x2|0: 1 2 3 frac(1,2) note [] note [+ [['стр.' 1] · ([neg 3])]]) = "
                                         "[2 table(1x1|0: 5)]]");
    std::string latex;
    AppendLayoutLatex(latex, Typeset(chain));
    // The notes are a second array next to the matrix. The invisible \vphantom gives a note's line
    // the height of a stacked fraction, to stay level with row 2, which holds 1/2.
    EXPECT_NE(latex.find("\\quad\\begin{array}{l} \\\\ \\vphantom{\\dfrac{1}{1}}+\\text{стр.}1\\cdot \\left(-3\\right)"
                         "\\end{array}}=2{"),
              std::string::npos)
        << latex;
    std::string json;
    AppendLayoutJson(json, Typeset(noted));
    EXPECT_NE(json.find(R"("notes":[null,{"type":"row","items":[{"type":"op","text":"+"},)"), std::string::npos)
        << json;
}

TEST(Formula, LatexWriterGolden) {
    // Some spellings answer to TeX's own rules: the decimal comma is braced, as a bare one in math
    // is punctuation and gets a space after it; a command name such as \lambda is followed by a
    // space, or the next letter would join the name. Inside a table \dfrac keeps fractions at full
    // size.
    const struct {
        Expr Value;
        std::string Latex;
    } cases[] = {
        {Expansion(), "\\Delta =3\\cdot {A}_{22}+1\\cdot {A}_{32}"},
        {ComplementOneTwo(), "{A}_{12}={\\left(-1\\right)}^{1+2}\\cdot {M}_{12}=-\\left(1\\cdot 0-2\\cdot 1\\right)=2"},
        {Cramer(), "{x}_{1}=\\frac{{\\Delta }_{1}}{\\Delta }=\\frac{24}{12}=2"},
        {General(), "{x}_{1}=3-2{x}_{2}+{x}_{4}"},
        {Length(),
         "\\left|AB\\right|=\\sqrt{{0}^{2}+{\\left(-3\\right)}^{2}+{\\left(-6\\right)}^{2}}=\\sqrt{45}=3\\sqrt{5}"
         "\\approx 6.7082"},
        {Dec("-0,25", -0.25), "-0{,}25"},
        {RowName(2), "\\text{стр.}2"},
        {Product({Named("φ"), Named("λ"), Named("E")}), "\\varphi \\cdot \\lambda E"},
        {MarkedDeterminant(), "{\\renewcommand{\\arraystretch}{1.4}\\left|\\begin{array}{rr|r}1 & "
                              "\\boxed{\\dfrac{1}{2}} & 3 \\\\ -4 & 5 & -\\dfrac{6}{7}\\end{array}\\right|}"},
    };
    for (const auto& c : cases) {
        std::string latex;
        AppendLayoutLatex(latex, Typeset(c.Value));
        EXPECT_EQ(latex, c.Latex);
    }
}

TEST(Formula, JsonWriterGolden) {
    // The whole string is compared, so key order and the lack of spaces are part of what is
    // tested. A script that is absent is written as null instead of being left out, while prefix
    // appears just where a minus is a sign and not a subtraction.
    const struct {
        Expr Value;
        std::string Json;
    } cases[] = {
        {Cramer(),
         R"({"type":"row","items":[{"type":"scripts","base":{"type":"id","text":"x"},"sub":{"type":"num","text":"1"},)"
         R"("sup":null},{"type":"op","text":"="},{"type":"frac","num":{"type":"scripts","base":{"type":"id","text":"Δ"},)"
         R"("sub":{"type":"num","text":"1"},"sup":null},"den":{"type":"id","text":"Δ"}},{"type":"op","text":"="},)"
         R"({"type":"frac","num":{"type":"num","text":"24"},"den":{"type":"num","text":"12"}},{"type":"op","text":"="},)"
         R"({"type":"num","text":"2"}]})"},
        {Chain(Expr{}).Equals(Negate(Root(Int(5)))),
         R"({"type":"row","items":[{"type":"op","text":"="},{"type":"row","items":[{"type":"op","text":"−",)"
         R"("prefix":true},{"type":"sqrt","body":{"type":"num","text":"5"}}]}]})"},
        {Abs(Named("a")), R"({"type":"fence","open":"|","close":"|","body":{"type":"id","text":"a"}})"},
        {Chain(Complement(1, 2)).Equals(Product({Power(Int(-1), Sum({{'+', Int(1)}, {'+', Int(2)}})), Minor(1, 2)})),
         R"({"type":"row","items":[{"type":"scripts","base":{"type":"id","text":"A"},"sub":{"type":"num","text":"12"},)"
         R"("sup":null},{"type":"op","text":"="},{"type":"row","items":[{"type":"scripts","base":{"type":"fence",)"
         R"j("open":"(","close":")","body":{"type":"row","items":[{"type":"op","text":"−","prefix":true},)j"
         R"({"type":"num","text":"1"}]}},"sub":null,"sup":{"type":"row","items":[{"type":"num","text":"1"},)"
         R"({"type":"op","text":"+"},{"type":"num","text":"2"}]}},{"type":"op","text":"·"},{"type":"scripts",)"
         R"("base":{"type":"id","text":"M"},"sub":{"type":"num","text":"12"},"sup":null}]}]})"},
        {RowName(2), R"({"type":"row","items":[{"type":"text","text":"стр."},{"type":"num","text":"2"}]})"},
        {MarkedDeterminant(),
         R"({"type":"table","open":"|","close":"|","rows":2,"columns":3,"bar":3,"cells":[[{"type":"num","text":"1"},)"
         R"({"type":"frac","num":{"type":"num","text":"1"},"den":{"type":"num","text":"2"}},{"type":"num","text":"3"}],)"
         R"([{"type":"row","items":[{"type":"op","text":"−","prefix":true},{"type":"num","text":"4"}]},)"
         R"({"type":"num","text":"5"},{"type":"row","items":[{"type":"op","text":"−","prefix":true},)"
         R"({"type":"frac","num":{"type":"num","text":"6"},"den":{"type":"num","text":"7"}}]}]],"marked":[[1,2]]})"},
    };
    for (const auto& c : cases) {
        std::string json;
        AppendLayoutJson(json, Typeset(c.Value));
        EXPECT_EQ(json, c.Json);
    }
}

// The rich text's inline markup, and where a stacked fraction or a matrix is:
// a one-row table of the formula's pieces, each piece in reading order.
TEST(Formula, HtmlWriterSetsFractionsAndMatricesAsTables) {
    // These formulas have no stacked part and stay inline. Spaces around operators are
    // non-breaking, and a radical is the root sign followed by a span with a line over its
    // radicand.
    const struct {
        Expr Value;
        std::string Html;
    } lines[] = {
        {General(),
         "<i>x</i><sub>1</sub>&nbsp;=&nbsp;3&nbsp;−&nbsp;2<i>x</i><sub>2</sub>&nbsp;+&nbsp;<i>x</i><sub>4</sub>"},
        {Expansion(),
         "Δ&nbsp;=&nbsp;3&nbsp;·&nbsp;<i>A</i><sub>22</sub>&nbsp;+&nbsp;1&nbsp;·&nbsp;<i>A</i><sub>32</sub>"},
        {ComplementOneTwo(),
         "<i>A</i><sub>12</sub>&nbsp;=&nbsp;(−1)<sup>1&nbsp;+&nbsp;2</sup>&nbsp;·&nbsp;<i>M</i><sub>12</sub>"
         "&nbsp;=&nbsp;−(1&nbsp;·&nbsp;0&nbsp;−&nbsp;2&nbsp;·&nbsp;1)&nbsp;=&nbsp;2"},
        {Length(),
         "|<i>AB</i>|&nbsp;=&nbsp;√<span style=\"text-decoration:overline\">0<sup>2</sup>&nbsp;+&nbsp;(−3)<sup>2</sup>"
         "&nbsp;+&nbsp;(−6)<sup>2</sup></span>&nbsp;=&nbsp;√<span style=\"text-decoration:overline\">45</span>"
         "&nbsp;=&nbsp;3√<span style=\"text-decoration:overline\">5</span>&nbsp;≈&nbsp;6.7082"},
    };
    for (const auto& line : lines) {
        std::string html;
        AppendLayoutHtml(html, Typeset(line.Value));
        EXPECT_EQ(html, line.Html);
    }
    // The text between the tags, in order: the pieces of x₁ = Δ₁/Δ = 24/12 = 2.
    for (const auto& [value, pieces, tables] :
         {std::tuple{Cramer(), std::string("x|1|&nbsp;=&nbsp;|Δ|1|Δ|&nbsp;=&nbsp;|24|12|&nbsp;=&nbsp;2"), 3},
          std::tuple{MarkedDeterminant(), std::string("1|1|2|3|−4|5|−|6|7"), 4}}) {
        std::string html;
        AppendLayoutHtml(html, Typeset(value));
        // Strips the tags to check the reading order: a run of neighbouring tags leaves one bar,
        // so the pieces can be compared without the details of the markup. Entities are copied as
        // written, which is why the expected string contains them.
        std::string text;
        int opened = 0;
        bool inTag = false;
        for (std::size_t i = 0; i < html.size(); ++i) {
            if (html[i] == '<') {
                inTag = true;
                if (html.compare(i, 6, "<table") == 0) ++opened;
                // No bar at the very start or after another bar, so neighbouring tags count as one
                // break.
                if (!text.empty() && text.back() != '|') text += '|';
            } else if (html[i] == '>') {
                inTag = false;
            } else if (!inTag) {
                text += html[i];
            }
        }
        // The closing tags at the end leave a bar behind, which the expected text doesn't have.
        while (!text.empty() && text.back() == '|')
            text.pop_back();
        EXPECT_EQ(text, pieces);
        // For two stacked fractions in one formula three tables are expected, one more than the
        // fractions; a matrix with two of them gives four.
        EXPECT_EQ(opened, tables) << html;
    }
}

// Formulas of every shape nested at random, and some built by hand with parts missing.
std::vector<Expr> RandomFormulas() {
    std::mt19937 random(27); // the raw output is the same on every platform
    // A plain remainder is used because the standard fixes the generator's output but not the
    // algorithm of its distributions, which may differ between libraries.
    auto pick = [&](unsigned n) { return static_cast<int>(random() % n); };
    // A std::function, since the lambda calls itself by name and captures that name by reference.
    // Each recursive call lowers the depth by one.
    std::function<Expr(int)> make = [&](int depth) -> Expr {
        const int leaves = 8;
        // At depth 0 the choice is 0 to 7, the cases without recursion, so the nesting ends; above
        // that it is 0 to 20, with 8 to 19 composite and 20 falling to the default.
        const int choice = depth <= 0 ? pick(leaves) : pick(leaves + 13);
        switch (choice) {
        case 0:
            return Int(pick(21) - 10);
        case 1:
            // The denominator runs from 1 to 9, so it is never zero, while the numerator can be.
            return Frac(pick(21) - 10, pick(9) + 1);
        case 2:
            return Dec(pick(2) == 0 ? "-1,5E-3" : "2.50", 0);
        case 3:
            return SurdRoot(pick(2) == 0 ? 12 : -3);
        case 4:
            return Unknown(pick(12) + 1);
        case 5:
            return Named(pick(2) == 0 ? "λ" : "AB", {pick(3)});
        case 6:
            return RowName(pick(3) + 1);
        case 7:
            // Braces, ampersand, dollar and percent have a meaning in LaTeX, and the ampersand in
            // HTML as well, so the writers have to escape them.
            return Text("при {x} & $%");
        case 8:
            return Sum({{pick(2) == 0 ? '-' : '+', make(depth - 1)}, {'-', make(depth - 1)}, {'+', make(depth - 1)}});
        case 9:
            return Product({make(depth - 1), make(depth - 1)});
        case 10:
            return Quotient(make(depth - 1), make(depth - 1));
        case 11:
            return Power(make(depth - 1), make(depth - 1));
        case 12:
            return Root(make(depth - 1));
        case 13:
            return Abs(make(depth - 1));
        case 14:
            return Negate(make(depth - 1));
        case 15:
            return Fence(make(depth - 1));
        case 16: {
            Expr m = Matrix(2, 2, {make(depth - 1), make(depth - 1), make(depth - 1), make(depth - 1)}, pick(2) == 0,
                            pick(3));
            if (pick(2) == 0) m.Notes = {make(depth - 1), Expr{}};
            return m;
        }
        case 17:
            return Chain(make(depth - 1)).Is(Relation::Approx, make(depth - 1)).Is(Relation::Implies, make(depth - 1));
        case 18:
            return Vector({make(depth - 1), make(depth - 1)});
        case 19:
            return Series({make(depth - 1), Text(": "), Sum({{'+', make(depth - 1)}, {PlusMinus, make(depth - 1)}})},
                          pick(2) == 0 ? ", " : "");
        default:
            return Chain(Expr{}).Is(Relation::Equivalent, make(depth - 1));
        }
    };
    std::vector<Expr> all;
    for (int i = 0; i < 60; ++i)
        all.push_back(make(3));
    // A quotient with no parts at all: neither numerator nor denominator can be assumed present.
    Expr lacking;
    lacking.Kind = Shape::Quotient;
    all.push_back(lacking);
    // The sizes contradict the contents: three rows declared for one entry, one mark, one note,
    // and a bar far beyond the two columns. Code that indexed by rows times columns would run past
    // the list.
    Expr ragged = Matrix(2, 2, {Int(1)});
    ragged.Rows = 3;
    ragged.Marked = {1};
    ragged.Notes = {Int(1)};
    ragged.Bar = 9;
    all.push_back(ragged);
    // Setting Kind and Parts by hand skips Is and Equals, so three parts stand without relations
    // between them.
    Expr unsigned_;
    unsigned_.Kind = Shape::Chain;
    unsigned_.Parts = {Int(1), Int(2), Int(3)};
    all.push_back(unsigned_);
    return all;
}

// Counts non-overlapping occurrences by resuming after each match. The searched text must not be
// empty: the position would then never advance and the loop would not end.
int Count(std::string_view text, std::string_view what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// Every writer closes what it opens, whatever the formula.
TEST(Formula, WritersCloseWhatTheyOpen) {
    // Balance needs no expected string, which lets random and malformed formulas be checked alike.
    // The three typeset writers get the same layout.
    for (const Expr& e : RandomFormulas()) {
        const LayoutNode layout = Typeset(e);
        std::string latex;
        AppendLayoutLatex(latex, layout);
        // Comparing totals alone would accept }{, so the depth is also checked along the way and
        // must not fall below zero; ASSERT stops at the first such place.
        int depth = 0;
        for (std::size_t i = 0; i < latex.size(); ++i) {
            if (latex[i] == '\\' && i + 1 < latex.size()) {
                ++i; // an escaped brace is no group
                continue;
            }
            depth += latex[i] == '{' ? 1 : latex[i] == '}' ? -1 : 0;
            ASSERT_GE(depth, 0) << latex;
        }
        EXPECT_EQ(depth, 0) << latex;
        // LaTeX demands a \right for each \left, and the brace depth doesn't show a lone one.
        EXPECT_EQ(Count(latex, "\\left"), Count(latex, "\\right")) << latex;
        std::string html;
        AppendLayoutHtml(html, layout);
        // Tags that may carry attributes are searched without their closing bracket. Equal counts
        // show that nothing is left open, though not that the order is right.
        for (const auto& [open, close] : {std::pair{"<table", "</table>"},
                                          {"<tr>", "</tr>"},
                                          {"<td", "</td>"},
                                          {"<sub>", "</sub>"},
                                          {"<sup>", "</sup>"},
                                          {"<span", "</span>"}})
            EXPECT_EQ(Count(html, open), Count(html, close)) << open << " in " << html;
        std::string json;
        AppendLayoutJson(json, layout);
        int nesting = 0;
        bool quoted = false;
        for (std::size_t i = 0; i < json.size(); ++i) {
            // Inside a string, brackets are content and don't count; a backslash hides the next
            // character, so an escaped quote doesn't end the string.
            if (quoted) {
                if (json[i] == '\\')
                    ++i;
                else if (json[i] == '"')
                    quoted = false;
                continue;
            }
            if (json[i] == '"') quoted = true;
            nesting += json[i] == '{' || json[i] == '[' ? 1 : json[i] == '}' || json[i] == ']' ? -1 : 0;
        }
        EXPECT_EQ(nesting, 0) << json;
        EXPECT_FALSE(quoted) << json;
        // The text is not compared; the call just has to get through each formula, the malformed
        // ones included.
        ExprText(e);
    }
}

// A formula line in the solution: its text in the result field, and the
// layout in every typeset renderer.
TEST(Formula, ItemReachesEveryRenderer) {
    Solution solution;
    // The empty second member gives the default text, with X[1] and spaces around the relations;
    // RenderJson carries that text next to the versioned layout.
    solution.Items.emplace_back(worked::Formula{Cramer(), {}});
    EXPECT_EQ(ItemText(solution.Items[0]), "X[1] = Delta[1]/Det = 24/12 = 2");
    const std::string json = RenderJson(solution, RunFacts{"cramer", true, false, "", std::nullopt});
    EXPECT_NE(
        json.find(
            R"({"type":"formula","text":"X[1] = Delta[1]/Det = 24/12 = 2","layout":{"version":1,"root":{"type":"row")"),
        std::string::npos)
        << json;
    const std::string latex = RenderLatex(solution);
    EXPECT_NE(latex.find("\\[ {x}_{1}=\\frac{{\\Delta }_{1}}{\\Delta }=\\frac{24}{12}=2 \\]"), std::string::npos)
        << latex;
    const std::string html = RenderHtml(solution);
    EXPECT_NE(html.find("<div><table"), std::string::npos) << html;
}

#ifdef TAVRIX_PDFLATEX_PROGRAM
// A document of every formula of the table above compiles, and its text holds their values.
TEST(Formula, LatexDocumentCompiles) {
    Solution solution;
    for (Expr e : {DetTwo(), MatrixMethod(), ComplementOneTwo(), Expansion(), General(), Length(), Cramer(),
                   MarkedDeterminant()})
        solution.Items.emplace_back(worked::Formula{std::move(e), {}});
    // Closes the part whose text is checked below and separates it from the random formulas, which
    // just have to compile.
    solution.Items.emplace_back(Line{LineKind::Text, "Формулы"});
    // Formulas of every shape compile too.
    for (Expr e : RandomFormulas())
        solution.Items.emplace_back(worked::Formula{std::move(e), {}});
    // A folder of its own: the suite also runs in a second locale, at the same time.
    std::string folder = std::string(TAVRIX_RENDERINGS_DIR) + "/formulas-XXXXXX";
    // mkdtemp replaces the six X in place, so it needs the string's own writable buffer, and the
    // folder's name is known only after this call.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::string dir = folder;
    const std::string tex = dir + "/formulas.tex";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // LaTeX reads it.
    std::ofstream(tex, std::ios::binary) << RenderLatex(solution);
    // The && chain returns non-zero as soon as one step fails, so one check covers both programs.
    // Nonstop mode keeps LaTeX from waiting for input, and halt-on-error turns the first error
    // into a failure.
    const std::string command = std::string("cd '") + dir + "' && " + TAVRIX_PDFLATEX_PROGRAM +
                                " -interaction=nonstopmode -halt-on-error formulas.tex >formulas.out 2>&1 && " +
                                TAVRIX_PDFTOTEXT_PROGRAM + " formulas.pdf formulas.txt";
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << dir << "/formulas.log";
    std::stringstream text;
    text << std::ifstream(dir + "/formulas.txt", std::ios::binary).rdbuf();
    // Each formula without a stacked fraction is one line of the PDF's text, in its order.
    std::size_t at = 0;
    // Text extraction flattens the typesetting: the raised 1+2 follows (−1) directly, and 3√5
    // loses its root sign. Stacked fractions are left out because they don't come out as one line.
    for (const char* shown :
         {"= 1 · 4 − 3 · 2 = −2", "x1 = −1 · 2 + 1 · 3 = 1", "A12 = (−1)1+2 · M12 = − (1 · 0 − 2 · 1) = 2",
          "∆ = 3 · A22 + 1 · A32", "x1 = 3 − 2x2 + x4", "= 3 5 ≈ 6.7082", "Формулы"}) {
        // The added line break requires the line to end there, and searching from the last match
        // checks the order.
        const std::size_t found = text.str().find(std::string(shown) + "\n", at);
        EXPECT_NE(found, std::string::npos) << shown << " after byte " << at << " of\n" << text.str();
        // The position stays put after a miss, so one missing line doesn't make the later ones
        // fail.
        if (found != std::string::npos) at = found;
    }
}
#endif

} // namespace
} // namespace tavrix::worked
