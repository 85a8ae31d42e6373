// Reading and writing vector expressions.
#include "geometry/Expression.h"

#include "port/EntryText.h"

namespace tavrix::geometry {

namespace {

// Reads vector expressions by recursive descent and writes them back as text. The readers share a
// cursor `at` over text without spaces and move it past what they take. Names and coefficients
// answer false and leave the cursor in place when nothing fits, while atoms and expressions throw
// a SyntaxError holding a position. ReadExpression builds terms from coefficients and atoms and
// stops at the first character that cannot continue them; WholeExpression also demands that the
// text ends there.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A Latin letter at `at` (or its Cyrillic look-alike): the letter and its length, 0 for none.
std::size_t LetterAt(std::string_view text, std::size_t at, char& letter) {
    if (at >= text.size()) return 0;
    const char c = text[at];
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        letter = c;
        return 1;
    }
    return LatinLookAlike(text, at, letter);
}

// Counts digits without the letter, so a name has at most seven characters. From "a1234567" the
// name is "a123456"; the last 7 stays unread and WholeExpression then fails at position 7.
constexpr std::size_t MaxNameDigits = 6;

bool ReadName(std::string_view text, std::size_t& at, std::string& name, bool capital) {
    char letter = 0;
    const std::size_t length = LetterAt(text, at, letter);
    // The case is tested on the Latin letter, after any look-alike is replaced, and nothing has
    // been changed yet when this fails.
    if (length == 0 || (letter >= 'A' && letter <= 'Z') != capital) return false;
    name.assign(1, letter);
    at += length;
    // A few digits at most: a name stays short enough to quote in any message.
    while (at < text.size() && IsDigit(text[at]) && name.size() <= MaxNameDigits)
        name += text[at++];
    return true;
}

// A coefficient: digits with an optional decimal point or fraction bar and more digits.
bool ReadCoefficient(std::string_view text, std::size_t& at, std::string& coefficient) {
    std::size_t p = at;
    while (p < text.size() && IsDigit(text[p]))
        ++p;
    if (p == at) return false;
    // The point or bar is taken only with a digit after it: "2/3a" gives "2/3", but "2.a" gives
    // "2" and leaves the point for the atom to fail on.
    if (p + 1 < text.size() && (text[p] == '.' || text[p] == '/') && IsDigit(text[p + 1])) {
        ++p;
        while (p < text.size() && IsDigit(text[p]))
            ++p;
    }
    coefficient.assign(text.substr(at, p - at));
    at = p;
    return true;
}

} // namespace

bool ReadPointName(std::string_view text, std::size_t& at, std::string& name) {
    return ReadName(text, at, name, true);
}

bool ReadVectorName(std::string_view text, std::size_t& at, std::string& name) {
    return ReadName(text, at, name, false);
}

// atom = vector name ["(" plane or line ")"] | point name point name
Atom ReadAtom(std::string_view text, std::size_t& at) {
    Atom atom;
    const std::size_t start = at;
    if (ReadVectorName(text, at, atom.First)) {
        // Only the bare letters are unit vectors; "i1" is an ordinary name.
        atom.Kind = (atom.First == "i" || atom.First == "j" || atom.First == "k") ? AtomKind::Unit : AtomKind::Vector;
        // n(P), s(L): the normal of a plane, the direction of a line (P, L, ABC or AB).
        if ((atom.First == "n" || atom.First == "s") && at < text.size() && text[at] == '(') {
            // A separate cursor, so that `at` moves on only once the closing bracket is found.
            std::size_t p = at + 1;
            std::string name;
            std::string names;
            if (ReadVectorName(text, p, name)) {
                names = name;
            } else {
                while (p < text.size() && ReadPointName(text, p, name))
                    names += name;
            }
            if (names.empty() || p >= text.size() || text[p] != ')') throw SyntaxError{at + 1};
            // The whole call becomes the name, with look-alikes already Latin, so AtomName prints
            // it unchanged. The number of points is not checked here.
            atom.First += "(" + names + ")";
            at = p + 1;
        }
        return atom;
    }
    if (ReadPointName(text, at, atom.First)) {
        atom.Kind = AtomKind::PointPair;
        if (!ReadPointName(text, at, atom.Second)) throw SyntaxError{start};
        return atom;
    }
    throw SyntaxError{at};
}

// expression = [sign] term {sign term};  term = [coefficient ["*"]] atom
VectorExpression ReadExpression(std::string_view text, std::size_t& at) {
    VectorExpression expression;
    bool first = true;
    for (;;) {
        Term term;
        const std::size_t start = at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            term.Negative = text[at] == '-';
            ++at;
        } else if (!first) {
            // A missing sign after a term is no error: reading "a,b" returns a with `at` on the
            // comma.
            break;
        }
        // A star counts only after a coefficient. "-1/2*AB" gives Negative, "1/2" and the pair AB.
        if (ReadCoefficient(text, at, term.Coefficient) && at < text.size() && text[at] == '*') ++at;
        if (at >= text.size()) throw SyntaxError{at};
        term.Of = ReadAtom(text, at);
        (void)start;
        expression.Terms.push_back(std::move(term));
        first = false;
    }
    return expression;
}

VectorExpression WholeExpression(std::string_view text, std::size_t offset) {
    std::size_t at = 0;
    VectorExpression expression;
    try {
        expression = ReadExpression(text, at);
    } catch (const SyntaxError& error) {
        // Positions are counted within `text`; the offset turns them into places in the longer
        // line it was cut from.
        throw SyntaxError{offset + error.At};
    }
    if (at != text.size()) throw SyntaxError{offset + at};
    return expression;
}

bool IsExpression(std::string_view text) {
    try {
        WholeExpression(text);
        return true;
    } catch (const SyntaxError&) {
        return false;
    }
}

std::string AtomName(const Atom& atom) {
    return atom.First + atom.Second;
}

// Writes no leading plus and no star, so "+a-1/2*AB" comes back as "a-1/2AB".
void AppendExpression(std::string& out, const VectorExpression& expression, bool spaced) {
    bool first = true;
    for (const Term& term : expression.Terms) {
        if (!first) {
            if (spaced) out += ' ';
            out += term.Negative ? '-' : '+';
            if (spaced) out += ' ';
        } else if (term.Negative) {
            out += '-';
        }
        first = false;
        out += term.Coefficient;
        out += AtomName(term.Of);
    }
}

} // namespace tavrix::geometry
