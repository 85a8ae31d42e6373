// The working of the matrix algebra commands in either mode's arithmetic:
// determinants by the formulas of orders 1 to 3 and by expansion along a line,
// and the algebraic complements, on the course commands' matrices of values.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "course/CourseArithmetic.h"
#include "course/CourseWorking.h"
#include "course/GridWorking.h"
#include "matrix/Printers.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "port/WindowServices.h"
#include "worked/Solution.h"

namespace tavrix::algebra {

// The matrices of values and their written-out products are the course commands'.
using tavrix::Accumulator;
using tavrix::Grid;
using tavrix::Indexed;
using tavrix::MaxProductText;
using tavrix::RecordedProduct;
using tavrix::RecordGrid;
using tavrix::SettleTyped;
using tavrix::UnitGrid;
using tavrix::ValueText;

// The matrix left by deleting row `row` and column `column`.
template <typename Value> Grid<Value> Minor(const Grid<Value>& m, int row, int column) {
    Grid<Value> minor(m.Rows - 1, m.Columns - 1);
    for (int r = 1, mr = 1; r <= m.Rows; ++r) {
        if (r == row) continue;
        for (int c = 1, mc = 1; c <= m.Columns; ++c) {
            if (c == column) continue;
            minor.At(mr, mc++) = m.At(r, c);
        }
        ++mr;
    }
    return minor;
}

// The determinant of order 1 to 3 by its formula, its terms as a formula in
// `terms`: "a", "a*d-b*c", or the six terms in the order of the 3 by 3 determinant.
template <typename Arithmetic>
typename Arithmetic::Value FormulaDeterminant(const Grid<typename Arithmetic::Value>& m, worked::Expr& terms) {
    struct Pick {
        int Row[3];
        bool Plus;
    };
    static constexpr Pick Two[2] = {{{1, 2, 0}, true}, {{2, 1, 0}, false}};
    static constexpr Pick Three[6] = {{{1, 2, 3}, true},  {{3, 1, 2}, true},  {{2, 3, 1}, true},
                                      {{3, 2, 1}, false}, {{2, 1, 3}, false}, {{1, 3, 2}, false}};
    const int n = m.Rows;
    if (n == 1) {
        terms = ValueExpr<Arithmetic>(m.At(1, 1));
        return m.At(1, 1);
    }
    Accumulator<Arithmetic> sum;
    std::vector<std::pair<char, worked::Expr>> formula;
    const Pick* picks = n == 2 ? Two : Three;
    const int count = n == 2 ? 2 : 6;
    for (int t = 0; t < count; ++t) {
        std::vector<worked::Expr> factors;
        // a*d-b*c: the order 2 takes its factors along the rows; the six terms along the columns.
        typename Arithmetic::Value product(1);
        for (int k = 0; k < n; ++k) {
            const auto& entry = n == 2 ? m.At(k + 1, picks[t].Row[k]) : m.At(picks[t].Row[k], k + 1);
            factors.push_back(ValueExpr<Arithmetic>(entry));
            product = k == 0 ? entry : Arithmetic::Product(product, entry);
        }
        formula.emplace_back(picks[t].Plus ? '+' : '-', worked::Product(std::move(factors)));
        if (picks[t].Plus)
            sum.Add(product);
        else
            sum.Subtract(product);
    }
    terms = worked::Sum(std::move(formula));
    return sum.Result();
}

// A matrix of values as a determinant of a formula.
template <typename Arithmetic> worked::Expr DeterminantExpr(const Grid<typename Arithmetic::Value>& m) {
    std::vector<worked::Expr> entries;
    entries.reserve(m.Cells.size());
    for (const auto& v : m.Cells)
        entries.push_back(ValueExpr<Arithmetic>(v));
    return worked::Matrix(m.Rows, m.Columns, std::move(entries), true);
}

// The result field's conventions of a complement: "A[1,2] = (-1)^(1+2) * M[1,2] = -(2*1-0*3) = -2".
inline worked::TextStyle ComplementStyle() {
    worked::TextStyle style;
    style.SpacedSums = false;
    style.SpacedChainProducts = true;
    return style;
}

// A line or column along which a determinant is expanded.
struct ExpansionLine {
    bool Row = true;
    // From 1; 0 when the line with the most zeros is to be chosen.
    int Index = 0;
};

// The row or column with the most zeros; the first row when tied, rows before columns.
template <typename Arithmetic> ExpansionLine MostZeros(const Grid<typename Arithmetic::Value>& m) {
    const int n = m.Rows;
    ExpansionLine best{true, 1};
    int bestCount = -1;
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 1; k <= n; ++k) {
            int zeros = 0;
            for (int t = 1; t <= n; ++t)
                if (Arithmetic::IsExactZero(pass == 0 ? m.At(k, t) : m.At(t, k))) ++zeros;
            if (zeros > bestCount) {
                bestCount = zeros;
                best = {pass == 0, k};
            }
        }
    return best;
}

