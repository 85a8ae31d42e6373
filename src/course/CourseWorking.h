// The working shared by the course commands and the matrix algebra built on
// them: the Gauss–Jordan inverse beside the unit matrix and the determinant by
// elimination, each recorded step by step, in either mode's arithmetic.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "course/RowReducer.h"
#include "matrix/Printers.h"
#include "port/WindowServices.h"
#include "worked/Solution.h"

namespace tavrix {

inline constexpr const char* SingularLine = "Матрица вырождена: обратной матрицы нет";

// A factor of a written-out product, a negative one in brackets.
template <typename Arithmetic> worked::Factor MakeFactor(const typename Arithmetic::Value& v) {
    worked::Factor factor;
    Arithmetic::AppendValue(factor.Value, v);
    factor.Bracketed = Arithmetic::IsNegative(v);
    return factor;
}

// A value as a number of a formula: exact in fraction mode, in number mode
// the text the result field writes for it beside the Double.
template <typename Arithmetic> worked::Expr ValueExpr(const typename Arithmetic::Value& v) {
    if constexpr (std::is_same_v<typename Arithmetic::Value, double>) {
        std::string text;
        Arithmetic::AppendValue(text, v);
        return worked::Num(worked::Number::Decimal(text, v));
    } else {
        return worked::Num(worked::Number::Exact(v));
    }
}

// "Проверка: A*A^-1 = E" before the product that checks an inverse; A·A⁻¹ = E typeset.
inline void RecordInverseCheck() {
    using worked::Named, worked::Power, worked::Int;
    Record(worked::Formula(
        worked::Worded("Проверка: A*A^-1 = E",
                       worked::Chain(worked::Product({Named("A"), Power(Named("A"), Int(-1))})).Equals(Named("E")))));
}

// The working matrix of an inverse: entry(r, c) of the n by n matrix, and the
// unit matrix beside it.
template <typename Arithmetic, typename EntryFn> RowReducer<Arithmetic> InverseWork(int n, EntryFn&& entry) {
    RowReducer<Arithmetic> work(Arithmetic{}, n, 2 * n, n + 1, n);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            work.SetTyped(r, c, entry(r, c));
    for (int r = 1; r <= n; ++r)
        work.At(r, n + r) = typename Arithmetic::Value(1);
    return work;
}

// Reduces the left half to the unit matrix with the working and prints the
// inverse as the answer block, which the right half then holds; false, with
// nothing more printed, when the matrix is singular.
template <typename Arithmetic> bool ReduceToInverse(RowReducer<Arithmetic>& work, int n) {
    if (static_cast<int>(work.ReduceJordan(n, true).size()) < n) return false;
    worked::Block answer = NewBlock(n, n, 0, Arithmetic::Numbers, "Обратная матрица:");
    answer.Result = true;
    PrintBlock(std::move(answer),
               [&work, n](std::string& s, int r, int c) { Arithmetic::AppendValue(s, work.At(r, n + c)); });
    return true;
}

// What a determinant line names: Det as the course writes Δ, another name
// ("det A") as typed in the text and `typeset` (|A|) in the typeset faces.
inline worked::Expr DeterminantName(const std::string& name, const worked::Expr* typeset) {
    if (typeset != nullptr) return worked::Worded(name, *typeset);
    if (name == "Det") return worked::Det();
    return worked::Worded(name, worked::Named(name));
}

// The determinant of the n by n matrix entry(r, c) by elimination below the
// diagonal: the working, then "<name> = (product of the diagonal)" with its
// sign, "Det = -((1)*2*3) = -6" in the text, Δ = −(1·2·3) = −6 typeset.
template <typename Arithmetic, typename EntryFn>
typename Arithmetic::Value EliminationDeterminant(int n, EntryFn&& entry, const std::string& name,
                                                  const worked::Expr* typeset = nullptr) {
    using Value = typename Arithmetic::Value;
    RowReducer<Arithmetic> work(Arithmetic{}, n, n, 0, n);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            work.SetTyped(r, c, entry(r, c));
    const bool negative = work.ReduceTriangular() % 2 != 0;

    std::vector<worked::Expr> factors;
    factors.reserve(static_cast<std::size_t>(n));
    Value value = work.At(1, 1);
    factors.push_back(ValueExpr<Arithmetic>(work.At(1, 1)));
    for (int i = 2; i <= n; ++i) {
        factors.push_back(ValueExpr<Arithmetic>(work.At(i, i)));
        value = Arithmetic::Product(value, work.At(i, i));
    }
    if (negative) value = Arithmetic::Negated(value);
    worked::Expr product = worked::Product(std::move(factors));
    if (negative) product = worked::Negate(worked::Fence(std::move(product)));
    Record(worked::Formula(
        worked::Chain(DeterminantName(name, typeset)).Equals(std::move(product)).Equals(ValueExpr<Arithmetic>(value))));
    return value;
}

} // namespace tavrix
