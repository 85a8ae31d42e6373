// The formulas' builders and their result-field text.
#include "worked/Formula.h"

#include <charconv>

namespace tavrix::worked {

namespace {

using boost::multiprecision::cpp_int;

std::string Digits(const cpp_int& value) {
    return IntegerText(value);
}

void AppendInt(std::string& out, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// The start of the builders below: a node of the given shape with its other fields at their
// defaults.
Expr Leaf(Shape kind) {
    Expr e;
    e.Kind = kind;
    return e;
}

Expr Unary(Shape kind, Expr part) {
    Expr e = Leaf(kind);
    e.Parts.push_back(std::move(part));
    return e;
}

// The order of the parts carries the meaning: the writer reads the numerator or base as Part(0)
// and the denominator or exponent as Part(1).
Expr Binary(Shape kind, Expr a, Expr b) {
    Expr e = Leaf(kind);
    e.Parts.push_back(std::move(a));
    e.Parts.push_back(std::move(b));
    return e;
}

Expr Indexed(SymbolKind kind, std::vector<int> indices) {
    Expr e = Leaf(Shape::Symbol);
    e.Name.Kind = kind;
    e.Name.Indices = std::move(indices);
    return e;
}

// ---- The result field's text ----

class TextWriter {
public:
    // Keeps references and the address of the top expression, so they must outlive the writer. The
    // address serves to tell the formula's own chain from one nested inside it.
    TextWriter(std::string& out, const TextStyle& style, const Expr& top, std::string_view lineBreak)
        : out_(out), style_(style), top_(&top), lineBreak_(lineBreak) {}

    // Recurses through the tree, appending as it goes. `inChain` is true just for the direct
    // members of a chain and is not passed further down, so a product inside brackets keeps the
    // tight "*" even where SpacedChainProducts gives the chain's own products " * ".
    void Write(const Expr& e, bool inChain = false) {
        switch (e.Kind) {
        case Shape::Empty:
            break;
        case Shape::Number:
            WriteNumber(e.Value);
            break;
        case Shape::Symbol:
            WriteSymbol(e.Name);
            break;
        case Shape::Words:
            out_ += e.Words;
            break;
        case Shape::Sum:
            for (std::size_t i = 0; i < e.Parts.size(); ++i) {
                const char sign = e.SignAt(i);
                if (i == 0) {
                    // A first term shows its sign only when it is a minus; the plus is left out.
                    if (sign == '-') out_ += '-';
                } else {
                    const bool spaced = style_.SpacedSums && !e.Unspaced;
                    if (spaced) out_ += ' ';
                    if (sign == PlusMinus)
                        out_ += "\xC2\xB1"; // ±
                    else
                        out_ += sign;
                    if (spaced) out_ += ' ';
                }
                // Terms are written without added brackets, so brackets wanted around one must
                // come with it as a Fence.
                Write(e.Part(i));
            }
            break;
        case Shape::Product: {
            const std::string_view times = inChain && style_.SpacedChainProducts ? " * " : "*";
            for (std::size_t i = 0; i < e.Parts.size(); ++i) {
                const Expr& f = e.Part(i);
                // Decides whether the factor follows its neighbour with no sign between.
                // CloseCoefficients joins "2x" and "i√3", CloseNumberFactors joins a number to a
                // symbol of whatever kind, and CloseSumFactors joins a number or a bracketed part
                // to a sum or symbol, as in "2(a+b)".
                const bool close =
                    i > 0 &&
                    ((style_.CloseCoefficients && Close(e.Part(i - 1), f)) ||
                     (style_.CloseNumberFactors && e.Part(i - 1).Kind == Shape::Number && f.Kind == Shape::Symbol) ||
                     (style_.CloseSumFactors &&
                      (e.Part(i - 1).Kind == Shape::Number || e.Part(i - 1).Kind == Shape::Fence) &&
                      (f.Kind == Shape::Sum || f.Kind == Shape::Symbol)));
                if (i > 0 && !close) out_ += times;
                // A fraction joined to the next factor gets brackets: "(1/2)x", since "1/2x" could
                // be read as 1/(2x).
                const bool fraction = i + 1 < e.Parts.size() && style_.CloseCoefficients && Close(f, e.Part(i + 1)) &&
                                      !f.Value.Den.empty();
                Bracketed(f, f.Kind == Shape::Sum || (style_.BracketNegativeFactors && IsNegative(f)) || IsSurdSum(f) ||
                                 fraction);
            }
            break;
        }
        case Shape::Quotient:
            // A product above the line needs no brackets, as a*b/c reads the same without them.
            // Below the line it does: a/(b*c). A negative denominator is bracketed too, as in
            // 1/(-2).
            Bracketed(e.Part(0), IsCompound(e.Part(0)) && e.Part(0).Kind != Shape::Product);
            out_ += '/';
            Bracketed(e.Part(1), IsCompound(e.Part(1)) || IsNegative(e.Part(1)));
            break;
        case Shape::Power: {
            const Expr& base = e.Part(0);
            const Expr& exponent = e.Part(1);
            // The power must cover the whole base, so a negative number, a fraction or a surd is
            // bracketed: (-3)^2, (1/2)^2. A decimal that is not negative stands bare.
            Bracketed(base, IsCompound(base) || IsNegative(base) ||
                                (base.Kind == Shape::Number && base.Value.Type != Number::Kind::Decimal &&
                                 (!base.Value.Den.empty() || base.Value.Type == Number::Kind::Root)));
            // True for an exact whole exponent of one digit from 2 to 9, the range the table below
            // covers; other exponents take the '^' form.
            const bool digit = exponent.Kind == Shape::Number && exponent.Value.Type == Number::Kind::Exact &&
                               exponent.Value.Den.empty() && exponent.Value.Num.size() == 1 &&
                               exponent.Value.Num[0] >= '2' && exponent.Value.Num[0] <= '9';
            if (digit && (style_.Superscripts || (style_.Squares && exponent.Value.Num == "2"))) {
                static constexpr std::string_view Superscript[] = {
                    "\xC2\xB2",     "\xC2\xB3",     "\xE2\x81\xB4", "\xE2\x81\xB5",
                    "\xE2\x81\xB6", "\xE2\x81\xB7", "\xE2\x81\xB8", "\xE2\x81\xB9",
                }; // ² ³ ⁴ ⁵ ⁶ ⁷ ⁸ ⁹
                // The table starts at 2, so '3' picks index 1, which is ³.
                out_ += Superscript[exponent.Value.Num[0] - '2'];
                break;
            }
            out_ += '^';
            // A negative number is not compound, so it stays bare, as in x^-1, while a sum gets
            // brackets: x^(a+b).
            Bracketed(exponent, IsCompound(exponent));
            break;
        }
        case Shape::Root: {
            out_ += "\xE2\x88\x9A"; // √
            const Expr& r = e.Part(0);
            // The engine's own brackets (a Fence) are the radicand's.
            Bracketed(r, !(r.Kind == Shape::Symbol || r.Kind == Shape::Fence ||
                           (r.Kind == Shape::Number && !r.Value.Negative() && r.Value.Den.empty() &&
                            r.Value.Type != Number::Kind::Root)));
            break;
        }
        case Shape::Abs:
            out_ += '|';
            Write(e.Part(0));
            out_ += '|';
            break;
        case Shape::Negate:
            out_ += '-';
            // Keeps two minus signs apart, -(-3), and makes the minus cover a whole sum, -(a+b). A
            // product stays bare because the minus means the same before its first factor.
            Bracketed(e.Part(0), e.Part(0).Kind == Shape::Sum || IsNegative(e.Part(0)) || IsSurdSum(e.Part(0)));
            break;
        case Shape::Fence:
            Bracketed(e.Part(0), true);
            break;
        case Shape::Matrix:
            if (style_.Blocks) {
                for (int r = 0; r < e.Rows; ++r) {
                    // In block form a row opens with a line break and each entry is followed by
                    // the separator, the last one too: "1 , 2 , ". One more break closes the
                    // block.
                    out_ += lineBreak_;
                    for (int c = 0; c < e.Columns; ++c) {
                        Write(e.Entry(r, c));
                        out_ += " , ";
                    }
                }
                out_ += lineBreak_;
                break;
            }
            // A matrix within a line: its rows between brackets, parted by "; ".
            out_ += e.Determinant ? '|' : '[';
            for (int r = 0; r < e.Rows; ++r) {
                if (r > 0) out_ += "; ";
                for (int c = 0; c < e.Columns; ++c) {
                    // Bar is the number, counted from 1, of the first column after the bar. With
                    // Bar 3 a row of three prints "1, 2 | 5"; a Bar of 0 or 1 matches no column
                    // here and draws none.
                    if (c > 0) out_ += c + 1 == e.Bar ? " | " : ", ";
                    Write(e.Entry(r, c));
                }
            }
            out_ += e.Determinant ? '|' : ']';
            break;
        case Shape::Vector:
            out_ += '(';
            for (std::size_t i = 0; i < e.Parts.size(); ++i) {
                if (i > 0) out_ += "; ";
                Write(e.Part(i));
            }
            out_ += ')';
            break;
        case Shape::Series:
            for (std::size_t i = 0; i < e.Parts.size(); ++i) {
                // A series keeps its separator in Words, where a tuple keeps its name.
                if (i > 0) out_ += e.Words;
                Write(e.Part(i));
            }
            break;
        case Shape::Tuple: {
            out_ += e.Words;
            // The subscript, when there is one, is the first note and comes between the name and
            // the opening bracket, giving the form p_b(a).
            if (!e.Notes.empty()) {
                out_ += '_';
                Write(e.Notes[0]);
            }
            const bool brackets = e.List == ListKind::Brackets;
            out_ += brackets ? '[' : '(';
            for (std::size_t i = 0; i < e.Parts.size(); ++i) {
                if (i > 0) out_ += e.List == ListKind::Coordinates ? "; " : ",";
                Write(e.Part(i));
            }
            out_ += brackets ? ']' : ')';
            break;
        }
        case Shape::Degrees:
            Write(e.Part(0));
            out_ += "\xC2\xB0"; // °
            break;
        case Shape::Worded:
            // Only the words are written; the formula that the node carries as its part is left
            // out of this text.
            out_ += e.Words;
            break;
        case Shape::Chain: {
            // Only the formula's own chain leaves members to the typeset faces.
            const std::uint32_t typesetOnly = &e == top_ ? style_.TypesetOnly : 0;
            for (std::size_t i = 0; i < e.Parts.size(); ++i) {
                // Bit i stands for member i. The test on 32 keeps the shift within the mask's
                // width, beyond which it would be undefined; later members are written. A skipped
                // member takes the relation before it along: bit 1 set turns "a = b = c" into "a =
                // c".
                if (i < 32 && ((typesetOnly >> i) & 1U) != 0) continue;
                if (i > 0) {
                    // After a block the relation opens the line after its empty one.
                    if (IsBlock(e.Part(i - 1))) out_ += lineBreak_;
                    // The first relation can differ from the rest: closed prints "a=b", tight
                    // prints "a= b", and otherwise it is "a = b". TightRelations applies the
                    // middle form to the whole chain.
                    const bool closed = i == 1 && style_.ClosedFirstRelation;
                    const bool tight = (i == 1 && style_.TightFirstRelation) || style_.TightRelations || closed;
                    if (!tight) out_ += ' ';
                    out_ += RelationText(e.RelationAt(i - 1));
                    // No space before an empty member, which would leave one trailing, nor before
                    // a block, which opens with its own line break.
                    if (e.Part(i).Kind != Shape::Empty && !IsBlock(e.Part(i)) && !closed) out_ += ' ';
                }
                Write(e.Part(i), true);
            }
            break;
        }
        }
    }

private:
    static std::string_view RelationText(Relation relation) {
        switch (relation) {
        case Relation::Equal:
            break;
        case Relation::Approx:
            return "\xE2\x89\x88"; // ≈
        case Relation::NotEqual:
            return "\xE2\x89\xA0"; // ≠
        case Relation::Equivalent:
            return "~";
        case Relation::Implies:
            return "=>";
        }
        return "=";
    }

    // Tells whether the text would open with a minus for a number, a negation or a sum. A product
    // with a negative first factor is not counted.
    static bool IsNegative(const Expr& e) {
        return (e.Kind == Shape::Number && e.Value.Negative()) || e.Kind == Shape::Negate ||
               (e.Kind == Shape::Sum && !e.Signs.empty() && e.Signs[0] == '-');
    }
    // A coefficient before a named symbol or its power, or the imaginary unit before a root.
    static bool Close(const Expr& before, const Expr& after) {
        // Looks through a power to its base, so 3x² joins as 3x does. Only a Named symbol
        // qualifies: a coefficient before an Unknown or a Vector keeps its sign under this rule.
        const Expr& base = after.Kind == Shape::Power ? after.Part(0) : after;
        const bool named = base.Kind == Shape::Symbol && base.Name.Kind == SymbolKind::Named;
        if (before.Kind == Shape::Number) return named;
        return before.Kind == Shape::Symbol && before.Name.Kind == SymbolKind::Named && before.Name.Letter == "i" &&
               after.Kind == Shape::Root;
    }
    bool IsBlock(const Expr& e) const { return style_.Blocks && e.Kind == Shape::Matrix; }
    // A number such as 1+√2 is one leaf but prints as a sum, so it needs the brackets a Sum would
    // get.
    static bool IsSurdSum(const Expr& e) { return e.Kind == Shape::Number && e.Value.IsSum(); }
    // The shapes that would come apart beside a stronger operator. Fractions, being single
    // numbers, are not among them; the power and root cases test for those themselves.
    static bool IsCompound(const Expr& e) {
        return e.Kind == Shape::Sum || e.Kind == Shape::Product || e.Kind == Shape::Quotient ||
               e.Kind == Shape::Negate || e.Kind == Shape::Chain || IsSurdSum(e);
    }

    void Bracketed(const Expr& e, bool bracket) {
        if (bracket) out_ += '(';
        Write(e);
        if (bracket) out_ += ')';
    }

    void WriteNumber(const Number& n) { AppendNumberText(out_, n); }

    // Writes X[1], X[ 1 ] or X1 according to the style; `appended` forces the last form whatever
    // the style says. Several indices are parted by commas, and an empty list writes nothing, not
    // even brackets.
    void WriteIndices(const std::vector<int>& indices, bool appended = false) {
        if (indices.empty()) return;
        const bool brackets = style_.Indices != TextStyle::Index::Appended && !appended;
        const bool spaced = style_.Indices == TextStyle::Index::SpacedBrackets;
        if (brackets) out_ += spaced ? "[ " : "[";
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (i > 0) out_ += ',';
            AppendInt(out_, indices[i]);
        }
        if (brackets) out_ += spaced ? " ]" : "]";
    }

    void WriteSymbol(const Symbol& s) {
        switch (s.Kind) {
        case SymbolKind::Unknown:
            out_ += 'X';
            break;
        case SymbolKind::Determinant:
            // The name depends on the indices: "Det" for the main determinant without any, "Delta"
            // for one with them.
            out_ += s.Indices.empty() ? "Det" : "Delta";
            WriteIndices(s.Indices, style_.AppendedDeterminantIndices);
            // Returns here because the indices are already written; breaking out would reach the
            // shared call at the end and write them twice.
            return;
        case SymbolKind::Minor:
            out_ += 'M';
            break;
        case SymbolKind::Complement:
            out_ += 'A';
            break;
        case SymbolKind::Named:
        case SymbolKind::Vector:
            out_ += s.Letter;
            WriteIndices(s.Indices, style_.AppendedNames);
            return;
        case SymbolKind::Row:
            out_ += "стр.";
            // Row numbers follow the word directly, with no brackets or commas: "стр.2".
            for (std::size_t i = 0; i < s.Indices.size(); ++i)
                AppendInt(out_, s.Indices[i]);
            return;
        }
        WriteIndices(s.Indices);
    }

    std::string& out_;
    const TextStyle& style_;
    const Expr* top_;
    std::string_view lineBreak_;
};

} // namespace

// An index past the end gives a shared default expression instead of reading beyond the vector, so
// the writer can ask for a part without checking the count. The reference stays valid for the life
// of the program.
const Expr& Expr::Part(std::size_t i) const {
    static const Expr none;
    return i < Parts.size() ? Parts[i] : none;
}
const Expr& Expr::Entry(int r, int c) const {
    // Entries are stored row by row: with three columns, row 1 and column 2, both counted from 0,
    // give index 5. The column is not checked against Columns, so one too large reaches into the
    // next row.
    return Part(static_cast<std::size_t>(r) * static_cast<std::size_t>(Columns) + static_cast<std::size_t>(c));
}
const Expr& Expr::Note(int r) const {
    static const Expr none;
    // A negative r turns into a huge unsigned value and so also gives the default note.
    return static_cast<std::size_t>(r) < Notes.size() ? Notes[static_cast<std::size_t>(r)] : none;
}

void AppendNumberText(std::string& out, const Number& n) {
    switch (n.Type) {
    case Number::Kind::Exact:
        out += n.Num;
        if (!n.Den.empty()) {
            out += '/';
            out += n.Den;
        }
        break;
    case Number::Kind::Decimal:
        out += n.Printed;
        break;
    case Number::Kind::Root:
        // Needs a surd to be set whenever the type is Root; Number::Exact for a Surd sets both
        // together.
        AppendSurd(out, *n.Root);
        break;
    }
}

std::string IntegerText(const cpp_int& value) {
    std::string out;
    AppendRational(out, ExactRational(value));
    return out;
}

Number Number::Integer(long long value) {
    Number n;
    // AppendInt adds to what is there, so the default text must go first.
    n.Num.clear();
    AppendInt(n.Num, value);
    return n;
}

// Keeps the fraction as given, without reducing it, and fills in the denominator even when it is
// 1: 2 over -4 becomes "-2/4", and 3 over 1 becomes "3/1". Zero takes no minus, so 0 over -5 is
// "0/5".
Number Number::Fraction(const cpp_int& num, const cpp_int& den) {
    Number n;
    // The sign stands before the numerator.
    const bool negative = (num < 0) != (den < 0) && num != 0;
    n.Num = Digits(boost::multiprecision::abs(num));
    if (negative) n.Num.insert(n.Num.begin(), '-');
    n.Den = Digits(boost::multiprecision::abs(den));
    return n;
}

Number Number::Exact(const ExactRational& value) {
    Number n;
    n.Num = Digits(numerator(value));
    // An empty Den marks a whole number, here and in the writer's bracket rules, so a denominator
    // of 1 is not stored.
    if (denominator(value) != 1) n.Den = Digits(denominator(value));
    return n;
}

// Keeps the printed text whole for the result field and also splits it: "-1.5E-07" gives Minus,
// Mantissa "1.5" and Exponent "-07", and a plus before the exponent is dropped. The sign comes
// from the text and not from `value`, so a printed "-0.00" counts as negative.
Number Number::Decimal(std::string_view printed, double value) {
    Number n;
    n.Type = Kind::Decimal;
    n.Num.clear();
    n.Printed = std::string(printed);
    n.Approx = value;
    std::string_view rest = printed;
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) {
        n.Minus = rest[0] == '-';
        rest.remove_prefix(1);
    }
    const auto e = rest.find_first_of("Ee");
    // Without an exponent `e` is npos, and substr then takes the whole rest as the mantissa.
    n.Mantissa = std::string(rest.substr(0, e));
    if (e != std::string_view::npos) {
        std::string_view power = rest.substr(e + 1);
        if (!power.empty() && power[0] == '+') power.remove_prefix(1);
        n.Exponent = std::string(power);
    }
    return n;
}

