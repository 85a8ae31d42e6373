// The determinant routines: the matrix block, then the expansion line with the matrix's own entries.
#include "solvers/Determinant.h"

#include "matrix/FormatFixed.h"
#include "matrix/Printers.h"
#include "matrix/Readers.h"
#include "matrix/Storage.h"
#include "platform/Extended.h"
#include <initializer_list>
#include <utility>

#include "port/WindowServices.h"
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

void AppendNumber(std::string& out, double value) {
    AppendFormatFixed(out, value, 15, 2);
}

// The expansion " = a11*a22-a21*a12" or the six Sarrus terms, each entry
// written by `write`; the caller adds the value.
template <typename WriteEntry> worked::Expansion Formula(int size, WriteEntry write) {
    worked::Expansion expansion;
    expansion.Lead = " = ";
    const auto term = [&](char sign, std::initializer_list<std::pair<int, int>> entries) {
        worked::Term& t = expansion.Terms.emplace_back();
        t.Sign = sign;
        for (const auto& [r, c] : entries)
            write(t.Factors.emplace_back().Value, r, c);
    };
    if (size == 2) {
        term(0, {{1, 1}, {2, 2}});
        term('-', {{2, 1}, {1, 2}});
        return expansion;
    }
    for (int t = 0; t < 6; ++t) {
        const Term& sarrus = SarrusTerms[t];
        term(t == 0 ? 0 : sarrus.Plus ? '+' : '-', {{sarrus.Row[0], 1}, {sarrus.Row[1], 2}, {sarrus.Row[2], 3}});
    }
    return expansion;
}

double NumberDet(int size, const std::string& text, bool MatrixLoaded) {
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
    worked::Expansion line =
        Formula(size, [](std::string& out, int r, int c) { AppendNumber(out, NumberMatrix[r][c]); });
    AppendNumber(line.Value, value);
    Record(std::move(line));
    return value;
}

void FractionDet(int size, const std::string& text, bool MatrixLoaded) {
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
    worked::Expansion line =
        Formula(size, [](std::string& out, int r, int c) { AppendFraction(out, FractionMatrix[r][c]); });
    AppendFraction(line.Value, DetResult);
    Record(std::move(line));
}

} // namespace

double NumberDet2(const std::string& text, bool MatrixLoaded) {
    return NumberDet(2, text, MatrixLoaded);
}
double NumberDet3(const std::string& text, bool MatrixLoaded) {
    return NumberDet(3, text, MatrixLoaded);
}
void FractionDet2(const std::string& text, bool MatrixLoaded) {
    FractionDet(2, text, MatrixLoaded);
}
void FractionDet3(const std::string& text, bool MatrixLoaded) {
    FractionDet(3, text, MatrixLoaded);
}

} // namespace tavrix
