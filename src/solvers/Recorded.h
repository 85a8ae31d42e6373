// The values of the original commands as the worked solution records them:
// each written by its leaf exactly as the command's own formatter writes it.
#pragma once

#include <string>

#include "fraction/Fraction.h"
#include "matrix/FormatFixed.h"
#include "platform/Conversions.h"
#include "worked/Formula.h"

namespace tavrix {

// A fraction as it stands ("n", or "n/d" for a denominator other than 1), unreduced.
inline worked::Expr FractionValue(Fraction f) {
    worked::Number n;
    n.Num.clear();
    AppendInt(n.Num, f.Num);
    if (f.Den != 1) AppendInt(n.Den, f.Den);
    return worked::Num(std::move(n));
}

// A Double with the fixed format's `decimals` digits after the separator.
inline worked::Expr NumberValue(double value, int decimals) {
    std::string printed;
    AppendFormatFixed(printed, value, 15, decimals);
    return worked::Num(worked::Number::Decimal(printed, value));
}

} // namespace tavrix
