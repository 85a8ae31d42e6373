// The arithmetic of the row reduction in the field of a root a + b·√d: exact,
// every result checked against the working size of fraction mode.
#pragma once

#include <string>

#include "exact/ExactRational.h"
#include "exact/Surd.h"
#include "worked/Solution.h"

namespace tavrix::eigen {

struct SurdArithmetic {
    using Value = Surd;
    static constexpr worked::Numbers Numbers = worked::Numbers::Decimals;

    static void NoteTyped(const Value& /*value*/) {}
    static bool IsZero(const Value& v) { return v.IsZero(); }
    static bool IsExactZero(const Value& v) { return v.IsZero(); }
    static bool IsOne(const Value& v) { return v == Surd(ExactRational(1)); }
    static bool IsNegative(const Value& v) { return v.IsReal() && v.Sign() < 0; }
    static Value Quotient(const Value& a, const Value& b) { return Checked(a / b); }
    static void SubtractMultiple(Value& target, const Value& source, const Value& factor) {
        target = Checked(target - source * factor);
    }
    static void Divide(Value& target, const Value& by) { target = Checked(target / by); }
    static Value Negated(const Value& v) { return -v; }
    static Value Reciprocal(const Value& v) { return Checked(Surd(ExactRational(1)) / v); }
    static Value Product(const Value& a, const Value& b) { return Checked(a * b); }
    static Value Sum(const Value& a, const Value& b) { return Checked(a + b); }
    static Value Checked(Value v) {
        CheckWorkingSize(v.Rational());
        CheckWorkingSize(v.Coefficient());
        return v;
    }
    static void AppendEntry(std::string& out, const Value& v) { AppendSurd(out, v); }
    static void AppendValue(std::string& out, const Value& v) { AppendSurd(out, v); }
    static worked::Number ValueNumber(const Value& v) { return worked::Number::Exact(v); }
    // An entry is a formula of the record, its text AppendEntry's: "1/7 + i√13/7" is no fraction n/d.
    static worked::Expr EntryExpr(const Value& v) { return worked::Num(worked::Number::Exact(v)); }
};

} // namespace tavrix::eigen
