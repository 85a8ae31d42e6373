// Cramer's rule in both modes: one driver for the steps, one arithmetic per mode.
#include "solvers/Cramer.h"

#include "course/TypedMatrix.h"
#include "fraction/Fraction.h"
#include "matrix/FormatFixed.h"
#include "matrix/Readers.h"
#include "matrix/Storage.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Extended.h"
#include "port/WindowServices.h"
#include "solvers/Determinant.h"
#include "solvers/Recorded.h"
#include "solvers/SystemShape.h"
#include "worked/Solution.h"

namespace tavrix {

namespace {

// The arithmetic that Cramer works through in decimal mode. The driver calls the same static names
// on either rule, so a name it starts to use must exist in both.
struct NumberRule {
    using Value = double;
    static void Read(const std::string& text) { ReadNumberSystem(text); }
    static double& Entry(int r, int c) { return NumberMatrix[r][c]; }
    static double Rhs(int r) { return NumberRhs[r]; }
    // Passing true says the matrix is already loaded, so the text argument goes unread and a
    // column the driver has replaced stays in place.
    static double Determinant(DetName name) {
        return MatrixSize == 2 ? NumberDet2("", true, name) : NumberDet3("", true, name);
    }
    // Also what the rounding leaves of a zero determinant (0.1*0.9 - 0.3*0.3).
    static bool IsZero(double det) { return NumberDeterminantCountsAsZero(det); }
    // The division is done in extended precision and rounded once, on the way back to double.
    static double Quotient(double delta, double det) { return RoundToDouble(ExtDiv(delta, det)); }
    // A determinant as its expansion writes it, an unknown with three decimals.
    static worked::Expr DeterminantValue(double det) { return NumberValue(det, 2); }
    static worked::Expr UnknownValue(double x) { return NumberValue(x, 3); }
};

struct FractionRule {
    using Value = Fraction;
    static void Read(const std::string& text) { ReadFractionSystem(text, false); }
    static Fraction& Entry(int r, int c) { return FractionMatrix[r][c]; }
    static Fraction Rhs(int r) { return FractionRhs[r]; }
    // The fraction routines return nothing and leave the reduced value in DetResult, which the
    // next determinant overwrites; returning by value gives the driver its own copy.
    static Fraction Determinant(DetName name) {
        if (MatrixSize == 2)
            FractionDet2("", true, name);
        else
            FractionDet3("", true, name);
        return DetResult;
    }
    static bool IsZero(const Fraction& det) { return det.Num == 0; }
    // FractionDiv and FractionNormalize both leave their result in FractionResult, so it is read
    // only after the second call.
    static Fraction Quotient(Fraction delta, Fraction det) {
        FractionDiv(delta, det);
        FractionNormalize(FractionResult);
        return FractionResult;
    }
    static worked::Expr DeterminantValue(Fraction det) { return FractionValue(det); }
    static worked::Expr UnknownValue(Fraction x) { return FractionValue(x); }
};

// For 2,1,5 / 1,3,10 the determinant is 2*3-1*1 = 5, Delta1 is 5*3-10*1 = 5 and Delta2 is 2*10-1*5
// = 15, giving X[1] = 1 and X[2] = 3.
template <typename Rule> void Cramer(const std::string& text) {
    const int n = MatrixSize;
    // This check must come first: the rules treat a size other than 2 as 3, and the arrays below
    // have room for indices 1 to 3.
    if (n != 2 && n != 3)
        throw Exception("Правило Крамера — для 2 или 3 неизвестных, а в системе " +
                        CountedNoun(n, "неизвестное", "неизвестных", "неизвестных") +
                        ": выберите «Исследование системы»");
    Rule::Read(text);

    // The headings name the determinant that follows: "Det=", "Delta1=".
    worked::TextStyle heading;
    heading.TightFirstRelation = true;
    heading.AppendedDeterminantIndices = true;
    Record(worked::Formula{worked::Chain(worked::Det()).Equals(worked::Expr{}), heading});
    // Column 0 stands for the system's own determinant.
    const typename Rule::Value det = Rule::Determinant(DetName{0, true});
    // No quotient over a zero determinant: the ranks tell what the system has instead.
    if (Rule::IsZero(det)) {
        RecordLine(worked::LineKind::Message, "Определитель системы равен нулю: правило Крамера неприменимо.");
        RecordSingularSystemVerdict(text);
        return;
    }
    typename Rule::Value delta[4];
    typename Rule::Value x[4];
    for (int k = 1; k <= n; ++k) {
        // Column k is set aside and put back after its determinant; otherwise Delta2 would be
        // computed with column 1 still holding the right-hand sides.
        typename Rule::Value saved[4];
        for (int r = 1; r <= n; ++r) {
            saved[r] = Rule::Entry(r, k);
            Rule::Entry(r, k) = Rule::Rhs(r);
        }
        Record(worked::Formula{worked::Chain(worked::Det({k})).Equals(worked::Expr{}), heading});
        delta[k] = Rule::Determinant(DetName{k, false});
        x[k] = Rule::Quotient(delta[k], det);
        for (int r = 1; r <= n; ++r)
            Rule::Entry(r, k) = saved[r];
    }

    RecordLine(worked::LineKind::Blank, "");
    // "X[1]=Delta1/Det= 2": the typeset faces also show the quotient of the values, 24/12.
    worked::TextStyle answer;
    answer.ClosedFirstRelation = true;
    answer.TightRelations = true;
    answer.AppendedDeterminantIndices = true;
    // Bits count the chain's members from zero: the unknown is 0, Delta/Det is 1, the quotient of
    // values is 2 and the result is 3.
    answer.TypesetOnly = 1U << 2;
    for (int k = 1; k <= n; ++k)
        Record(
            worked::Formula{worked::Chain(worked::Unknown(k))
                                .Equals(worked::Quotient(worked::Det({k}), worked::Det()))
                                .Equals(worked::Quotient(Rule::DeterminantValue(delta[k]), Rule::DeterminantValue(det)))
                                .Equals(Rule::UnknownValue(x[k])),
                            answer, true});
}

} // namespace

// MatrixSize must already hold the number of unknowns, as RunCramerCommand sets it from the first
// line.
void NumberCramer(const std::string& text) {
    Cramer<NumberRule>(text);
}

void FractionCramer(const std::string& text) {
    Cramer<FractionRule>(text);
}

} // namespace tavrix