Number Number::Exact(const Surd& value) {
    // A surd with no root left becomes a plain exact number, so a Number made here has the type
    // Root only when a root remains. Copies of it share one constant Surd.
    if (value.IsRational()) return Exact(value.Rational());
    Number n;
    n.Type = Kind::Root;
    n.Num.clear();
    n.Root = std::make_shared<const Surd>(value);
    return n;
}

bool Number::Negative() const {
    switch (Type) {
    case Kind::Exact:
        return !Num.empty() && Num[0] == '-';
    case Kind::Decimal:
        return Minus;
    case Kind::Root:
        break;
    }
    // For a sum the rational part decides, not the value: -1+√2 is about 0.41 yet counts as
    // negative, and so gets the brackets of a negative number.
    if (IsSum()) return Root->Rational() < 0;
    return Root->Coefficient() < 0;
}

bool Number::IsSum() const {
    // The type is tested first because Root may be dereferenced only for that kind.
    return Type == Kind::Root && Root->Rational() != 0;
}

Expr Num(Number value) {
    Expr e = Leaf(Shape::Number);
    e.Value = std::move(value);
    return e;
}
Expr Int(long long value) {
    return Num(Number::Integer(value));
}
Expr Frac(const cpp_int& num, const cpp_int& den) {
    return Num(Number::Fraction(num, den));
}
Expr Sym(Symbol symbol) {
    Expr e = Leaf(Shape::Symbol);
    e.Name = std::move(symbol);
    return e;
}
Expr Named(std::string_view name, std::vector<int> indices) {
    Expr e = Indexed(SymbolKind::Named, std::move(indices));
    e.Name.Letter = std::string(name);
    return e;
}
Expr Unknown(int index) {
    return Indexed(SymbolKind::Unknown, {index});
}
Expr Det(std::vector<int> indices) {
    return Indexed(SymbolKind::Determinant, std::move(indices));
}
Expr Minor(int row, int column) {
    return Indexed(SymbolKind::Minor, {row, column});
}
Expr Complement(int row, int column) {
    return Indexed(SymbolKind::Complement, {row, column});
}
Expr RowName(int row) {
    return Indexed(SymbolKind::Row, {row});
}
// Prints like a Named symbol but keeps its own kind, so CloseCoefficients does not join a number
// to it: "2*a" for a vector, "2a" for a name.
Expr VectorName(std::string_view name) {
    Expr e = Indexed(SymbolKind::Vector, {});
    e.Name.Letter = std::string(name);
    return e;
}
Expr Tuple(std::vector<Expr> items, ListKind kind, std::string_view name) {
    Expr e = Leaf(Shape::Tuple);
    e.Parts = std::move(items);
    e.List = kind;
    e.Words = std::string(name);
    return e;
}
Expr Tuple(std::vector<Expr> items, std::string_view name, Expr subscript) {
    // The subscript goes into Notes, where the writer looks for it; the other overload adds no
    // note and so prints none.
    Expr e = Tuple(std::move(items), ListKind::Arguments, name);
    e.Notes.push_back(std::move(subscript));
    return e;
}
Expr Degrees(Expr value) {
    return Unary(Shape::Degrees, std::move(value));
}
Expr Text(std::string_view words) {
    Expr e = Leaf(Shape::Words);
    e.Words = std::string(words);
    return e;
}
Expr Sum(std::vector<std::pair<char, Expr>> terms) {
    Expr e = Leaf(Shape::Sum);
    // Sized once: a formula's nodes are large to move.
    e.Parts.reserve(terms.size());
    e.Signs.reserve(terms.size());
    for (auto& term : terms) {
        // Signs are normalised: a minus stays, ± stays except on the first term, and whatever else
        // becomes a plus. The sign is pushed before its part, so Parts is empty here exactly for
        // the first term.
        e.Signs.push_back(term.first == '-' || (term.first == PlusMinus && !e.Parts.empty()) ? term.first : '+');
        e.Parts.push_back(std::move(term.second));
    }
    return e;
}
Expr Product(std::vector<Expr> factors) {
    Expr e = Leaf(Shape::Product);
    e.Parts = std::move(factors);
    return e;
}
Expr Quotient(Expr num, Expr den) {
    return Binary(Shape::Quotient, std::move(num), std::move(den));
}
Expr Power(Expr base, Expr exponent) {
    return Binary(Shape::Power, std::move(base), std::move(exponent));
}
Expr Root(Expr radicand) {
    return Unary(Shape::Root, std::move(radicand));
}
Expr Abs(Expr value) {
    return Unary(Shape::Abs, std::move(value));
}
Expr Negate(Expr value) {
    return Unary(Shape::Negate, std::move(value));
}
Expr Fence(Expr value) {
    return Unary(Shape::Fence, std::move(value));
}
// Pairs a formula with the words that stand for it in the result field; both are kept in the node.
Expr Worded(std::string_view text, Expr formula) {
    Expr e = Unary(Shape::Worded, std::move(formula));
    e.Words = std::string(text);
    return e;
}
Expr Matrix(int rows, int columns, std::vector<Expr> entries, bool determinant, int bar) {
    Expr e = Leaf(Shape::Matrix);
    e.Rows = rows;
    e.Columns = columns;
    e.Bar = bar;
    e.Determinant = determinant;
    e.Parts = std::move(entries);
    // Makes the list exactly rows times columns long: missing entries become default expressions
    // and extra ones are dropped. Both counts must be non-negative, since they are converted to
    // unsigned.
    e.Parts.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    return e;
}

