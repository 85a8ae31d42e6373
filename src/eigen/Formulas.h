// The eigen command's lines as formulas of the record: the polynomial in λ,
// the trials, the discriminant, the roots and the answers, each built of its
// values so that the typeset faces set powers, roots and i.
#pragma once

#include <string>
#include <string_view>

#include "eigen/Polynomial.h"
#include "exact/Surd.h"
#include "worked/Formula.h"
#include "worked/Solution.h"

namespace tavrix::eigen {

// The result field's conventions of the command's formulas: λ², "6λ", "λ1".
worked::TextStyle EigenStyle();

// λ, λ1.
worked::Expr Lambda(int index = 0);
// A coefficient as `write` gives it: an exact fraction, or number mode's text.
worked::Expr Coefficient(const ExactRational& value, NumberWriter write);
// -λ³ + 6λ² - 11λ + 6 as a sum of its terms; 0 for zero.
worked::Expr PolynomialExpr(const Polynomial& p, NumberWriter write = AppendRational);
worked::Expr Value(const Surd& value);
// An entry of A - λE: 4, -λ, 6-λ (its sign unspaced, as the block writes it).
worked::Expr EntryExpr(const Polynomial& entry, NumberWriter write = AppendRational);

// Records a line of the working as its formula: the line is the formula's
// text in EigenStyle, and the typeset faces set the same formula.
void RecordFormula(worked::Expr formula, bool framed = false);
// Records a line of `kind` (a heading «λ1 = 6:», a verdict) as its formula, in EigenStyle.
void RecordSentence(worked::LineKind kind, worked::Expr formula);
// A heading of the working that names a root and ends in a colon: «λ1 = 2 + i√13:».
worked::Expr RootHeading(int index, worked::Relation relation, worked::Expr value);

} // namespace tavrix::eigen
