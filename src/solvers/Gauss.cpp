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
#include "solvers/Recorded.h"
#include "solvers/SystemShape.h"
#include "worked/Solution.h"

#include <cmath>
#include <utility>

namespace tavrix {

namespace {

constexpr const char* SingularLine = "Матрица сингулярна";
constexpr const char* SeparatorLine = "_______________________________________ ";

// The block after rows a and b changed places, headed "стр.a <-> стр.b" as the
// course commands head theirs; appendEntry(out, r, c) writes each entry, the
// right-hand side in column N + 1.
template <typename EntryFn> void PrintExchange(int a, int b, worked::Numbers kind, int chain, EntryFn&& appendEntry) {
    std::string heading = "стр.";
    AppendInt(heading, a);
    heading += " <-> стр.";
    AppendInt(heading, b);
    const int n = MatrixSize;
    worked::Block block = NewBlock(n, n + 1, n + 1, kind, std::move(heading));
    block.BareRightPart = kind == worked::Numbers::Decimals;
    block.ExchangedA = a;
    block.ExchangedB = b;
    block.Chain = chain;
    PrintBlock(std::move(block), std::forward<EntryFn>(appendEntry));
}

// Doubles: every factor, product and difference is formed in extended
// precision and rounded once, when it is stored. The matrix is printed after
// each change.
struct NumberArithmetic {
    // The greatest magnitude counted as zero in each column, set when the system is read.
    static inline double Thresholds[MatrixCapacity + 1]{};

    static void Read(const std::string& text) {
        ReadNumberSystem(text);
        for (int c = 1; c <= MatrixSize; ++c)
            Thresholds[c] = NumberColumnZeroThreshold(c);
    }

    // A zero, or what a row operation leaves of one (a few units of the last
    // place): at most 1E-12 times the largest magnitude typed in the column.
    static bool IsZero(int r, int c) { return std::fabs(NumberMatrix[r][c]) <= Thresholds[c]; }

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

    static void Exchange(int a, int b, int chain) {
        for (int c = 1; c <= MatrixSize; ++c)
            std::swap(NumberMatrix[a][c], NumberMatrix[b][c]);
        std::swap(NumberRhs[a], NumberRhs[b]);
        PrintExchange(a, b, worked::Numbers::Decimals, chain, [](std::string& out, int r, int c) {
            AppendBlockNumber(out, c <= MatrixSize ? NumberMatrix[r][c] : NumberRhs[r]);
        });
    }

    static worked::Expr Answer(int i) { return NumberValue(NumberRhs[i], 4); }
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

    static void Exchange(int a, int b, int chain) {
        for (int c = 1; c <= MatrixSize; ++c)
            std::swap(FractionMatrix[a][c], FractionMatrix[b][c]);
        std::swap(FractionRhs[a], FractionRhs[b]);
        PrintExchange(a, b, worked::Numbers::Fractions, chain, [](std::string& out, int r, int c) {
            Fraction& entry = c <= MatrixSize ? FractionMatrix[r][c] : FractionRhs[r];
            FractionNormalize(entry);
            entry = FractionResult;
            AppendFraction(out, entry);
        });
    }

    static worked::Expr Answer(int i) {
        FractionNormalize(FractionRhs[i]);
        return FractionValue(FractionResult);
    }
};

template <typename Arithmetic> void Gauss(const std::string& text) {
    Arithmetic::Read(text);
    const int n = MatrixSize;
    const int chain = NewChain();
    // No pivot in a column: the line, then what the ranks say of the system.
    const auto singular = [&text] {
        RecordLine(worked::LineKind::Message, SingularLine);
        RecordSingularSystemVerdict(text);
    };

    // A zero pivot changes places with the first row below that has no zero in its column.
    RecordLine(worked::LineKind::Heading, "Прямой ход");
    for (int k = 1; k < n; ++k) {
        if (Arithmetic::IsZero(k, k)) {
            int below = k + 1;
            while (below <= n && Arithmetic::IsZero(below, k))
                ++below;
            if (below > n) return singular();
            Arithmetic::Exchange(k, below, chain);
        }
        for (int i = k + 1; i <= n; ++i)
            Arithmetic::RowOperation(k, i, k, false, chain);
    }

    // The last pivot is first met here, and no row is left below it.
    RecordLine(worked::LineKind::Heading, "Обратный ход");
    for (int k = n; k >= 1; --k)
        for (int i = k - 1; i >= 1; --i) {
            if (Arithmetic::IsZero(k, k)) return singular();
            Arithmetic::RowOperation(k, i, 1, true, chain);
        }

    RecordLine(worked::LineKind::Heading, "Единичная матрица");
    for (int i = 1; i <= n; ++i) {
        if (Arithmetic::IsZero(i, i)) {
            // The last division is shown too, also when the pass stopped at a zero.
            RecordLine(worked::LineKind::Message, SingularLine);
            Arithmetic::FinishLastPass(chain);
            RecordSingularSystemVerdict(text);
            return;
        }
        Arithmetic::DivideRow(i, chain);
    }
    Arithmetic::FinishLastPass(chain);

    // "X[ 1 ]= 2", then the rule under the answers.
    worked::TextStyle answer;
    answer.Indices = worked::TextStyle::Index::SpacedBrackets;
    answer.TightFirstRelation = true;
    for (int i = 1; i <= n; ++i)
        Record(worked::Formula{worked::Chain(worked::Unknown(i)).Equals(Arithmetic::Answer(i)), answer, true});
    RecordLine(worked::LineKind::Rule, SeparatorLine);
}

} // namespace

void NumberGauss(const std::string& text) {
    Gauss<NumberArithmetic>(text);
}

void FractionGauss(const std::string& text) {
    Gauss<FractionArithmetic>(text);
}

} // namespace tavrix
