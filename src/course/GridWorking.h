// Matrices of values in either mode's arithmetic, written out as a student
// writes them: their blocks, and products with every entry as its sum of products.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "course/CourseArithmetic.h"
#include "course/CourseWorking.h"
#include "matrix/Printers.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "port/WindowServices.h"
#include "worked/Renderers.h"
#include "worked/Solution.h"

namespace tavrix {

template <typename Value> struct Grid {
    int Rows = 0;
    int Columns = 0;
    std::vector<Value> Cells;

    Grid() = default;
    Grid(int rows, int columns)
        : Rows(rows), Columns(columns), Cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) {}
    Value& At(int r, int c) { return Cells[Index(r, c)]; }
    const Value& At(int r, int c) const { return Cells[Index(r, c)]; }

private:
    std::size_t Index(int r, int c) const {
        return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(Columns) + static_cast<std::size_t>(c - 1);
    }
};

template <typename Value> Grid<Value> UnitGrid(int n) {
    Grid<Value> unit(n, n);
    for (int i = 1; i <= n; ++i)
        unit.At(i, i) = Value(1);
    return unit;
}

// A sum of terms. In number mode a sum no larger than ZeroScale times its
// largest term is what cancellation leaves of a zero, and is stored as one,
// so that A*A^-1 shows its zeros and a singular matrix is found singular.
template <typename Arithmetic> class Accumulator {
public:
    using Value = typename Arithmetic::Value;
    void Add(const Value& term) {
        sum_ = Arithmetic::Sum(sum_, term);
        if constexpr (std::is_same_v<Value, double>) largest_ = std::max(largest_, std::fabs(term));
    }
    void Subtract(const Value& term) { Add(Arithmetic::Negated(term)); }
    Value Result() const {
        if constexpr (std::is_same_v<Value, double>) {
            if (std::fabs(sum_) <= NumberArithmetic::ZeroScale * largest_) return 0;
        }
        return sum_;
    }

private:
    Value sum_ = Value(0);
    double largest_ = 0;
};

// In number mode a typed entry at most ZeroScale times the largest one typed is
// a zero, as in the course commands.
template <typename Arithmetic> void SettleTyped(Grid<typename Arithmetic::Value>& m) {
    if constexpr (std::is_same_v<typename Arithmetic::Value, double>) {
        NumberArithmetic numbers;
        for (const double v : m.Cells)
            numbers.NoteTyped(v);
        for (double& v : m.Cells)
            if (numbers.IsZero(v)) v = 0;
    }
}

// Records m as a step's block: entries in the block format, or as final
// values under `heading` when it is an answer; `headingFormula`, unless
// empty, is the heading as the typeset faces set it (X =, M₂₃:).
template <typename Arithmetic>
void RecordGrid(const Grid<typename Arithmetic::Value>& m, std::string heading = {}, bool result = false,
                bool determinant = false, worked::Expr headingFormula = {}) {
    worked::Block block = NewBlock(m.Rows, m.Columns, 0, Arithmetic::Numbers, std::move(heading));
    if (headingFormula.Kind != worked::Shape::Empty)
        block.HeadingFormula = std::make_shared<const worked::Expr>(std::move(headingFormula));
    block.Result = result;
    block.Determinant = determinant;
    PrintBlock(std::move(block), [&m, result](std::string& s, int r, int c) {
        if (result)
            Arithmetic::AppendValue(s, m.At(r, c));
        else
            Arithmetic::AppendEntry(s, m.At(r, c));
    });
}

template <typename Arithmetic> std::string ValueText(const typename Arithmetic::Value& v) {
    std::string text;
    Arithmetic::AppendValue(text, v);
    return text;
}

// "[i,j]" or "A[i,j]": a name with its two indices.
inline std::string Indexed(std::string_view name, int i, int j) {
    std::string text(name);
    text += '[';
    AppendInt(text, i);
    text += ',';
    AppendInt(text, j);
    text += ']';
    return text;
}

// The most characters the written-out products of one task may take: long
// fractions make each product costly to write, and this keeps a task within a second.
inline constexpr long long MaxProductText = 5000000;

// How many characters the written-out products of a task may take as
// formulas: a factor counts at least 4 characters in `written`, so a task
// records at most TypesetWeightLimit factors as formulas, what a typeset face
// sets at once; the products past it, which no face typesets, keep the lean
// record of an expansion, some 40 bytes a factor rather than some 700.
inline constexpr long long MaxFormulaProductText = 4 * static_cast<long long>(worked::TypesetWeightLimit);