// The minors, from the outermost, within which a name of a minor's own
// expansion is taken: (2,2), (1,3) for "M[2,2].M[1,3].A[1,1]".
using MinorPath = std::vector<std::pair<int, int>>;

// "M[2,2].M[1,3].": what the names of the expansion within the minors of `path` begin with.
inline std::string PathText(const MinorPath& path) {
    std::string text;
    for (const auto& [i, j] : path)
        text += Indexed("M", i, j) + ".";
    return text;
}

// `symbol` within the minors of `path`: "M[2,2].A[1,1]", M₂₂.A₁₁ typeset; the
// symbol itself at the top.
inline worked::Expr NestedSymbol(const MinorPath& path, worked::Expr symbol, std::size_t minors) {
    if (minors == 0) return symbol;
    std::vector<worked::Expr> parts;
    parts.reserve(2 * minors + 1);
    for (std::size_t k = 0; k < minors; ++k) {
        parts.push_back(worked::Minor(path[k].first, path[k].second));
        parts.push_back(worked::Text("."));
    }
    parts.push_back(std::move(symbol));
    return worked::Series(std::move(parts));
}
inline worked::Expr NestedSymbol(const MinorPath& path, worked::Expr symbol) {
    return NestedSymbol(path, std::move(symbol), path.size());
}

template <typename Arithmetic>
typename Arithmetic::Value ExpandedDeterminant(const Grid<typename Arithmetic::Value>& m, const std::string& name,
                                               const MinorPath& path, ExpansionLine along);

// The algebraic complement of entry (i, j) of m: "A[1,2] = (-1)^(1+2) * M[1,2] =
// -(2*1-0*3) = -2", its minor written out by the formula up to order 3 and
// expanded along its own line, after its block, from order 4. A complement is
// a formula, its minor shown to the typeset faces as the determinant of its
// entries (A₁₂ = (−1)^{1+2}·M₁₂ = −|2 1; 0 3| = −(2·3 − 1·0) = −6, a minor of
// order 3 without its six products). One of a minor's own expansion, within
// the minors of `path`, is named after them (M₂₂.A₁₂).
template <typename Arithmetic>
typename Arithmetic::Value Complement(const Grid<typename Arithmetic::Value>& m, int i, int j, const MinorPath& path) {
    using Value = typename Arithmetic::Value;
    using namespace worked;
    const bool negated = (i + j) % 2 != 0;
    const std::string minorName = PathText(path) + Indexed("M", i, j);
    const Grid<Value> minor = Minor(m, i, j);
    Expr terms;
    Value minorValue;
    // Whether the minor is one number: its own brackets are those of the sign,
    // and without a sign it is the value itself, written once.
    bool oneNumber = false;
    if (minor.Rows <= 3) {
        minorValue = FormulaDeterminant<Arithmetic>(minor, terms);
        oneNumber = minor.Rows == 1;
    } else {
        RecordGrid<Arithmetic>(minor, minorName + ":", false, true,
                               Series({NestedSymbol(path, worked::Minor(i, j)), Text(":")}));
        MinorPath inner = path;
        inner.emplace_back(i, j);
        minorValue = ExpandedDeterminant<Arithmetic>(minor, minorName, inner, {});
        terms = ValueExpr<Arithmetic>(minorValue);
        oneNumber = true;
    }
    Value value = negated ? Arithmetic::Negated(minorValue) : minorValue;
    auto chain = Chain(NestedSymbol(path, worked::Complement(i, j)))
                     .Equals(Product({Power(Int(-1), Sum({{'+', Int(i)}, {'+', Int(j)}})),
                                      NestedSymbol(path, worked::Minor(i, j))}));
    // The minor as the determinant of its entries, for the typeset faces:
    // the text goes on to its terms. A minor of order 1 is its entry.
    TextStyle style = ComplementStyle();
    if (minor.Rows >= 2 && minor.Rows <= 3) {
        Expr table = DeterminantExpr<Arithmetic>(minor);
        chain = std::move(chain).Equals(negated ? Negate(std::move(table)) : std::move(table));
        style.TypesetOnly = 1U << 2;
    }
    if (!oneNumber) {
        Expr written = negated ? Negate(std::move(terms)) : std::move(terms);
        // The six products of a minor of order 3 are the text's: the typeset
        // line would run past the page with its determinant before them.
        if (minor.Rows == 3) written = Worded(ExprText(written, ComplementStyle()), Expr{});
        chain = std::move(chain).Equals(std::move(written));
    } else if (negated) {
        chain = std::move(chain).Equals(Negate(Fence(std::move(terms))));
    }
    Record(worked::Formula(std::move(chain).Equals(ValueExpr<Arithmetic>(value)), style));
    return value;
}

