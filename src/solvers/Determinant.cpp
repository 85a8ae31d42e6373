// The determinant routines: the matrix block, then the expansion line with the matrix's own entries.
#include "solvers/Determinant.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "matrix/Printers.h"
#include "matrix/Readers.h"
#include "matrix/Storage.h"
#include "platform/Extended.h"
#include "port/WindowServices.h"
#include "solvers/Recorded.h"
#include "solvers/SystemShape.h"
#include "worked/Solution.h"

namespace tavrix {

namespace {

// The six Sarrus terms in their fixed order: the rows of the factors taken from
// columns 1, 2 and 3, and the sign of the term.
struct Term {
    int Row[3];
    bool Plus;
};
constexpr Term SarrusTerms[6] = {
    {{1, 2, 3}, true},  // a11 a22 a33
    {{3, 1, 2}, true},  // a31 a12 a23
    {{2, 3, 1}, true},  // a21 a32 a13
    {{3, 2, 1}, false}, // a31 a22 a13
    {{2, 1, 3}, false}, // a21 a12 a33
    {{1, 3, 2}, false}, // a11 a32 a23
};

// The expansion " = a11*a22-a21*a12 = value" or the six Sarrus terms, each
// entry as `entry` records it. The typeset faces alone name the determinant
// before it and end Cramer's determinant of the system (`nonZero`) «≠ 0».
template <typename Entry> void RecordExpansion(int size, Entry entry, worked::Expr value, DetName name, bool nonZero) {
    std::vector<std::pair<char, worked::Expr>> terms;
    const auto term = [&](char sign, std::initializer_list<std::pair<int, int>> entries) {
        std::vector<worked::Expr> factors;
        for (const auto& [r, c] : entries)
            factors.push_back(entry(r, c));
        terms.emplace_back(sign, worked::Product(std::move(factors)));
    };
    if (size == 2) {
        term('+', {{1, 1}, {2, 2}});
        term('-', {{2, 1}, {1, 2}});
    } else {
        for (const Term& sarrus : SarrusTerms)
            term(sarrus.Plus ? '+' : '-', {{sarrus.Row[0], 1}, {sarrus.Row[1], 2}, {sarrus.Row[2], 3}});
    }
    // The command writes the factors as they are, its terms unspaced: " = 1*-4*-1+2*6".
    worked::TextStyle style;
    style.SpacedSums = false;
    style.BracketNegativeFactors = false;
    style.TypesetOnly = 1U;
    auto chain = worked::Chain(name.Column == 0 ? worked::Det() : worked::Det({name.Column}))
                     .Equals(worked::Sum(std::move(terms)))
                     .Equals(std::move(value));
    if (nonZero) {
        chain = std::move(chain).Is(worked::Relation::NotEqual, worked::Int(0));
        style.TypesetOnly |= 1U << 3;
    }
    Record(worked::Formula{std::move(chain), style});
}

double NumberDet(int size, const std::string& text, bool MatrixLoaded, DetName name) {
    if (!MatrixLoaded) ReadNumberMatrix(text);
    PrintNumberMatrix(true);
    const auto a = [](int r, int c) { return static_cast<Extended>(NumberMatrix[r][c]); };
    Extended sum;
    if (size == 2) {
        sum = ExtSub(ExtMul(a(1, 1), a(2, 2)), ExtMul(a(2, 1), a(1, 2)));
    } else {
        sum = 0;
        for (int t = 0; t < 6; ++t) {
            const Term& term = SarrusTerms[t];
            const Extended product = ExtMul(ExtMul(a(term.Row[0], 1), a(term.Row[1], 2)), a(term.Row[2], 3));
            sum = t == 0 ? product : term.Plus ? ExtAdd(sum, product) : ExtSub(sum, product);
        }
    }
    const double value = RoundToDouble(sum);
    RecordExpansion(
        size, [](int r, int c) { return NumberValue(NumberMatrix[r][c], 2); }, NumberValue(value, 2), name,
        name.System && !NumberDeterminantCountsAsZero(value));
    return value;
}

void FractionDet(int size, const std::string& text, bool MatrixLoaded, DetName name) {
    if (!MatrixLoaded) ReadFractionMatrix(text);
    PrintFractionMatrix(true, Fraction{0, 1}, 0, 0);
    const auto a = [](int r, int c) { return FractionMatrix[r][c]; };
    Fraction sum;
    if (size == 2) {
        FractionMul(a(1, 1), a(2, 2));
        const Fraction p1 = FractionResult;
        FractionMul(a(2, 1), a(1, 2));
        FractionSub(p1, FractionResult);
        sum = FractionResult;
    } else {
        // All six products first, then their sum in table order.
        Fraction terms[6];
        for (int t = 0; t < 6; ++t) {
            const Term& term = SarrusTerms[t];
            FractionMul(a(term.Row[0], 1), a(term.Row[1], 2));
            FractionMul(FractionResult, a(term.Row[2], 3));
            terms[t] = FractionResult;
        }
        sum = terms[0];
        for (int t = 1; t < 6; ++t) {
            if (SarrusTerms[t].Plus)
                FractionAdd(sum, terms[t]);
            else
                FractionSub(sum, terms[t]);
            sum = FractionResult;
        }
    }
    FractionNormalize(sum);
    DetResult = FractionResult;
    RecordExpansion(
        size, [](int r, int c) { return FractionValue(FractionMatrix[r][c]); }, FractionValue(DetResult), name,
        name.System && DetResult.Num != 0);
}

} // namespace

double NumberDet2(const std::string& text, bool MatrixLoaded, DetName name) {
    return NumberDet(2, text, MatrixLoaded, name);
}
double NumberDet3(const std::string& text, bool MatrixLoaded, DetName name) {
    return NumberDet(3, text, MatrixLoaded, name);
}
void FractionDet2(const std::string& text, bool MatrixLoaded, DetName name) {
    FractionDet(2, text, MatrixLoaded, name);
}
void FractionDet3(const std::string& text, bool MatrixLoaded, DetName name) {
    FractionDet(3, text, MatrixLoaded, name);
}

} // namespace tavrix
