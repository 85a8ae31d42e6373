// The typeset pass: every notation decision of the typeset faces, made here once.
#include "worked/Layout.h"

#include <algorithm>
#include <charconv>

namespace tavrix::worked {

namespace {

// Turns a formula tree into a tree of layout boxes, settling signs, brackets, multiplication dots,
// fractions and subscripts on the way. Typeset() starts the recursion in Lay(), which switches on
// the kind of formula and calls itself for the parts; the Place handed down says whether a minus
// may stand there without brackets. IsNegative(), IsSum() and Juxtaposed() look through Fence and
// Worded wrappers, so these cannot hide a sign or a sum. CellLayout() and NoteLayout() reach the
// same number helpers by shorter paths, which keeps matrix entries and row notes written as in a
// formula.
constexpr std::string_view Minus = "\xE2\x88\x92";     // −
constexpr std::string_view Dot = "\xC2\xB7";           // ·
constexpr std::string_view PlusMinusSign = "\xC2\xB1"; // ±

LayoutNode Atom(Box kind, std::string_view text) {
    LayoutNode n;
    n.Kind = kind;
    n.Text = std::string(text);
    return n;
}
LayoutNode Op(std::string_view text) {
    return Atom(Box::Operator, text);
}
LayoutNode Sign() {
    LayoutNode n = Op(Minus);
    n.Prefix = true;
    return n;
}
LayoutNode Digits(long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return Atom(Box::Number, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}
// A row of the nodes, or the one node itself.
LayoutNode Join(std::vector<LayoutNode> nodes) {
    // A single node is returned bare, so a lone number stays a Number and not a Row of one. No
    // nodes at all give an empty Row, which LayoutNode::Empty() reports as absent.
    if (nodes.size() == 1) return std::move(nodes[0]);
    LayoutNode row;
    row.Children = std::move(nodes);
    return row;
}
LayoutNode Wrap(Box kind, std::vector<LayoutNode> children) {
    LayoutNode n;
    n.Kind = kind;
    n.Children = std::move(children);
    return n;
}
LayoutNode Fenced(LayoutNode body, std::string_view open = "(", std::string_view close = ")") {
    LayoutNode n = Wrap(Box::Fenced, {std::move(body)});
    n.Open = std::string(open);
    n.Close = std::string(close);
    return n;
}
LayoutNode Scripts(LayoutNode base, LayoutNode sub, LayoutNode sup) {
    // Three children in this order, whatever is missing: an absent script is passed as
    // LayoutNode{}, an empty Row, so writers can index without checking the count.
    return Wrap(Box::Scripts, {std::move(base), std::move(sub), std::move(sup)});
}

// Digits without their sign: a whole number over 1 is the number.
LayoutNode Ratio(std::string_view num, std::string_view den) {
    // The caller writes the sign as a node of its own, so a leading '-' left in the digits is
    // dropped: "-3" over "2" gives 3 over 2.
    if (!num.empty() && num[0] == '-') num.remove_prefix(1);
    if (den.empty() || den == "1") return Atom(Box::Number, num);
    return Wrap(Box::Fraction, {Atom(Box::Number, num), Atom(Box::Number, den)});
}

// |b|·√|d| (i√|d| for a negative d), over b's denominator.
LayoutNode RadicalTerm(const ExactRational& b, const boost::multiprecision::cpp_int& d) {
    // The sign of b is left to the caller. With b = −3/2 and d = −13 the top row becomes 3, i,
    // √13, and the whole stands over 2.
    std::vector<LayoutNode> top;
    const boost::multiprecision::cpp_int p = boost::multiprecision::abs(numerator(b));
    if (p != 1) top.push_back(Atom(Box::Number, IntegerText(p)));
    if (d < 0) top.push_back(Atom(Box::Identifier, "i"));
    // i alone for √-1.
    if (d != -1) top.push_back(Wrap(Box::Radical, {Atom(Box::Number, IntegerText(boost::multiprecision::abs(d)))}));
    LayoutNode term = Join(std::move(top));
    if (denominator(b) == 1) return term;
    return Wrap(Box::Fraction, {std::move(term), Atom(Box::Number, IntegerText(denominator(b)))});
}

// A number in parts: its sign, a stacked fraction (a whole number over 1 the
// number), or a mantissa and its power of ten, m·10^e.
void AddParts(std::vector<LayoutNode>& row, const NumberParts& n) {
    if (n.Minus) row.push_back(Sign());
    row.push_back(Ratio(n.Digits, n.Den));
    if (n.Power.empty()) return;
    row.push_back(Op(Dot));
    std::string_view power = n.Power;
    std::vector<LayoutNode> exponent;
    if (power[0] == '-') {
        exponent.push_back(Sign());
        power.remove_prefix(1);
    }
    exponent.push_back(Atom(Box::Number, power));
    row.push_back(Scripts(Atom(Box::Number, "10"), LayoutNode{}, Join(std::move(exponent))));
}

LayoutNode NumberLayout(const Number& n) {
    std::vector<LayoutNode> row;
    switch (n.Type) {
    case Number::Kind::Exact:
        // Num carries its own minus, so one character is cut when the number is negative and the
        // sign travels in the first field instead. The view points into n.Num, which outlives the
        // call.
        AddParts(row, NumberParts{n.Negative(), std::string_view(n.Num).substr(n.Negative() ? 1 : 0), n.Den, {}});
        break;
    case Number::Kind::Decimal:
        AddParts(row, NumberParts{n.Minus, n.Mantissa, {}, n.Exponent});
        break;
    case Number::Kind::Root: {
        const Surd& s = *n.Root;
        const bool rational = s.Rational() != 0;
        // A zero rational part is left out, and with it the operator: 0 and −3 with radicand 5
        // give −3√5, while 2 and −3 give 2 − 3√5.
        if (rational) {
            if (s.Rational() < 0) row.push_back(Sign());
            row.push_back(Ratio(IntegerText(numerator(s.Rational())), IntegerText(denominator(s.Rational()))));
        }
        if (s.Coefficient() < 0)
            row.push_back(rational ? Op(Minus) : Sign());
        else if (rational)
            row.push_back(Op("+"));
        row.push_back(RadicalTerm(s.Coefficient(), s.Radicand()));
        break;
    }
    }
    return Join(std::move(row));
}

// Indices as one subscript: 23 where each has one digit, 1,12 otherwise.
LayoutNode IndexLayout(const std::vector<int>& indices) {
    // Digits run together can be read back only while each index is a single digit: 1 and 12 would
    // become 112, the same as 11 and 2, so one longer index puts commas between them all.
    bool short_ = true;
    for (const int i : indices)
        short_ = short_ && i >= 0 && i <= 9;
    if (short_) {
        std::string digits;
        for (const int i : indices)
            digits += static_cast<char>('0' + i);
        return Atom(Box::Number, digits);
    }
    std::vector<LayoutNode> row;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        if (k > 0) row.push_back(Op(","));
        row.push_back(Digits(indices[k]));
    }
    return Join(std::move(row));
}

LayoutNode SymbolLayout(const Symbol& s) {
    std::string_view letter;
    switch (s.Kind) {
    case SymbolKind::Unknown:
        letter = "x";
        break;
    case SymbolKind::Determinant:
        letter = "\xCE\x94"; // Δ
        break;
    case SymbolKind::Minor:
        letter = "M";
        break;
    case SymbolKind::Complement:
        letter = "A";
        break;
    case SymbolKind::Named:
        letter = s.Letter;
        break;
    case SymbolKind::Vector: {
        LayoutNode name = Atom(Box::Identifier, s.Letter);
        name.Arrow = true;
        return name;
    }
    case SymbolKind::Row: {
        std::vector<LayoutNode> row{Atom(Box::Words, "стр.")};
        for (const int i : s.Indices)
            row.push_back(Digits(i));
        return Join(std::move(row));
    }
    }
    LayoutNode name = Atom(Box::Identifier, letter);
    if (s.Indices.empty()) return name;
    return Scripts(std::move(name), IndexLayout(s.Indices), LayoutNode{});
}

// Looks through nested wrappers to the formula inside. The result refers into e, so it lives only
// as long as e does.
const Expr& Unfenced(const Expr& e) {
    return e.Kind == Shape::Fence || e.Kind == Shape::Worded ? Unfenced(e.Part(0)) : e;
}

// Written with a leading minus.
bool IsNegative(const Expr& expr) {
    const Expr& e = Unfenced(expr);
    switch (e.Kind) {
    case Shape::Number:
        return e.Value.Negative();
    case Shape::Negate:
        return true;
    case Shape::Sum:
        return !e.Signs.empty() && e.Signs[0] == '-';
    // The minus of the first factor or of the numerator is the one that would meet a sign before
    // it: −2 times 3 counts as negative, 2 times −3 does not.
    case Shape::Product:
    case Shape::Quotient:
        return !e.Parts.empty() && IsNegative(e.Part(0));
    default:
        return false;
    }
}

// More than one term: bracketed as a factor, a base or a negated value.
bool IsSum(const Expr& expr) {
    const Expr& e = Unfenced(expr);
    return e.Kind == Shape::Sum || e.Kind == Shape::Chain || (e.Kind == Shape::Number && e.Value.IsSum());
}

// Where a formula stands: first in its sum or chain (a minus may lead it), or after another.
enum class Place : std::uint8_t { Leading, Inner };

LayoutNode Lay(const Expr& e, Place place);

LayoutNode LayBracketed(const Expr& e, bool bracket, Place place) {
    // Inside new brackets the body starts afresh, so its first minus needs no second pair: a
    // product −2·3 used as a later factor becomes x·(−2·3) and not x·((−2)·3).
    LayoutNode body = Lay(e, bracket ? Place::Leading : place);
    return bracket ? Fenced(std::move(body)) : body;
}

// A coefficient stands close to an unknown, a named matrix or a determinant (2x₂, 3A, 3A², 2|…|).
bool Juxtaposed(const Expr& before, const Expr& after) {
    // The tests run from special to general, and the order matters: a decimal before i must be
    // accepted before the line that turns every other decimal away, so 1,5i is written close while
    // 1,5·x keeps its dot.
    const Expr& a = Unfenced(before);
    const Expr& b = Unfenced(after);
    // The imaginary unit before a root: i√13.
    if (a.Kind == Shape::Symbol && a.Name.Kind == SymbolKind::Named && a.Name.Letter == "i")
        return b.Kind == Shape::Root;
    // A coefficient of the imaginary unit, a decimal one too: 1,0911i.
    if (a.Kind == Shape::Number && b.Kind == Shape::Symbol && b.Name.Kind == SymbolKind::Named && b.Name.Letter == "i")
        return true;
    // A scalar before the identity matrix: λE, λ₁E.
    if (a.Kind == Shape::Symbol && a.Name.Kind == SymbolKind::Named && a.Name.Letter == "λ")
        return b.Kind == Shape::Symbol && b.Name.Kind == SymbolKind::Named && b.Name.Letter == "E";
    if (a.Kind != Shape::Number || a.Value.Type == Number::Kind::Decimal) return false;
    // A power is judged by its base, so 3A² is close like 3A. The symbols of determinants, minors
    // and complements are not in the list, so 2·Δ₁ keeps its dot, unlike a 2 before the bars of a
    // table.
    const Expr& base = b.Kind == Shape::Power ? Unfenced(b.Part(0)) : b;
    // A factor taken out of a determinant stands before its bars: 2|…|.
    return (base.Kind == Shape::Symbol &&
            (base.Name.Kind == SymbolKind::Unknown || base.Name.Kind == SymbolKind::Named ||
             base.Name.Kind == SymbolKind::Vector)) ||
           b.Kind == Shape::Matrix;
}

LayoutNode Lay(const Expr& e, Place place) {
    switch (e.Kind) {
    case Shape::Empty:
        return {};
    case Shape::Number:
        return NumberLayout(e.Value);
    case Shape::Symbol:
        return SymbolLayout(e.Name);
    case Shape::Words:
        return Atom(Box::Words, e.Words);
    case Shape::Sum: {
        std::vector<LayoutNode> row;
        for (std::size_t i = 0; i < e.Parts.size(); ++i) {
            const bool minus = e.SignAt(i) == '-';
            if (i == 0 && minus) row.push_back(Sign());
            if (i > 0) row.push_back(Op(minus ? Minus : e.SignAt(i) == PlusMinus ? PlusMinusSign : "+"));
            // Once a sign stands before the term, a negative term or a sum needs brackets: 2 +
            // (−3), a − (b + c).
            const bool after = i > 0 || minus;
            const Expr& term = e.Part(i);
            // An empty first term leaves the next one's sign in front: a row's note «+ стр.1·(−3)».
            if (term.Kind == Shape::Empty) continue;
            // A product after a sign brackets its own negative first factor: − (−1)·2.
            const bool negative = IsNegative(term) && Unfenced(term).Kind != Shape::Product;
            row.push_back(LayBracketed(term, after && (negative || IsSum(term)), after ? Place::Inner : place));
        }
        return Join(std::move(row));
    }
    case Shape::Product: {
        std::vector<LayoutNode> row;
        for (std::size_t i = 0; i < e.Parts.size(); ++i) {
            const Expr& f = e.Part(i);
            if (i > 0 && !Juxtaposed(e.Part(i - 1), f)) row.push_back(Op(Dot));
            // The product's own place reaches its first factor alone: the factors −2 and 3 give
            // −2·3 when leading and (−2)·3 after a sign, and a negative second factor is bracketed
            // in both cases.
            const bool leads = i == 0 && place == Place::Leading;
            row.push_back(LayBracketed(f, IsSum(f) || (IsNegative(f) && !leads), leads ? place : Place::Inner));
        }
        return Join(std::move(row));
    }
    case Shape::Quotient:
        return Wrap(Box::Fraction, {Lay(e.Part(0), Place::Leading), Lay(e.Part(1), Place::Leading)});
    case Shape::Power: {
        const Expr& base = Unfenced(e.Part(0));
        // Without brackets the exponent on 2/3 would seem to belong to one part of the fraction; a
        // whole number with denominator 1 is no fraction here and takes none.
        const bool fraction = base.Kind == Shape::Quotient ||
                              (base.Kind == Shape::Number && base.Value.Type == Number::Kind::Exact &&
                               !base.Value.Den.empty() && base.Value.Den != "1") ||
                              (base.Kind == Shape::Number && base.Value.Type == Number::Kind::Root);
        const bool bracket = fraction || IsNegative(base) || IsSum(base) || base.Kind == Shape::Product ||
                             base.Kind == Shape::Power || (base.Kind == Shape::Number && !base.Value.Exponent.empty());
        return Scripts(LayBracketed(base, bracket, Place::Leading), LayoutNode{}, Lay(e.Part(1), Place::Leading));
    }
    case Shape::Root:
        return Wrap(Box::Radical, {Lay(e.Part(0), Place::Leading)});
    case Shape::Abs:
        return Fenced(Lay(e.Part(0), Place::Leading), "|", "|");
    case Shape::Negate: {
        const Expr& body = e.Part(0);
        // Unlike a term of a sum, a negative product here is bracketed whole: negating −2·3 gives
        // −(−2·3).
        return Join({Sign(), LayBracketed(body, IsNegative(body) || IsSum(body), Place::Inner)});
    }
    case Shape::Fence:
    case Shape::Worded:
        return Lay(e.Part(0), place);
    case Shape::Matrix: {
        LayoutNode table;
        table.Kind = Box::Table;
        // The table is Rows × Columns whatever the record holds.
        table.Rows = std::max(e.Rows, 0);
        table.Columns = std::max(e.Columns, 0);
        // The bar stands before its column, so it needs a column on its left: with three columns 2
        // and 3 are kept, while 1 and 4 become 0, no bar.
        table.Bar = e.Bar > 1 && e.Bar <= table.Columns ? e.Bar : 0;
        const auto entries = static_cast<std::size_t>(table.Rows) * static_cast<std::size_t>(table.Columns);
        // IsMarked() indexes the flags without a bounds check, so they are taken only when there
        // is exactly one per entry.
        if (e.Marked.size() == entries) table.Marked = e.Marked;
        table.Open = e.Determinant ? "|" : "(";
        table.Close = e.Determinant ? "|" : ")";
        // Entries are counted from 0 here and from 1 in LayoutNode::Entry(); pushing row after row
        // gives the order its Index() expects. With three columns, entry (2, 1) is child 3.
        for (int r = 0; r < table.Rows; ++r)
            for (int c = 0; c < table.Columns; ++c)
                table.Children.push_back(Lay(e.Entry(r, c), Place::Leading));
        if (!e.Notes.empty())
            for (int r = 0; r < table.Rows; ++r)
                table.Notes.push_back(Lay(e.Note(r), Place::Leading));
        return table;
    }
    case Shape::Vector: {
        std::vector<LayoutNode> row;
        for (std::size_t i = 0; i < e.Parts.size(); ++i) {
            if (i > 0) row.push_back(Op(";"));
            row.push_back(Lay(e.Part(i), Place::Leading));
        }
        return Fenced(Join(std::move(row)));
    }
    case Shape::Series: {
        // Words carry their own spaces; a comma between formulas is an operator.
        std::vector<LayoutNode> row;
        for (std::size_t i = 0; i < e.Parts.size(); ++i) {
            if (i > 0 && e.Words.find(',') != std::string::npos) {
                row.push_back(Op(","));
                row.push_back(Atom(Box::Words, " "));
            }
            if (e.Part(i).Kind != Shape::Empty) row.push_back(Lay(e.Part(i), Place::Leading));
        }
        return Join(std::move(row));
    }
    case Shape::Tuple: {
        // A function's name: one Latin letter italic (S, V, h), a word upright (cos, arccos, угол).
        std::vector<LayoutNode> row;
        if (!e.Words.empty()) {
            // The size is in bytes, so a single Greek or Cyrillic letter, two bytes in UTF-8,
            // counts as a word and stands upright.
            const bool letter = e.Words.size() == 1 &&
                                ((e.Words[0] >= 'A' && e.Words[0] <= 'Z') || (e.Words[0] >= 'a' && e.Words[0] <= 'z'));
            LayoutNode name = Atom(letter ? Box::Identifier : Box::Words, e.Words);
            if (!e.Notes.empty()) name = Scripts(std::move(name), Lay(e.Notes[0], Place::Leading), LayoutNode{});
            row.push_back(std::move(name));
        }
        std::vector<LayoutNode> items;
        for (std::size_t i = 0; i < e.Parts.size(); ++i) {
            if (i > 0) items.push_back(Op(e.List == ListKind::Coordinates ? ";" : ","));
            items.push_back(Lay(e.Part(i), Place::Leading));
        }
        const bool brackets = e.List == ListKind::Brackets;
        row.push_back(Fenced(Join(std::move(items)), brackets ? "[" : "(", brackets ? "]" : ")"));
        return Join(std::move(row));
    }
    case Shape::Degrees:
        return Join({Lay(e.Part(0), place), Atom(Box::Identifier, "\xC2\xB0")});
    case Shape::Chain: {
        std::vector<LayoutNode> row;
        for (std::size_t i = 0; i < e.Parts.size(); ++i) {
            // A link of the result field's text alone.
            if (e.Part(i).Kind == Shape::Worded && e.Part(i).Part(0).Kind == Shape::Empty) continue;
            if (i > 0) {
                // Relation i − 1 stands between parts i − 1 and i. A link skipped above takes the
                // relation before it along, so the next part uses its own: with the middle of A =
                // B ≈ C skipped, the row reads A ≈ C.
                switch (e.RelationAt(i - 1)) {
                case Relation::Equal:
                    row.push_back(Op("="));
                    break;
                case Relation::Approx:
                    row.push_back(Op("\xE2\x89\x88")); // ≈
                    break;
                case Relation::NotEqual:
                    row.push_back(Op("\xE2\x89\xA0")); // ≠
                    break;
                case Relation::Equivalent:
                    row.push_back(Op("\xE2\x88\xBC")); // ∼
                    break;
                case Relation::Implies:
                    row.push_back(Op("\xE2\x87\x92")); // ⇒
                    break;
                }
            }
            // An empty part keeps the relation before it, so a chain may open or end with one, as
            // in = 5.
            if (e.Part(i).Kind != Shape::Empty) row.push_back(Lay(e.Part(i), Place::Leading));
        }
        return Join(std::move(row));
    }
    }
    return {};
}

} // namespace

LayoutNode Typeset(const Expr& expr) {
    return Lay(expr, Place::Leading);
}

LayoutNode CellLayout(const Block& block, int r, int c) {
    // Only an entry without a formula of its own is tried as plain text. If the text reads as a
    // number, its parts go straight to AddParts(), the step NumberLayout() uses too; everything
    // else is built as a formula by CellExpr() and typeset.
    if (block.EntryFormula(r, c) == nullptr)
        if (const std::optional<NumberParts> parts = TextNumber(block.Text(r, c))) {
            std::vector<LayoutNode> row;
            AddParts(row, *parts);
            return Join(std::move(row));
        }
    return Typeset(CellExpr(block, r, c));
}

LayoutNode NoteLayout(const RowNote& note) {
    if (note.Kind == NoteKind::None) return {};
    LayoutNode factor = NumberLayout(note.FactorNumber());
    // NumberLayout() adds no brackets around the whole number, so the rule for a later factor is
    // repeated here: row 2 with factor −3 gives + стр.2·(−3).
    if (note.FactorNumber().Negative() || note.FactorNumber().IsSum()) factor = Fenced(std::move(factor));
    LayoutNode row = SymbolLayout(Symbol{SymbolKind::Row, {}, {note.Row}});
    switch (note.Kind) {
    case NoteKind::AddRow:
        return Join({Op("+"), std::move(row), Op(Dot), std::move(factor)});
    case NoteKind::AddToRow:
        return Join({Op(Dot), std::move(factor), Op("\xE2\x86\x92"), std::move(row)}); // →
    case NoteKind::Multiply:
    case NoteKind::None:
        break;
    }
    return Join({Op(Dot), std::move(factor)});
}

} // namespace tavrix::worked
