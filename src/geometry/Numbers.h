// The two arithmetics of the vector tasks: exact rationals with square roots in
// lowest terms (fraction mode) and Doubles formed in extended precision (number mode).
#pragma once

#include <string>
#include <string_view>

#include "course/RationalEntry.h"
#include "exact/Surd.h"
#include "geometry/Entry.h"
#include "worked/Solution.h"

namespace tavrix::geometry {

// A Double whose every sum, difference, product and quotient is formed in
// extended precision and rounded once, as the course commands' number mode does.
struct Real {
    double V = 0;
    Real() = default;
    Real(double v) : V(v) {} // NOLINT: a Double is one
    Real operator+(Real other) const;
    Real operator-(Real other) const;
    Real operator*(Real other) const;
    Real operator/(Real other) const;
    Real operator-() const { return Real(-V); }
    bool operator==(const Real& other) const { return V == other.V; }
    Real& operator+=(Real other) { return *this = *this + other; }
    Real& operator-=(Real other) { return *this = *this - other; }
};

struct ExactNumbers {
    using Value = ExactRational;
    using Root = Surd;
    static constexpr worked::Numbers Kind = worked::Numbers::Fractions;

    static Value Read(std::string_view text) { return RationalEntry(text); }
    static bool IsZero(const Value& v) { return v.is_zero(); }
    static int Sign(const Value& v) { return v.sign(); }
    // Zero within the arithmetic's reach of a value of the given scale: exactly zero here.
    static bool IsNegligible(const Value& v, const Value& /*scale*/) { return v.is_zero(); }
    static Root Sqrt(const Value& v) { return Surd::SquareRoot(v); }
    static Root ToRoot(const Value& v) { return Root(v); }
    static bool IsRational(const Root& r) { return r.IsRational(); }
    static Value RationalOf(const Root& r) { return r.Rational(); }
    static bool IsZeroRoot(const Root& r) { return r.IsZero(); }
    // Sums, products and quotients that stay within one root; any other (two
    // different roots added, a sum with a root divided by another root) has no
    // exact form here and is refused with a message that proposes number mode.
    static Root Add(const Root& a, const Root& b);
    static Root Product(const Root& a, const Root& b);
    static Root Quotient(const Root& a, const Root& b);

    static void Append(std::string& out, const Value& v) { AppendRational(out, v); }
    // An entry of a block, as the course commands' blocks write it.
    static void AppendCell(std::string& out, const Value& v) { AppendRational(out, v); }
    // The exact form alone, "3√5".
    static void AppendExact(std::string& out, const Root& r) { AppendSurd(out, r); }
    // The result field's form: "3√5 ≈ 6.7082", or the rational alone.
    static void AppendRootValue(std::string& out, const Root& r);
    // The values as leaves of a formula, and the digits after " ≈ " of an irrational one (none for a rational).
    static worked::Number Leaf(const Value& v) { return worked::Number::Exact(v); }
    static worked::Number RootLeaf(const Root& r) { return worked::Number::Exact(r); }
    // An entry of a block as a leaf.
    static worked::Number CellLeaf(const Value& v) { return worked::Number::Exact(v); }
    static std::string Approximation(const Root& r);
    // The angle of cosine `c`: π/3, or arccos(√6/3) ≈ 35.26°.
    static worked::Expr Angle(const Root& c);
    // Its text: "π/3", "arccos(√6/3) ≈ 35.26°".
    static void AppendAngle(std::string& out, const Root& c);
    // The cosine of a given angle; only the angles whose cosine is exact.
    static Root CosineOf(const AngleDefinition& angle);
    static Root SineOf(const AngleDefinition& angle);
};

struct FloatNumbers {
    using Value = Real;
    using Root = Real;
    static constexpr worked::Numbers Kind = worked::Numbers::Decimals;

    static Value Read(std::string_view text);
    static bool IsZero(Real v) { return v.V == 0; }
    static int Sign(Real v) { return v.V > 0 ? 1 : v.V < 0 ? -1 : 0; }
    // |v| at most 10^-12 of `scale`: what remains of a zero after rounding.
    static bool IsNegligible(Real v, Real scale);
    static Root Sqrt(Real v);
    static Root ToRoot(Real v) { return v; }
    static bool IsRational(Real /*r*/) { return true; }
    static Value RationalOf(Real r) { return r; }
    static bool IsZeroRoot(Real r) { return r.V == 0; }
    static Root Add(Real a, Real b) { return a + b; }
    static Root Product(Real a, Real b) { return a * b; }
    static Root Quotient(Real a, Real b) { return a / b; }

    static void Append(std::string& out, Real v);
    static void AppendCell(std::string& out, Real v);
    static void AppendExact(std::string& out, Real r) { Append(out, r); }
    static void AppendRootValue(std::string& out, Real r) { Append(out, r); }
    static worked::Number Leaf(Real v);
    static worked::Number RootLeaf(Real r) { return Leaf(r); }
    static worked::Number CellLeaf(Real v);
    static std::string Approximation(Real /*r*/) { return {}; }
    // In degrees: 60°.
    static worked::Expr Angle(Real c);
    static void AppendAngle(std::string& out, Real c);
    static Root CosineOf(const AngleDefinition& angle);
    static Root SineOf(const AngleDefinition& angle);
};

} // namespace tavrix::geometry