Expr Vector(std::vector<Expr> coordinates) {
    Expr e = Leaf(Shape::Vector);
    e.Parts = std::move(coordinates);
    return e;
}
Expr Series(std::vector<Expr> parts, std::string_view between) {
    Expr e = Leaf(Shape::Series);
    e.Parts = std::move(parts);
    e.Words = std::string(between);
    return e;
}

// Starts a chain with one member and no relation. Is adds one of each, so there is one member more
// than relations, and relation i stands between members i and i + 1.
ChainBuilder::ChainBuilder(Expr first) {
    chain_.Kind = Shape::Chain;
    // Room for the usual chain (a = b = c ≈ d) without moving its members again.
    chain_.Parts.reserve(4);
    chain_.Parts.push_back(std::move(first));
}
// Callable just on a temporary or a moved builder, because it hands its chain on:
// Chain(a).Is(Relation::Equal, b).Done() moves one expression along without copying it.
ChainBuilder ChainBuilder::Is(Relation relation, Expr next) && {
    chain_.Relations.push_back(relation);
    chain_.Parts.push_back(std::move(next));
    return std::move(*this);
}
Expr ChainBuilder::Done() && {
    return std::move(chain_);
}
ChainBuilder Chain(Expr first) {
    return ChainBuilder(std::move(first));
}

void AppendExprText(std::string& out, const Expr& expr, const TextStyle& style, std::string_view lineBreak) {
    // Passes the same expression as top and as the one to write, which is what lets TypesetOnly
    // apply to the outermost chain. Text already in `out` is kept.
    TextWriter(out, style, expr, lineBreak).Write(expr);
}

std::string ExprText(const Expr& expr, const TextStyle& style) {
    std::string out;
    AppendExprText(out, expr, style);
    return out;
}

} // namespace tavrix::worked
