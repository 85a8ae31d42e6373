// Vector expressions as the entry writes them: names, point pairs, i, j, k and
// their combinations with number coefficients.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::geometry {

enum class AtomKind { Vector, PointPair, Unit };

// One vector of a combination: a named vector ("a", "b2"), the vector from one
// point to another ("AB", "M0M1"), or a unit vector (First is "i", "j" or "k").
struct Atom {
    AtomKind Kind = AtomKind::Vector;
    std::string First;
    std::string Second;
};

// [-] [coefficient] atom; the coefficient is kept as typed ("2", "1/2", "0.5"),
// to be read in the mode of the run; empty for 1.
struct Term {
    bool Negative = false;
    std::string Coefficient;
    Atom Of;
};

struct VectorExpression {
    std::vector<Term> Terms;
    // A lone atom with no coefficient: a name or a point pair as it stands.
    bool IsAtom() const { return Terms.size() == 1 && !Terms[0].Negative && Terms[0].Coefficient.empty(); }
};

// The place where a text stopped making sense, for the message that names it.
struct SyntaxError {
    std::size_t At;
};

// A name read at `at` of a text without spaces, Cyrillic look-alikes read as
// the Latin letters: a point is a capital letter with optional digits, a vector
// a small one. Advances `at` and returns true when one is there.
bool ReadPointName(std::string_view text, std::size_t& at, std::string& name);
bool ReadVectorName(std::string_view text, std::size_t& at, std::string& name);
// One vector at `at`: a name (i, j, k the unit vectors), n(P) or s(L), or a
// point pair AB; a SyntaxError where none stands.
Atom ReadAtom(std::string_view text, std::size_t& at);

// Reads the longest expression at `at`; throws SyntaxError where no term can start.
VectorExpression ReadExpression(std::string_view text, std::size_t& at);
// The whole of `text` as one expression, or a SyntaxError.
VectorExpression WholeExpression(std::string_view text, std::size_t offset = 0);
// Whether `text` is exactly one expression.
bool IsExpression(std::string_view text);

// The task form "2a-3b+AB" (spaced: "2a - 3b + AB").
void AppendExpression(std::string& out, const VectorExpression& expression, bool spaced);
std::string AtomName(const Atom& atom);

} // namespace tavrix::geometry
