// The eigen command's formulas and their recording.
#include "eigen/Formulas.h"

#include <utility>
#include <vector>

#include "eigen/RealRoots.h"
#include "port/WindowServices.h"

namespace tavrix::eigen {

using namespace worked;

TextStyle EigenStyle() {
    TextStyle style;
    style.AppendedNames = true;
    style.Superscripts = true;
    style.CloseCoefficients = true;
    return style;
}

Expr Lambda(int index) {
    return index == 0 ? Named("λ") : Named("λ", {index});
}

// The writer decides what the formula holds: with AppendRational the exact fraction itself, with
// another writer its text together with the nearest Double.
Expr Coefficient(const ExactRational& value, NumberWriter write) {
    if (write == static_cast<NumberWriter>(AppendRational)) return Num(Number::Exact(value));
    std::string text;
    write(text, value);
    return Num(Number::Decimal(text, NearestDouble(value)));
}

Expr PolynomialExpr(const Polynomial& p, NumberWriter write) {
    if (p.IsZero()) return Int(0);
    std::vector<std::pair<char, Expr>> terms;
    for (int k = p.Degree(); k >= 0; --k) {
        const ExactRational c = p.At(k);
        if (c.is_zero()) continue;
        const ExactRational magnitude = abs(c);
        Expr power = k == 1 ? Lambda() : Power(Lambda(), Int(k));
        // The sign goes into the pair and the term holds only the magnitude, and a magnitude of 1
        // is dropped before a power: -λ³ + 6λ² gives '-' with λ³ and '+' with 6 times λ².
        Expr term = k == 0           ? Coefficient(magnitude, write)
                    : magnitude == 1 ? std::move(power)
                                     : Product({Coefficient(magnitude, write), std::move(power)});
        terms.emplace_back(c.sign() < 0 ? '-' : '+', std::move(term));
    }
    // A lone positive term is returned bare, while a lone negative one stays in a Sum, which
    // carries its minus.
    return terms.size() == 1 && terms[0].first == '+' ? std::move(terms[0].second) : Sum(std::move(terms));
}

// An entry as a formula: 4, -λ, 6-λ (its sign unspaced, as the block writes it).
Expr EntryExpr(const Polynomial& entry, NumberWriter write) {
    // The coefficient of λ is not read, so an entry of degree 1 must have the form a - λ. A zero a
    // leaves -λ, and a = -2 gives -2-λ.
    const ExactRational a = entry.At(0);
    if (entry.Degree() < 1) return Coefficient(a, write);
    if (a.is_zero()) return Negate(Lambda());
    Expr sum = Sum({{a.sign() < 0 ? '-' : '+', Coefficient(abs(a), write)}, {'-', Lambda()}});
    sum.Unspaced = true;
    return sum;
}

Expr Value(const Surd& value) {
    return Num(Number::Exact(value));
}

void RecordFormula(Expr formula, bool framed) {
    worked::Formula item(std::move(formula), EigenStyle());
    item.Result = framed;
    Record(std::move(item));
}

void RecordSentence(LineKind kind, Expr formula) {
    worked::Formula item = Sentence(kind, std::move(formula));
    // Set after Sentence has built the item, so that headings and verdicts are written with the
    // same conventions as the lines of RecordFormula.
    item.Style = EigenStyle();
    Record(std::move(item));
}

Expr RootHeading(int index, Relation relation, Expr value) {
    return Series({Chain(Lambda(index)).Is(relation, std::move(value)), Text(":")});
}

} // namespace tavrix::eigen