// The determinant of m (order 2 or more) expanded along a line: the heading,
// "<name> = a[i,1]*A[i,1] + ..." with the non-zero entries, every complement
// in turn, then the sum with the values. The determinant of a minor within
// the minors of `path` (the last of them itself) names its complements after them.
template <typename Arithmetic>
typename Arithmetic::Value ExpandedDeterminant(const Grid<typename Arithmetic::Value>& m, const std::string& name,
                                               const MinorPath& path, ExpansionLine along) {
    using Value = typename Arithmetic::Value;
    if (along.Index == 0) along = MostZeros<Arithmetic>(m);
    // What is expanded: the determinant Det, a name of the command's own, or a minor M₂₂.M₁₃.
    const auto expanded = [&name, &path] {
        if (!path.empty())
            return NestedSymbol(path, worked::Minor(path.back().first, path.back().second), path.size() - 1);
        return name == "Det" ? worked::Det() : worked::Worded(name, worked::Named(name));
    };
    std::string heading = along.Row ? " по строке " : " по столбцу ";
    AppendInt(heading, along.Index);
    heading += ':';
    if (path.empty())
        RecordLine(worked::LineKind::Heading, "Разложение" + heading);
    else
        Record(worked::Sentence(worked::LineKind::Heading,
                                worked::Series({worked::Text("Разложение "), expanded(), worked::Text(heading)})));

    std::vector<std::pair<int, int>> places;
    for (int t = 1; t <= m.Rows; ++t) {
        const int i = along.Row ? along.Index : t;
        const int j = along.Row ? t : along.Index;
        if (!Arithmetic::IsExactZero(m.At(i, j))) places.emplace_back(i, j);
    }
    // "Det = 0", the answer at the top.
    if (places.empty()) {
        Record(worked::Formula(worked::Chain(expanded()).Equals(worked::Int(0)), {}, path.empty()));
        return Value(0);
    }
    // "Det = 3*A[2,2] + 1*A[3,2]", "M[2,2] = 1*M[2,2].A[1,1] + 1*M[2,2].A[1,4]".
    std::vector<std::pair<char, worked::Expr>> symbolic;
    symbolic.reserve(places.size());
    for (const auto& [i, j] : places)
        symbolic.emplace_back(
            '+', worked::Product({ValueExpr<Arithmetic>(m.At(i, j)), NestedSymbol(path, worked::Complement(i, j))}));
    Record(worked::Formula(worked::Chain(expanded()).Equals(worked::Sum(std::move(symbolic)))));

    Accumulator<Arithmetic> sum;
    std::vector<std::pair<char, worked::Expr>> products;
    for (const auto& [i, j] : places) {
        const Value complement = Complement<Arithmetic>(m, i, j, path);
        products.emplace_back('+',
                              worked::Product({ValueExpr<Arithmetic>(m.At(i, j)), ValueExpr<Arithmetic>(complement)}));
        sum.Add(Arithmetic::Product(m.At(i, j), complement));
    }
    Value value = sum.Result();
    // "Det = 3*1 + 1*(-3) = 0".
    Record(worked::Formula(
        worked::Chain(expanded()).Equals(worked::Sum(std::move(products))).Equals(ValueExpr<Arithmetic>(value))));
    return value;
}

// The determinant of a square matrix with the block above it: by the formula
// to order 3, along the first row from order 4 (the inverse's way), or, given
// a line, along it. `name` leads the line.
template <typename Arithmetic>
typename Arithmetic::Value RecordedDeterminant(const Grid<typename Arithmetic::Value>& m, const std::string& name,
                                               const worked::Expr* typeset = nullptr) {
    RecordGrid<Arithmetic>(m, {}, false, true);
    if (m.Rows >= 4) return ExpandedDeterminant<Arithmetic>(m, name, {}, {true, 1});
    worked::Expr terms;
    auto value = FormulaDeterminant<Arithmetic>(m, terms);
    // "det A = 1*4-2*3 = -2" with the name as typed; |A| = 1·4 − 2·3 = −2 typeset
    // (Det: Δ). A determinant of order 1 brackets its negative entry as a factor.
    if (m.Rows == 1 && Arithmetic::IsNegative(value)) terms = worked::Fence(std::move(terms));
    worked::TextStyle style;
    style.SpacedSums = false;
    Record(worked::Formula(
        worked::Chain(DeterminantName(name, typeset)).Equals(std::move(terms)).Equals(ValueExpr<Arithmetic>(value)),
        style));
    return value;
}

} // namespace tavrix::algebra
