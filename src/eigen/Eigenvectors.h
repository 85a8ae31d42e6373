// The eigenvectors of one root: the system (A - λE)x = 0 reduced by the course
// commands' row reduction in the root's field, its rank, the basic and free
// unknowns, and the fundamental system scaled as the answer writes it.
#pragma once

#include <string>
#include <vector>

#include "course/RowReducer.h"
#include "eigen/Formulas.h"
#include "eigen/Index.h"
#include "platform/Conversions.h"
#include "port/WindowServices.h"

namespace tavrix::eigen {

template <typename Value> using Vector = std::vector<Value>;

// x1, x3: the unknowns of the system, x₁, x₃ typeset.
inline worked::Expr UnknownList(const std::vector<int>& unknowns) {
    std::vector<worked::Expr> list;
    list.reserve(unknowns.size());
    for (const int j : unknowns)
        list.push_back(worked::Named("x", {j}));
    return worked::Series(std::move(list), ", ");
}

// `shifted` is A - λE, n by n row after row, of the root numbered `index`.
// `normalize` scales one vector of the fundamental system in place; `write`
// gives a vector as its formula, (28; -1; 6).
template <typename Arithmetic, typename Normalize, typename Write>
std::vector<Vector<typename Arithmetic::Value>>
WorkEigenvectors(Arithmetic arithmetic, const std::vector<typename Arithmetic::Value>& shifted, int n, int index,
                 Normalize&& normalize, Write&& write) {
    using Value = typename Arithmetic::Value;
    // (A - λ1E)x = 0: as a formula, its text as the command writes it.
    worked::Expr shiftedA =
        worked::Sum({{'+', worked::Named("A")}, {'-', worked::Product({Lambda(index), worked::Named("E")})}});
    worked::Expr system0 =
        worked::Chain(worked::Product({std::move(shiftedA), worked::Named("x")})).Equals(worked::Int(0));
    RecordSentence(worked::LineKind::Heading, worked::Worded("(A - λ" + IntToStr(index) + "E)x = 0:",
                                                             worked::Series({std::move(system0), worked::Text(":")})));
    RowReducer<Arithmetic> work(std::move(arithmetic), n, n, 0, n);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            work.SetTyped(r, c, shifted[Cell(r - 1, c - 1, n)]);
    const std::vector<int> pivots = work.ReduceJordan(n, false);
    const int rank = static_cast<int>(pivots.size());
    RecordLine(worked::LineKind::Verdict, "Ранг = " + IntToStr(rank));
    std::vector<int> free;
    for (int j = 1; j <= n; ++j)
        if (std::find(pivots.begin(), pivots.end(), j) == pivots.end()) free.push_back(j);
    std::vector<Vector<Value>> vectors;
    if (free.empty()) return vectors;
    RecordSentence(worked::LineKind::Verdict,
                   pivots.empty() ? worked::Series({worked::Text("Свободные неизвестные: "), UnknownList(free)})
                                  : worked::Series({worked::Text("Базисные неизвестные: "), UnknownList(pivots),
                                                    worked::Text("; свободные: "), UnknownList(free)}));
    std::vector<worked::Expr> system;
    for (const int j : free) {
        Vector<Value> v(static_cast<std::size_t>(n), Value(0));
        v[static_cast<std::size_t>(j - 1)] = Value(1);
        for (int k = 1; k <= rank; ++k)
            v[static_cast<std::size_t>(pivots[static_cast<std::size_t>(k - 1)] - 1)] =
                Arithmetic::Negated(work.At(k, j));
        normalize(v);
        system.push_back(write(v));
        vectors.push_back(std::move(v));
    }
    RecordSentence(worked::LineKind::Verdict, worked::Series({worked::Text("Фундаментальная система решений: "),
                                                              worked::Series(std::move(system), ", ")}));
    return vectors;
}

} // namespace tavrix::eigen
