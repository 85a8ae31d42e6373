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
#include "solvers/SystemShape.h"
#include "worked/Solution.h"

namespace tavrix {

namespace {

struct NumberRule {
    using Value = double;
    static void Read(const std::string& text) { ReadNumberSystem(text); }
    static double& Entry(int r, int c) { return NumberMatrix[r][c]; }
    static double Rhs(int r) { return NumberRhs[r]; }
    static double Determinant() { return MatrixSize == 2 ? NumberDet2("", true) : NumberDet3("", true); }
    // Also what the rounding leaves of a zero determinant (0.1*0.9 - 0.3*0.3).
    static bool IsZero(double det) { return NumberDeterminantCountsAsZero(det); }
    static double Quotient(double delta, double det) { return RoundToDouble(ExtDiv(delta, det)); }
    static void AppendValue(std::string& out, double x) { AppendFormatFixed(out, x, 15, 3); }
};

struct FractionRule {
    using Value = Fraction;
    static void Read(const std::string& text) { ReadFractionSystem(text, false); }
    static Fraction& Entry(int r, int c) { return FractionMatrix[r][c]; }
    static Fraction Rhs(int r) { return FractionRhs[r]; }
    static Fraction Determinant() {
        if (MatrixSize == 2)
            FractionDet2("", true);
        else
            FractionDet3("", true);
        return DetResult;
    }
    static bool IsZero(const Fraction& det) { return det.Num == 0; }
    static Fraction Quotient(Fraction delta, Fraction det) {
        FractionDiv(delta, det);
        FractionNormalize(FractionResult);
        return FractionResult;
    }
    static void AppendValue(std::string& out, Fraction x) { AppendFraction(out, x); }
};

template <typename Rule> void Cramer(const std::string& text) {
    const int n = MatrixSize;
    if (n != 2 && n != 3)
        throw Exception("Правило Крамера — для 2 или 3 неизвестных, а в системе " +
                        CountedNoun(n, "неизвестное", "неизвестных", "неизвестных") +
                        ": выберите «Исследование системы»");
    Rule::Read(text);

    RecordLine(worked::LineKind::Heading, "Det=");
    const typename Rule::Value det = Rule::Determinant();
    // No quotient over a zero determinant: the ranks tell what the system has instead.
    if (Rule::IsZero(det)) {
        RecordLine(worked::LineKind::Message, "Определитель системы равен нулю: правило Крамера неприменимо.");
        RecordSingularSystemVerdict(text);
        return;
    }
    typename Rule::Value x[4];
    for (int k = 1; k <= n; ++k) {
        typename Rule::Value saved[4];
        for (int r = 1; r <= n; ++r) {
            saved[r] = Rule::Entry(r, k);
            Rule::Entry(r, k) = Rule::Rhs(r);
        }
        std::string heading = "Delta";
        AppendInt(heading, k);
        heading += '=';
        RecordLine(worked::LineKind::Heading, heading);
        x[k] = Rule::Quotient(Rule::Determinant(), det);
        for (int r = 1; r <= n; ++r)
            Rule::Entry(r, k) = saved[r];
    }

    RecordLine(worked::LineKind::Text, "");
    for (int k = 1; k <= n; ++k) {
        std::string name = "X[";
        AppendInt(name, k);
        name += ']';
        std::string lead = name + "=Delta";
        AppendInt(lead, k);
        lead += "/Det= ";
        std::string value;
        Rule::AppendValue(value, x[k]);
        RecordAnswer(std::move(name), std::move(lead), std::move(value));
    }
}

} // namespace

void NumberCramer(const std::string& text) {
    Cramer<NumberRule>(text);
}

void FractionCramer(const std::string& text) {
    Cramer<FractionRule>(text);
}

} // namespace tavrix
