// The items whose leaves are still the engines' texts, as formulas for the
// one typeset pass: a block's plain entries ("3", "-1/2", "1,25E-3"), an
// expansion's name and factors ("X[1]", "-3/1") and an answer's value
// ("2 - 3*X[3]", "X[3], X[4]"). This file is the one place of the core that
// reads such a text; every typeset face writes what it returns.
#include <optional>
#include <utility>
#include <vector>

#include "worked/Solution.h"

namespace tavrix::worked {

namespace {

// A number as the working writes one: digits, sign, point or comma, exponent.
bool IsNumberText(std::string_view text) {
    // An empty text is no number; TextNumber relies on this refusal when it looks at text[0]
    // straight after the check.
    if (text.empty()) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+' || c == 'E' || c == 'e'))
            return false;
    return true;
}

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// An answer's value in pieces: numbers, unknowns X[k], "*", the signs
// between terms, the commas between unknowns, and the rest as words.
enum class Token : std::uint8_t { Number, Unknown, Times, Sign, Comma, Rest };

// Calls `take` for the pieces from left to right, each a view into `value`; spaces are dropped. "2
// - 3*X[3]" gives Number "2", Sign "-", Number "3", Times and Unknown "X[3]".
template <typename Take> void ForEachToken(std::string_view value, Take&& take) {
    std::size_t i = 0;
    while (i < value.size()) {
        const char c = value[i];
        if (c == ' ') {
            ++i;
        } else if (c == '*') {
            take(Token::Times, value.substr(i, 1));
            ++i;
        } else if (c == 'X' && i + 1 < value.size() && value[i + 1] == '[' &&
                   value.find(']', i) != std::string_view::npos) {
            const auto close = value.find(']', i);
            take(Token::Unknown, value.substr(i, close - i + 1));
            i = close + 1;
        } else if ((c >= '0' && c <= '9') || ((c == '-' || c == '+') && i == 0)) {
            // A sign at the very start of the value belongs to its number, so "-3*X[1]" begins
            // with Number "-3"; a later sign is a Sign of its own.
            std::size_t end = i + 1;
            while (end < value.size() && value[end] != ' ' && value[end] != '*') {
                // A comma followed by a space parts two items, while any other comma is a decimal
                // one: "1,25" stays whole and "2, 3" gives "2", Comma, "3".
                if (value[end] == ',' && end + 1 < value.size() && value[end + 1] == ' ') break;
                ++end;
            }
            take(Token::Number, value.substr(i, end - i));
            i = end;
        } else if (c == '-' || c == '+') {
            take(Token::Sign, value.substr(i, 1));
            ++i;
        } else if (c == ',') {
            take(Token::Comma, value.substr(i, 1));
            ++i;
        } else {
            // The first character that fits no other piece ends the walk: the remainder goes out
            // as one Rest, so no token can follow it.
            take(Token::Rest, value.substr(i));
            break;
        }
    }
}

} // namespace

// Reads a name of letters and bracketed indices into its formula; a name of another shape comes
// back as plain text, so nothing is lost from the display.
Expr NameExpr(std::string_view name) {
    if (name.empty() || name == "Det") return Det();
    const auto open = name.find('[');
    if (open == std::string_view::npos || open == 0 || name.back() != ']') return Text(name);
    const std::string_view letters = name.substr(0, open);
    for (const char c : letters)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return Text(name);
    std::vector<int> indices;
    // Cuts out what stands between the brackets: for "A[1,2]", `open` is 1 and the size 6, so
    // three characters from position 2 give "1,2".
    std::string_view rest = name.substr(open + 1, name.size() - open - 2);
    while (true) {
        const auto comma = rest.find(',');
        std::string_view index = rest.substr(0, comma);
        while (!index.empty() && index.front() == ' ')
            index.remove_prefix(1);
        while (!index.empty() && index.back() == ' ')
            index.remove_suffix(1);
        // Indices of up to four digits: a matrix has at most 29 rows.
        if (!IsDigits(index) || index.size() > 4) return Text(name);
        // At most four digits were let through, so the value stays within 9999 and cannot
        // overflow.
        int value = 0;
        for (const char c : index)
            value = value * 10 + (c - '0');
        indices.push_back(value);
        if (comma == std::string_view::npos) break;
        // After a trailing comma, as in "X[1,]", `rest` is empty and the next round returns the
        // name as text.
        rest.remove_prefix(comma + 1);
    }
    // The letters count only together with the number of indices: "X[3]" is an unknown, but
    // "X[1,2]" goes on to Named.
    if (letters == "X" && indices.size() == 1) return Unknown(indices[0]);
    if (letters == "A" && indices.size() == 2) return Complement(indices[0], indices[1]);
    if (letters == "M" && indices.size() == 2) return Minor(indices[0], indices[1]);
    return Named(letters, std::move(indices));
}

// Splits a number into sign, digits, denominator and power without converting it. Power is a view
// into `text`, so the parts must not outlive the caller's characters.
std::optional<NumberParts> TextNumber(std::string_view text) {
    NumberParts parts;
    const auto slash = text.find('/');
    if (slash != std::string_view::npos) {
        std::string_view num = text.substr(0, slash);
        // A fraction may carry a minus but no plus: "-3/1" gives Minus, "3" and "1", while "+3/1"
        // fails the digit check.
        parts.Minus = !num.empty() && num[0] == '-';
        if (parts.Minus) num.remove_prefix(1);
        parts.Digits = num;
        parts.Den = text.substr(slash + 1);
        if (!IsDigits(parts.Digits) || !IsDigits(parts.Den)) return std::nullopt;
        return parts;
    }
    if (!IsNumberText(text)) return std::nullopt;
    if (text[0] == '-' || text[0] == '+') {
        parts.Minus = text[0] == '-';
        text.remove_prefix(1);
    }
    // "1,25E-3" gives Digits "1,25" and Power "-3". A plus in the power is dropped, a minus stays
    // part of it.
    const auto e = text.find_first_of("Ee");
    parts.Digits = text.substr(0, e);
    if (e != std::string_view::npos) {
        parts.Power = text.substr(e + 1);
        if (!parts.Power.empty() && parts.Power[0] == '+') parts.Power.remove_prefix(1);
    }
    return parts;
}

Expr TextValue(std::string_view text) {
    const std::optional<NumberParts> parts = TextNumber(text);
    if (!parts) return Text(text);
    // Fractions and whole numbers keep their digits exactly as written; a text with a separator or
    // a power, such as "1,25", goes to Number::Decimal instead.
    if (!parts->Den.empty() || (parts->Power.empty() && IsDigits(parts->Digits))) {
        Number n;
        // The sign returns to the numerator, so "-1/2" becomes Num "-1" and Den "2"; a whole
        // number leaves Den empty.
        n.Num = parts->Minus ? "-" : "";
        n.Num += parts->Digits;
        n.Den = std::string(parts->Den);
        return Num(std::move(n));
    }
    return Num(Number::Decimal(text, 0));
}

Expr CellExpr(const Block& block, int r, int c) {
    // A formula stored for the entry takes precedence; its text is read only when there is none.
    if (const Expr* entry = block.EntryFormula(r, c)) return *entry;
    return TextValue(block.Text(r, c));
}

// Builds the chain name = sum = value. A lone factor or a lone term stands for itself, without a
// Product or Sum around it.
Expr ExpansionExpr(const Expansion& expansion) {
    std::vector<std::pair<char, Expr>> terms;
    for (std::size_t t = 0; t < expansion.Terms.size(); ++t) {
        const Term& term = expansion.Terms[t];
        std::vector<Expr> factors;
        for (const Factor& factor : term.Factors)
            factors.push_back(TextValue(factor.Value));
        Expr product = factors.size() == 1 ? std::move(factors[0]) : Product(std::move(factors));
        // The first term's own Sign is ignored and taken as plus, just as the text renderer writes
        // no sign before the first term.
        terms.emplace_back(t == 0 ? '+' : term.Sign, std::move(product));
    }
    Expr sum = terms.size() == 1 ? std::move(terms[0].second) : Sum(std::move(terms));
    if (expansion.Negated) sum = Negate(std::move(sum));
    return Chain(NameExpr(expansion.Name)).Equals(std::move(sum)).Equals(TextValue(expansion.Value));
}

// Both indices count from 0 and must exist. A negative factor goes without brackets only when it
// opens an expansion that is not negated: "-3*2", but "2*(-3)".
bool ExpansionBrackets(const Expansion& expansion, std::size_t term, std::size_t factor) {
    const std::optional<NumberParts> parts = TextNumber(expansion.Terms[term].Factors[factor].Value);
    return parts && parts->Minus && (term > 0 || factor > 0 || expansion.Negated);
}

// Gathers tokens on three levels: factors into a term, terms into an item, items into the answer.
// "2 - 3*X[3]" becomes one item of two terms, +2 and -(3*X[3]).
Expr AnswerExpr(const Answer& answer) {
    std::vector<Expr> items;
    std::vector<std::pair<char, Expr>> terms;
    std::vector<Expr> factors;
    char sign = '+';
    const auto endTerm = [&] {
        // Returning here leaves `sign` untouched, so a sign read just before a Rest is still there
        // when the Rest becomes a term.
        if (factors.empty()) return;
        terms.emplace_back(sign, factors.size() == 1 ? std::move(factors[0]) : Product(std::move(factors)));
        // The factors were moved from, which leaves the vector's contents unspecified; clearing
        // makes it ready for the next term.
        factors.clear();
        sign = '+';
    };
    const auto endItem = [&] {
        endTerm();
        if (terms.empty()) return;
        // A single term is unwrapped only under a plus. The second item of "X[3], -2" stays a Sum,
        // or its minus would be lost.
        items.push_back(terms.size() == 1 && terms[0].first == '+' ? std::move(terms[0].second)
                                                                   : Sum(std::move(terms)));
        terms.clear();
    };
    ForEachToken(answer.Value, [&](Token token, std::string_view text) {
        switch (token) {
        case Token::Number:
            factors.push_back(TextValue(text));
            break;
        case Token::Unknown:
            factors.push_back(NameExpr(text));
            break;
        case Token::Times:
            break;
        case Token::Sign:
            endTerm();
            sign = text[0];
            break;
        case Token::Comma:
            endItem();
            break;
        case Token::Rest:
            // Whatever else an answer holds is shown as it was written, after the sign before it.
            endTerm();
            terms.emplace_back(sign, Text(text));
            break;
        }
    });
    // No comma follows the last item, so it is closed here.
    endItem();
    Expr value = items.size() == 1 ? std::move(items[0]) : Series(std::move(items), ", ");
    // An equation's answer ("плоскость(ABC): 2x + y - z - 5 = 0") follows its name after a colon.
    if (IsEquationAnswer(answer)) return Series({NameExpr(answer.Name), Text(": "), std::move(value)});
    return Chain(NameExpr(answer.Name)).Equals(std::move(value));
}

} // namespace tavrix::worked
