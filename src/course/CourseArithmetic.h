// The two arithmetics of the course commands: exact rationals of unbounded size
// (fraction mode) and Doubles computed in extended precision (number mode).
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "Parsing/GeneralFormat.h"
#include "course/RationalEntry.h"
#include "matrix/Printers.h"
#include "matrix/Readers.h"
#include "platform/Extended.h"
#include "worked/Solution.h"

namespace tavrix {

// The significant digits of a number-mode final value: the last digits of a
// value computed in extended precision and stored as a Double are the noise of
// its rounding (0.0813999999999998 for 0.0814), and twelve are clear of it.
inline constexpr int CourseAnswerDigits = 12;

struct FractionArithmetic {
    using Value = ExactRational;
    static constexpr worked::Numbers Numbers = worked::Numbers::Fractions;

    static Value Read(std::string_view entry) { return RationalEntry(entry); }
    static void NoteTyped(const Value& /*value*/) {}
    static bool IsZero(const Value& v) { return v.is_zero(); }
    static bool IsExactZero(const Value& v) { return v.is_zero(); }
    static bool IsOne(const Value& v) { return v == 1; }
    static bool IsNegative(const Value& v) { return v.sign() < 0; }
    // Every result is checked against the working size, so no run grows past it.
    static Value Quotient(const Value& a, const Value& b) { return Checked(a / b); }
    static void SubtractMultiple(Value& target, const Value& source, const Value& factor) {
        target -= source * factor;
        CheckWorkingSize(target);
    }
    static void Divide(Value& target, const Value& by) {
        target /= by;
        CheckWorkingSize(target);
    }
    static Value Negated(const Value& v) { return -v; }
    static Value Reciprocal(const Value& v) { return 1 / v; }
    static Value Product(const Value& a, const Value& b) { return Checked(a * b); }
    static Value Sum(const Value& a, const Value& b) { return Checked(a + b); }
    static Value Checked(Value v) {
        CheckWorkingSize(v);
        return v;
    }
    static void AppendEntry(std::string& out, const Value& v) { AppendRational(out, v); }
    static void AppendValue(std::string& out, const Value& v) { AppendRational(out, v); }
    // A value as a number of the record (a row note's factor), its text AppendValue's.
    static worked::Number ValueNumber(const Value& v) { return worked::Number::Exact(v); }
};

// Every quotient, product and difference is formed in extended precision and
// rounded once, when it is stored, as the Gauss command does. A value counts
// as zero when its magnitude is at most ZeroScale times the largest magnitude
// typed (so exactly zero when everything typed is zero).
struct NumberArithmetic {
    using Value = double;
    static constexpr worked::Numbers Numbers = worked::Numbers::Decimals;
    static constexpr double ZeroScale = 1E-12;

    double Largest = 0;
    double Threshold = 0;

    static Value Read(std::string_view entry) { return NumberEntry(entry); }
    void NoteTyped(double v) {
        if (std::fabs(v) <= Largest) return;
        Largest = std::fabs(v);
        Threshold = ZeroScale * Largest;
    }
    bool IsZero(double v) const { return std::fabs(v) <= Threshold; }
    static bool IsExactZero(double v) { return v == 0; }
    static bool IsOne(double v) { return v == 1; }
    static bool IsNegative(double v) { return v < 0; }
    static double Quotient(double a, double b) { return RoundToDouble(ExtDiv(a, b)); }
    static void SubtractMultiple(double& target, double source, double factor) {
        target = RoundToDouble(ExtSub(target, ExtMul(source, factor)));
    }
    static void Divide(double& target, double by) { target = Quotient(target, by); }
    static double Negated(double v) { return -v; }
    static double Reciprocal(double v) { return Quotient(1, v); }
    static double Product(double a, double b) { return RoundToDouble(ExtMul(a, b)); }
    static double Sum(double a, double b) { return RoundToDouble(ExtAdd(a, b)); }
    static void AppendEntry(std::string& out, double v) { AppendBlockNumber(out, v); }
    // A zero of either sign is written "0".
    static void AppendValue(std::string& out, double v) { out += FormatGeneral(v == 0 ? 0.0 : v, CourseAnswerDigits); }
    static worked::Number ValueNumber(double v) {
        std::string text;
        AppendValue(text, v);
        return worked::Number::Decimal(text, v);
    }
};

} // namespace tavrix