// Entry (i, j) of a product as a formula: "[1,2] = 1*0 + 2*1 + (-3)*4 = -10"
// in the text, c₁₂ = 1·0 + 2·1 + (−3)·4 = −10 typeset, each factor a value.
template <typename Arithmetic>
worked::Formula ProductEntryFormula(int i, int j, std::vector<std::pair<char, worked::Expr>> terms,
                                    const typename Arithmetic::Value& value) {
    using namespace worked;
    return Formula(Chain(Worded(Indexed("", i, j), Named("c", {i, j})))
                       .Equals(Sum(std::move(terms)))
                       .Equals(ValueExpr<Arithmetic>(value)));
}

// a*b, every entry of the product written out: "[1,2] = 1*0 + 2*1 + (-3)*4 = -10".
// `written` counts the characters of the products of one task, refused past `limit`.
template <typename Arithmetic>
Grid<typename Arithmetic::Value> RecordedProduct(const Grid<typename Arithmetic::Value>& a,
                                                 const Grid<typename Arithmetic::Value>& b, long long& written,
                                                 long long limit = MaxProductText) {
    Grid<typename Arithmetic::Value> product(a.Rows, b.Columns);
    const auto refuse = [&] {
        if (written > limit)
            throw Exception("Слишком длинное решение: произведения матриц занимают больше " + IntToStr(limit) +
                            " знаков; разбейте задачу на части");
    };
    // The product's factors, each at least 4 characters of `written`.
    const long long factors = 2LL * a.Rows * a.Columns * b.Columns;
    if (written + 4 * factors <= MaxFormulaProductText) {
        for (int i = 1; i <= a.Rows; ++i)
            for (int j = 1; j <= b.Columns; ++j) {
                std::vector<std::pair<char, worked::Expr>> terms;
                terms.reserve(static_cast<std::size_t>(a.Columns));
                Accumulator<Arithmetic> sum;
                for (int k = 1; k <= a.Columns; ++k) {
                    worked::Expr x = ValueExpr<Arithmetic>(a.At(i, k));
                    worked::Expr y = ValueExpr<Arithmetic>(b.At(k, j));
                    // As the text writes them, the brackets of a negative factor and " + " or "*" after it.
                    written += static_cast<long long>(worked::ExprText(x).size() + worked::ExprText(y).size()) + 6;
                    terms.emplace_back('+', worked::Product({std::move(x), std::move(y)}));
                    sum.Add(Arithmetic::Product(a.At(i, k), b.At(k, j)));
                }
                product.At(i, j) = sum.Result();
                written += static_cast<long long>(ValueText<Arithmetic>(product.At(i, j)).size());
                refuse();
                Record(ProductEntryFormula<Arithmetic>(i, j, std::move(terms), product.At(i, j)));
            }
        return product;
    }
    for (int i = 1; i <= a.Rows; ++i)
        for (int j = 1; j <= b.Columns; ++j) {
            worked::Expansion line;
            line.Name = Indexed("", i, j);
            line.Lead = line.Name + " = ";
            line.Spaced = true;
            line.Terms.reserve(static_cast<std::size_t>(a.Columns));
            Accumulator<Arithmetic> sum;
            for (int k = 1; k <= a.Columns; ++k) {
                worked::Term& term = line.Terms.emplace_back();
                term.Sign = k == 1 ? 0 : '+';
                term.Factors = {MakeFactor<Arithmetic>(a.At(i, k)), MakeFactor<Arithmetic>(b.At(k, j))};
                sum.Add(Arithmetic::Product(a.At(i, k), b.At(k, j)));
            }
            product.At(i, j) = sum.Result();
            Arithmetic::AppendValue(line.Value, product.At(i, j));
            written += static_cast<long long>(line.Value.size());
            for (const worked::Term& term : line.Terms)
                for (const worked::Factor& factor : term.Factors)
                    written += static_cast<long long>(factor.Value.size()) + 3;
            refuse();
            Record(std::move(line));
        }
    return product;
}

// Whether the square matrix m, called `name`, has an inverse: its determinant
// by elimination with the working, then "det A = 5 ≠ 0, обратная матрица
// существует"; false, after the determinant's working, when it is 0.
template <typename Arithmetic> bool InverseExists(const Grid<typename Arithmetic::Value>& m, const std::string& name) {
    const std::string det = "det " + name;
    // det A, |A| typeset.
    const worked::Expr typeset = worked::Abs(worked::Named(name));
    const auto value = EliminationDeterminant<Arithmetic>(
        m.Rows, [&m](int r, int c) { return m.At(r, c); }, det, &typeset);
    if (Arithmetic::IsExactZero(value)) return false;
    // |A| = 5 ≠ 0, the determinant a value.
    using namespace worked;
    Record(Sentence(
        LineKind::Verdict,
        Series({Chain(Worded(det, typeset)).Equals(ValueExpr<Arithmetic>(value)).Is(Relation::NotEqual, Int(0)),
                Text(", обратная матрица существует")})));
    return true;
}

} // namespace tavrix
