// Gauss elimination in both modes: one driver for the passes, one arithmetic per mode.
#include "solvers/Gauss.h"

#include "fraction/Fraction.h"
#include "matrix/FormatFixed.h"
#include "matrix/Printers.h"
#include "matrix/Readers.h"
#include "matrix/Storage.h"
#include "platform/Conversions.h"
#include "platform/Extended.h"
#include "port/WindowServices.h"
#include "worked/Solution.h"

namespace tavrix {

namespace {

constexpr const char* SingularLine = "Матрица сингулярна";
constexpr const char* SeparatorLine = "_______________________________________ ";

// Doubles: every factor, product and difference is formed in extended
// precision and rounded once, when it is stored. The matrix is printed after
// each change.
struct NumberArithmetic {
    static void Read(const std::string& text) { ReadNumberSystem(text); }

    // Exactly zero, of either sign: no tolerance.
    static bool IsZero(int r, int c) { return NumberMatrix[r][c] == 0; }

    // Row i minus the pivot row k times M(i,k)/M(k,k), over columns from..N.
    static void RowOperation(int k, int i, int from, bool /*backward*/, int chain) {
        const double f = RoundToDouble(ExtDiv(NumberMatrix[i][k], NumberMatrix[k][k]));
        for (int j = from; j <= MatrixSize; ++j)
            NumberMatrix[i][j] = RoundToDouble(ExtSub(NumberMatrix[i][j], ExtMul(NumberMatrix[k][j], f)));
        NumberRhs[i] = RoundToDouble(ExtSub(NumberRhs[i], ExtMul(NumberRhs[k], f)));
        PrintNumberMatrix(false, chain);
    }

    static void DivideRow(int i, int chain) {
        NumberRhs[i] = RoundToDouble(ExtDiv(NumberRhs[i], NumberMatrix[i][i]));
        NumberMatrix[i][i] = 1;
        PrintNumberMatrix(false, chain);
    }

    static void FinishLastPass(int /*chain*/) {}

    static void AppendAnswer(std::string& line, int i) { AppendFormatFixed(line, NumberRhs[i], 2, 4); }
};

// Exact fractions: the factor and every stored value are reduced; the matrix
// is printed before each change, with the operation noted on the pivot row.
struct FractionArithmetic {
    static void Read(const std::string& text) { ReadFractionSystem(text, true); }

    // A zero numerator, or a zero denominator (an entry typed as x/0).
    static bool IsZero(int r, int c) { return FractionMatrix[r][c].Num == 0 || FractionMatrix[r][c].Den == 0; }

    static void StoreReduced(Fraction& target) {
        FractionNormalize(FractionResult);
        target = FractionResult;
    }

    // Row i minus the pivot row k times q = M(i,k)/M(k,k), over columns
    // from..N. The backward pass also reduces each product of a matrix entry
    // before subtracting it; the product of the right-hand side never is.
    static void RowOperation(int k, int i, int from, bool backward, int chain) {
        FractionDiv(FractionMatrix[i][k], FractionMatrix[k][k]);
        FractionNormalize(FractionResult);
        const Fraction q = FractionResult;
        PrintFractionMatrix(false, q, i, k, chain);
        for (int j = from; j <= MatrixSize; ++j) {
            FractionMul(FractionMatrix[k][j], q);
            if (backward) FractionNormalize(FractionResult);
            FractionSub(FractionMatrix[i][j], FractionResult);
            StoreReduced(FractionMatrix[i][j]);
        }
        FractionMul(FractionRhs[k], q);
        FractionSub(FractionRhs[i], FractionResult);
        StoreReduced(FractionRhs[i]);
    }

    static void DivideRow(int i, int chain) {
        PrintFractionMatrix(false, Fraction{0, 1}, 0, 0, chain);
        FractionDiv(FractionRhs[i], FractionMatrix[i][i]);
        StoreReduced(FractionRhs[i]);
        FractionMatrix[i][i] = Fraction{1, 1};
    }

    // The last division is shown too, also when the pass stopped at a zero.
    static void FinishLastPass(int chain) { PrintFractionMatrix(false, Fraction{0, 1}, 0, 0, chain); }

    static void AppendAnswer(std::string& line, int i) {
        FractionNormalize(FractionRhs[i]);
        AppendFraction(line, FractionResult);
    }
};

template <typename Arithmetic> void Gauss(const std::string& text) {
    Arithmetic::Read(text);
    const int n = MatrixSize;
    const int chain = NewChain();
    bool singular = false;

    // A zero pivot ends the row operations of its k; the pass goes on with the next k.
    const auto eliminate = [&](int k, int i, int from, bool backward) {
        if (Arithmetic::IsZero(k, k)) {
            RecordLine(worked::LineKind::Message, SingularLine);
            singular = true;
            return false;
        }
        Arithmetic::RowOperation(k, i, from, backward, chain);
        return true;
    };

    RecordLine(worked::LineKind::Heading, "Прямой ход");
    for (int k = 1; k < n; ++k)
        for (int i = k + 1; i <= n; ++i)
            if (!eliminate(k, i, k, false)) break;
    if (singular) return;

    RecordLine(worked::LineKind::Heading, "Обратный ход");
    for (int k = n; k >= 1; --k)
        for (int i = k - 1; i >= 1; --i)
            if (!eliminate(k, i, 1, true)) break;
    if (singular) return;

    RecordLine(worked::LineKind::Heading, "Единичная матрица");
    for (int i = 1; i <= n; ++i) {
        if (Arithmetic::IsZero(i, i)) {
            RecordLine(worked::LineKind::Message, SingularLine);
            singular = true;
            break;
        }
        Arithmetic::DivideRow(i, chain);
    }
    Arithmetic::FinishLastPass(chain);
    if (singular) return;

    for (int i = 1; i <= n; ++i) {
        std::string name = "X[";
        AppendInt(name, i);
        std::string lead = "X[ ";
        AppendInt(lead, i);
        lead += " ]= ";
        std::string value;
        Arithmetic::AppendAnswer(value, i);
        RecordAnswer(name + ']', std::move(lead), std::move(value));
    }
    RecordLine(worked::LineKind::Text, SeparatorLine);
}

} // namespace

void NumberGauss(const std::string& text) {
    Gauss<NumberArithmetic>(text);
}

void FractionGauss(const std::string& text) {
    Gauss<FractionArithmetic>(text);
}

} // namespace tavrix
