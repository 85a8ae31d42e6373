// The vectors of an entry and their products, lengths and determinants, each
// worked as the course writes it.
#include <utility>

#include "geometry/Flats.h"
#include "geometry/Worker.h"
#include "matrix/Printers.h"
#include "platform/Exceptions.h"

namespace tavrix::geometry {

// Computes with an entry's vectors and, along the way, appends the worked formulas to Items. A
// vector with coordinates is resolved to a Vec by AtomVector and Combination; one known by lengths
// and angles becomes a list of coefficients over bases_, and its products go through Gram. Dot and
// Length choose between the two with IsSymbolic, while Cross, Mixed and PlaneDeterminant go
// through Vector, which refuses the second kind. Operands are resolved before the formula that
// uses them is recorded, so their lines come first in Items. FirstTime, asked with a text key,
// decides whether a formula is recorded; the value is returned either way.
VectorExpression PointPair(const std::string& from, const std::string& to) {
    VectorExpression e;
    Term& term = e.Terms.emplace_back();
    term.Of.Kind = AtomKind::PointPair;
    term.Of.First = from;
    term.Of.Second = to;
    return e;
}

// Sets the name only: the atom keeps its default Kind and the term its default coefficient and
// sign.
VectorExpression NamedVector(const std::string& name) {
    VectorExpression e;
    e.Terms.emplace_back().Of.First = name;
    return e;
}

// Besides being shown, this text forms the keys passed to FirstTime, so two expressions that read
// alike count as the same formula.
std::string ExpressionText(const VectorExpression& e) {
    std::string out;
    AppendExpression(out, e, false);
    return out;
}

namespace {

// The deepest chain of definitions by definitions that is followed; a longer
// one is a definition by itself.
constexpr int MaxDepth = 64;

// Being noreturn, it lets callers dereference the failed lookup's iterator on the next line
// without a branch of their own.
[[noreturn]] void Undefined(const std::string& name) {
    throw Exception("Вектор " + name + " не задан");
}

} // namespace

// Keeps pointers to the caller's points and vectors, so the entry must outlive the worker and its
// lists must not be resized meanwhile. If a name is defined twice, the later definition replaces
// the earlier one.
template <typename N> Worker<N>::Worker(const Entry& entry) : entry_(entry), dimension_(entry.Dimension) {
    for (const PointDefinition& point : entry.Points)
        points_[point.Name] = &point;
    for (const VectorDefinition& vector : entry.Vectors)
        vectors_[vector.Name] = &vector;
    // bases_ follows the order of entry.Lengths, and BaseLength relies on this: index i must mean
    // the same vector in both lists. Coefficient lists use the same order.
    for (const LengthDefinition& length : entry.Lengths)
        bases_.push_back(length.Name);
}

// Plain lines share Items with the formulas, so a verdict stays right after the computation it
// concludes.
template <typename N> void Worker<N>::Say(worked::LineKind kind, std::string text) {
    Items.emplace_back(worked::Line{kind, std::move(text)});
}

template <typename N> std::string Worker<N>::Text(const Value& v) {
    std::string out;
    N::Append(out, v);
    return out;
}

template <typename N> void Worker<N>::Record(worked::Expr formula, const worked::TextStyle& style) {
    Items.emplace_back(worked::Formula(std::move(formula), style));
}

template <typename N> worked::TextStyle Worker<N>::Style() {
    worked::TextStyle style;
    style.Squares = true;
    style.CloseNumberFactors = true;
    return style;
}

template <typename N> worked::TextStyle Worker<N>::BlockStyle() {
    worked::TextStyle style = Style();
    style.Blocks = true;
    return style;
}

// Puts only negative values in brackets: -3 becomes (-3), while 3 stays bare.
template <typename N> worked::Expr Worker<N>::Signed(const Value& v) {
    return N::Sign(v) < 0 ? worked::Fence(Leaf(v)) : Leaf(v);
}

template <typename N> worked::Expr Worker<N>::CellLeaf(const Value& v) {
    return worked::Num(N::CellLeaf(v));
}

template <typename N> worked::Expr Worker<N>::Leaf(const Value& v) {
    return worked::Num(N::Leaf(v));
}

template <typename N> worked::Expr Worker<N>::RootLeaf(const Root& r) {
    return worked::Num(N::RootLeaf(r));
}

template <typename N> worked::Expr Worker<N>::SquareOf(const Value& v) {
    // The text brackets every base but a whole number of digits.
    const std::string text = Text(v);
    // Testing the text instead of the sign catches a minus, a fraction bar and a decimal separator
    // alike: 3 gives 3², -3 gives (-3)².
    const bool plain = text.find_first_not_of("0123456789") == std::string::npos;
    return worked::Power(plain ? Leaf(v) : worked::Fence(Leaf(v)), worked::Int(2));
}

// Writes the sum of squares without working it out, so (1; -2) gives √(1² + (-2)²). Length
// computes the value separately and appends it.
template <typename N> worked::Expr Worker<N>::SquaresRoot(const Vec& v) {
    std::vector<std::pair<char, worked::Expr>> squares;
    for (const Value& x : v)
        squares.emplace_back('+', SquareOf(x));
    return worked::Root(worked::Sum(std::move(squares)));
}

// A single atom is written as a vector name; anything longer is written as its whole expression
// text.
template <typename N> worked::Expr Worker<N>::Name(const VectorExpression& e) {
    if (e.IsAtom()) return worked::VectorName(AtomName(e.Terms[0].Of));
    return worked::Named(ExpressionText(e));
}

template <typename N>
worked::Expr Worker<N>::AreaName(const VectorExpression& e, const VectorExpression& f, const std::string& key) {
    // rfind with position 0 is a "starts with" test. A key that opens with S( asks for the form
    // S(a, b); any other key gives the length of the vector product, |[a, b]|.
    if (key.rfind("S(", 0) == 0) return worked::Tuple({Name(e), Name(f)}, worked::ListKind::Arguments, "S");
    return worked::Abs(worked::Tuple({Name(e), Name(f)}, worked::ListKind::Brackets));
}

template <typename N> worked::Expr Worker<N>::RootValue(const Root& r) {
    const std::string approximation = N::Approximation(r);
    // An empty approximation means there is nothing to add after the value, so no ≈ step is
    // written.
    if (approximation.empty()) return RootLeaf(r);
    return worked::Chain(RootLeaf(r))
        .Is(worked::Relation::Approx, worked::Num(worked::Number::Decimal(approximation, 0)));
}

template <typename N> worked::Expr Worker<N>::TupleOf(const Vec& v) {
    std::vector<worked::Expr> coordinates;
    for (const Value& x : v)
        coordinates.push_back(Leaf(x));
    return worked::Tuple(std::move(coordinates));
}

// Does for a chain already begun what RootValue does for a value alone. The chain is moved from,
// so the caller must go on with the returned builder.
template <typename N> worked::ChainBuilder Worker<N>::Valued(worked::ChainBuilder chain, const Root& r) {
    worked::ChainBuilder valued = std::move(chain).Equals(RootLeaf(r));
    const std::string approximation = N::Approximation(r);
    if (approximation.empty()) return valued;
    return std::move(valued).Is(worked::Relation::Approx, worked::Num(worked::Number::Decimal(approximation, 0)));
}

template <typename N>
worked::ChainBuilder Worker<N>::RootChain(worked::ChainBuilder chain, const Value& square, const Root& root) {
    const std::string radicand = Text(square);
    const bool plain = radicand.find_first_not_of("0123456789") == std::string::npos;
    const std::string written = plain ? "√" + radicand : "√(" + radicand + ")";
    // Skips the unsimplified root when the result would only repeat it. For 45 the result reads
    // 3√5, which does not begin with √45, so the step √45 is written before it; for 5 the result
    // itself begins with √5 and the step is left out.
    if (RootText(root).rfind(written, 0) == 0) return Valued(std::move(chain), root);
    return Valued(std::move(chain).Equals(worked::Root(plain ? Leaf(square) : worked::Fence(Leaf(square)))), root);
}

template <typename N> std::string Worker<N>::Cell(const Value& v) {
    std::string out;
    N::AppendCell(out, v);
    return out;
}

// Brackets by sign alone, so a positive fraction stays bare here, while Squared puts brackets
// round it.
template <typename N> std::string Worker<N>::Bracketed(const Value& v) {
    return N::Sign(v) < 0 ? "(" + Text(v) + ")" : Text(v);
}

// The plain-text counterpart of SquareOf, with the same digits-only test; the two must agree for
// text and formulas to look alike.
template <typename N> std::string Worker<N>::Squared(const Value& v) {
    const std::string text = Text(v);
    const bool plain = text.find_first_not_of("0123456789") == std::string::npos;
    return (plain ? text : "(" + text + ")") + "²";
}

template <typename N> std::string Worker<N>::Tuple(const Vec& v) {
    std::string out = "(";
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i != 0) out += "; ";
        N::Append(out, v[i]);
    }
    return out + ")";
}

// Gram and SymbolicDot search this text for characters that call for brackets round a factor.
template <typename N> std::string Worker<N>::ExactText(const Root& r) {
    std::string out;
    N::AppendExact(out, r);
    return out;
}

template <typename N> std::string Worker<N>::RootText(const Root& r) {
    std::string out;
    N::AppendRootValue(out, r);
    return out;
}

// Gives one value for each coordinate the point is written with. AtomVector reads the first
// dimension_ of them, so the entry must supply at least that many.
template <typename N> typename Worker<N>::Vec Worker<N>::Point(const std::string& name) const {
    const auto found = points_.find(name);
    if (found == points_.end()) throw Exception("Точка " + name + " не задана");
    Vec v;
    for (const std::string& coordinate : found->second->Coordinates)
        v.push_back(Number(coordinate, "точки " + name));
    return v;
}

// A number of the entry in the run's mode; one that is not a number is named with its place.
template <typename N> typename Worker<N>::Value Worker<N>::Number(const std::string& text, const std::string& of) {
    try {
        return N::Read(text);
    } catch (const EConvertError& error) {
        // The platform's own "'x' is not a valid ... value"; the course's messages (too many digits) stand.
        if (error.Message().empty() || error.Message().front() != '\'') throw;
        // Cuts a long input at 40 bytes, then steps back while the cut falls on a UTF-8
        // continuation byte, so no letter is split. One digit followed by twenty two-byte Cyrillic
        // letters takes 41 bytes; byte 40 is the second half of a letter, so the cut moves to 39
        // and the message shows the digit, nineteen letters and an ellipsis.
        std::size_t end = std::min<std::size_t>(text.size(), 40);
        while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        const std::string shown = text.substr(0, end) + (end < text.size() ? "…" : "");
        throw Exception("Не понимаю число «" + shown + "» у " + of);
    }
}

template <typename N> typename Worker<N>::Value Worker<N>::Coefficient(const Term& term) {
    // A term written without a coefficient counts as 1. The sign is held apart in Negative, so the
    // term -3b is read as 3 and then negated.
    Value k = term.Coefficient.empty() ? Value(1) : Number(term.Coefficient, "вектора " + AtomName(term.Of));
    return term.Negative ? -k : k;
}

// A name is symbolic when it is one of bases_ or when its definition leads to one. The bases are
// searched first, so a name that has both a length and a definition counts as symbolic. Unknown
// names and vectors given by coordinates are not.
template <typename N> bool Worker<N>::IsSymbolicName(const std::string& name, int depth) const {
    if (std::find(bases_.begin(), bases_.end(), name) != bases_.end()) return true;
    const auto found = vectors_.find(name);
    // The depth limit also ends definitions that run in a circle. They are not reported here: the
    // methods that go on to compute the vector, AtomVector or NameCoefficients, throw for them.
    if (found == vectors_.end() || found->second->ByCoordinates || depth > MaxDepth) return false;
    if (const auto cached = symbolic_.find(name); cached != symbolic_.end()) return cached->second;
    bool symbolic = false;
    for (const Term& term : found->second->Combination.Terms)
        if (term.Of.Kind == AtomKind::Vector && IsSymbolicName(term.Of.First, depth + 1)) symbolic = true;
    symbolic_[name] = symbolic;
    return symbolic;
}

// One symbolic term is enough. Mixtures with coordinate vectors are therefore let through here and
// refused later, by NeedCoordinates or by Coefficients. Point pairs and unit vectors never count
// as symbolic.
template <typename N> bool Worker<N>::IsSymbolic(const VectorExpression& e) const {
    for (const Term& term : e.Terms)
        if (term.Of.Kind == AtomKind::Vector && IsSymbolicName(term.Of.First)) return true;
    return false;
}

// Without this check a vector given only by its length would reach AtomVector, find no definition
// there and be reported as undefined, which would mislead the reader.
template <typename N> void Worker<N>::NeedCoordinates(const VectorExpression& e) const {
    if (IsSymbolic(e))
        throw Exception("Вектор " + ExpressionText(e) +
                        " задан длинами и углом: координат у него нет, а задача их требует");
}

template <typename N> void Worker<N>::NeedSpace(const char* what) const {
    if (dimension_ != 3)
        throw Exception(std::string(what) + " — только в пространстве, а у векторов задания 2 координаты");
}

template <typename N> typename Worker<N>::Vec Worker<N>::AtomVector(const Atom& atom) {
    Vec v(static_cast<std::size_t>(dimension_), Value(0));
    switch (atom.Kind) {
    case AtomKind::Unit: {
        // The letters i, j, k map to 0, 1, 2. In the plane v has two coordinates, so k gives 2,
        // which is out of range and is refused before anything is written to v.
        const auto axis = static_cast<std::size_t>(atom.First[0] - 'i');
        if (axis >= v.size()) throw Exception("Единичный вектор k — только в пространстве");
        v[axis] = Value(1);
        return v;
    }
    // End minus start: from (1; 2) to (4; -1) gives (4 - 1; -1 - 2) = (3; -3). A negative start
    // coordinate is bracketed because it follows a minus, as in 4 - (-2).
    case AtomKind::PointPair: {
        const Vec from = Point(atom.First);
        const Vec to = Point(atom.Second);
        std::vector<worked::Expr> differences;
        std::vector<worked::Expr> values;
        for (std::size_t i = 0; i < v.size(); ++i) {
            v[i] = to[i] - from[i];
            differences.push_back(worked::Sum(
                {{'+', Leaf(to[i])}, {'-', N::Sign(from[i]) < 0 ? worked::Fence(Leaf(from[i])) : Leaf(from[i])}}));
            values.push_back(Leaf(v[i]));
        }
        if (FirstTime(AtomName(atom)))
            Record(worked::Chain(worked::VectorName(AtomName(atom)))
                       .Equals(worked::Tuple(std::move(differences)))
                       .Equals(worked::Tuple(std::move(values))));
        return v;
    }
    case AtomKind::Vector:
        break;
    }
    // A name containing a bracket is not looked up among the entry's vectors but handed to a
    // FlatWorker built on this worker. The test must precede the lookup, which would otherwise
    // report such a name as undefined.
    if (atom.First.find('(') != std::string::npos) return FlatWorker<N>(*this).VectorOf(atom.First);
    const auto found = vectors_.find(atom.First);
    if (found == vectors_.end()) Undefined(atom.First);
    const VectorDefinition& definition = *found->second;
    // Reads dimension_ coordinates, so the definition must hold at least that many. Nothing is
    // recorded or cached for such a vector: the numbers are simply read again at each use.
    if (definition.ByCoordinates) {
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = Number(definition.Coordinates[i], "вектора " + definition.Name);
        return v;
    }
    if (const auto cached = values_.find(definition.Name); cached != values_.end()) return cached->second;
    // depth_ counts the definitions being resolved inside one another. With a = 2b and b = a
    // neither value is ever finished, so the cache never helps; the count passes MaxDepth and the
    // circle is reported instead of exhausting the stack.
    if (++depth_ > MaxDepth) throw Exception("Вектор " + definition.Name + " задан через самого себя");
    Vec value = Combination(definition.Combination, definition.Name);
    --depth_;
    // Stored only once the value is complete; later uses return it without working through the
    // definition again.
    values_[definition.Name] = value;
    return value;
}

// "c = 2a - 3b + AB = (2*1 - 3*0 + 0; ...) = (...)"; a combination of i, j, k
// alone goes straight to its coordinates.
template <typename N>
typename Worker<N>::Vec Worker<N>::Combination(const VectorExpression& e, const std::string& name) {
    // The first pass resolves all the operands, which may record formulas of their own; only after
    // it is this combination's line put together. Merging the two loops would gain nothing and
    // obscure that order.
    std::vector<Vec> parts;
    std::vector<Value> factors;
    bool unitsOnly = true;
    for (const Term& term : e.Terms) {
        parts.push_back(AtomVector(term.Of));
        factors.push_back(Coefficient(term));
        unitsOnly = unitsOnly && term.Of.Kind == AtomKind::Unit;
    }
    Vec v(static_cast<std::size_t>(dimension_), Value(0));
    std::vector<worked::Expr> sums;
    for (std::size_t i = 0; i < v.size(); ++i) {
        std::vector<std::pair<char, worked::Expr>> terms;
        for (std::size_t t = 0; t < parts.size(); ++t) {
            const Value& x = parts[t][i];
            // The value and its written form grow side by side. For 2a - 3b with a = (1; 4) and b
            // = (0; -2) the factors are 2 and -3, and the coordinates come to 2 - 0 = 2 and 8 + 6
            // = 14.
            v[i] += factors[t] * x;
            const Value& k = factors[t];
            const bool negative = N::Sign(k) < 0;
            const Value magnitude = negative ? -k : k;
            if (magnitude == Value(1)) {
                // With a factor of 1 or -1 only the coordinate is written. A negative one needs
                // brackets unless it opens the sum with no minus before it: -4 + 2 as the first
                // term, but 2 + (-4) or -(-4) otherwise.
                const bool bare = t == 0 && !negative;
                terms.emplace_back(negative ? '-' : '+', bare || N::Sign(x) >= 0 ? Leaf(x) : worked::Fence(Leaf(x)));
            } else {
                terms.emplace_back(negative ? '-' : '+', worked::Product({Leaf(magnitude), Leaf(x)}));
            }
        }
        sums.push_back(worked::Sum(std::move(terms)));
    }
    if (!name.empty() || !e.IsAtom()) {
        // The combination as typed: 2a - 3b + AB.
        std::vector<std::pair<char, worked::Expr>> combination;
        for (std::size_t t = 0; t < parts.size(); ++t) {
            const bool negative = N::Sign(factors[t]) < 0;
            const Value magnitude = negative ? -factors[t] : factors[t];
            worked::Expr vector = worked::VectorName(AtomName(e.Terms[t].Of));
            // Goes by what was typed, not by the value, so a written coefficient of 1 stays
            // visible here although the coordinate sums drop it.
            combination.emplace_back(negative ? '-' : '+', e.Terms[t].Coefficient.empty()
                                                               ? std::move(vector)
                                                               : worked::Product({Leaf(magnitude), std::move(vector)}));
        }
        worked::ChainBuilder chain =
            name.empty() ? worked::Chain(worked::Sum(std::move(combination)))
                         : worked::Chain(worked::VectorName(name)).Equals(worked::Sum(std::move(combination)));
        if (!unitsOnly) chain = std::move(chain).Equals(worked::Tuple(std::move(sums)));
        // The "=" in front keeps the key of a definition apart from the bare atom name that
        // AtomVector uses as the key for a point pair.
        if (FirstTime("=" + (name.empty() ? ExpressionText(e) : name))) Record(std::move(chain).Equals(TupleOf(v)));
    }
    return v;
}

template <typename N> typename Worker<N>::Vec Worker<N>::Vector(const VectorExpression& e) {
    NeedCoordinates(e);
    // A single atom skips Combination, which would otherwise add a line stating that the vector
    // equals itself.
    if (e.IsAtom()) return AtomVector(e.Terms[0].Of);
    return Combination(e, "");
}

// --- vectors known by lengths and angles ---

template <typename N>
std::vector<typename Worker<N>::Value> Worker<N>::NameCoefficients(const std::string& name, int depth) const {
    // The result holds one coefficient for each base, in the order of bases_. With bases p and q,
    // a = 2p - q gives (2, -1), and b = a + 3q then gives (2, -1) + 3*(0, 1) = (2, 2).
    std::vector<Value> c(bases_.size(), Value(0));
    const auto base = std::find(bases_.begin(), bases_.end(), name);
    if (base != bases_.end()) {
        c[static_cast<std::size_t>(base - bases_.begin())] = Value(1);
        return c;
    }
    const auto found = vectors_.find(name);
    if (found == vectors_.end()) Undefined(name);
    // A definition that leads back to itself never reaches the point where its coefficients are
    // cached, so the depth count is what stops it.
    if (depth > MaxDepth) throw Exception("Вектор " + name + " задан через самого себя");
    if (const auto cached = coefficients_.find(name); cached != coefficients_.end()) return cached->second;
    for (const Term& term : found->second->Combination.Terms) {
        // Every term must itself reduce to the bases. A vector with coordinates has no known angle
        // to them, so no coefficients could stand for it.
        if (term.Of.Kind != AtomKind::Vector || !IsSymbolicName(term.Of.First))
            throw Exception("Вектор " + name +
                            " складывает векторы с координатами и векторы, заданные длинами: так нельзя");
        const std::vector<Value> inner = NameCoefficients(term.Of.First, depth + 1);
        const Value k = Coefficient(term);
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] += k * inner[i];
    }
    coefficients_[name] = c;
    return c;
}

template <typename N> std::vector<typename Worker<N>::Value> Worker<N>::Coefficients(const VectorExpression& e) const {
    std::vector<Value> c(bases_.size(), Value(0));
    for (const Term& term : e.Terms) {
        // Dot takes the symbolic path as soon as one operand is symbolic, so the other may still
        // have coordinates; this is where that pair is refused, with the offending atom named.
        if (term.Of.Kind != AtomKind::Vector || !IsSymbolicName(term.Of.First))
            throw Exception("Вектор " + AtomName(term.Of) +
                            " задан координатами, а другие векторы задачи — длинами и углом: в одной задаче "
                            "нужны векторы одного вида");
        const std::vector<Value> inner = NameCoefficients(term.Of.First, 0);
        const Value k = Coefficient(term);
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] += k * inner[i];
    }
    return c;
}

template <typename N>
worked::Expr Worker<N>::CombinationFormula(const std::vector<Value>& coefficients,
                                           const std::vector<std::string>& names, bool vectors) {
    std::vector<std::pair<char, worked::Expr>> terms;
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        const Value& k = coefficients[i];
        // Zero coefficients are left out: (3, 0, -2) over p, q, r reads 3p - 2r. If nothing
        // remains the formula is 0, since a sum without terms would show nothing.
        if (N::IsZero(k)) continue;
        const bool negative = N::Sign(k) < 0;
        const Value magnitude = negative ? -k : k;
        worked::Expr name = vectors ? worked::VectorName(names[i]) : worked::Named(names[i]);
        terms.emplace_back(negative ? '-' : '+', magnitude == Value(1)
                                                     ? std::move(name)
                                                     : worked::Product({Leaf(magnitude), std::move(name)}));
    }
    return terms.empty() ? worked::Int(0) : worked::Sum(std::move(terms));
}

template <typename N> typename Worker<N>::Value Worker<N>::BaseLength(std::size_t i) const {
    Value length = Number(entry_.Lengths[i].Value, "длины вектора " + bases_[i]);
    // A zero length is accepted; only a negative one is refused.
    if (N::Sign(length) < 0) throw Exception("Длина вектора " + bases_[i] + " отрицательна");
    return length;
}

// The angle may be given with its vectors in either order. If a pair is given twice, the first one
// found is used. The reference points into the entry held by the worker.
template <typename N> const AngleDefinition& Worker<N>::AngleBetween(std::size_t i, std::size_t j) const {
    for (const AngleDefinition& angle : entry_.Angles)
        if ((angle.First == bases_[i] && angle.Second == bases_[j]) ||
            (angle.First == bases_[j] && angle.Second == bases_[i]))
            return angle;
    throw Exception("Не задан угол между векторами " + bases_[i] + " и " + bases_[j]);
}

// (p,p) = |p|², (p,q) = |p|·|q|·cos φ, each written once.
template <typename N> typename Worker<N>::Root Worker<N>::Gram(std::size_t i, std::size_t j) {
    // The key depends on the order of the indices. SymbolicDot passes i no greater than j, so a
    // pair does not appear once as (p,q) and again as (q,p).
    const std::string key = "(" + bases_[i] + "," + bases_[j] + ")";
    const Value li = BaseLength(i);
    // The square of a vector needs no angle, so none is looked up and the entry need not give one:
    // a length of 3 yields 9.
    if (i == j) {
        const Value square = li * li;
        if (FirstTime(key))
            Record(worked::Chain(worked::Tuple({worked::VectorName(bases_[i]), worked::VectorName(bases_[i])},
                                               worked::ListKind::Arguments))
                       .Equals(worked::Power(worked::Abs(worked::VectorName(bases_[i])), worked::Int(2)))
                       .Equals(SquareOf(li))
                       .Equals(Leaf(square)));
        return N::ToRoot(square);
    }
    const Value lj = BaseLength(j);
    const AngleDefinition& angle = AngleBetween(i, j);
    const Root cosine = N::CosineOf(angle);
    // Lengths 2 and 3 with a cosine of 1/2 give 6 * 1/2 = 3. The product is kept as a Root because
    // the cosine may itself contain a root.
    Root value = N::Product(N::ToRoot(li * lj), cosine);
    if (FirstTime(key)) {
        // A cosine whose text holds a fraction bar, a root, a minus or an exponent is bracketed as
        // a factor, as in 2*3*(1/2); a cosine of 0 is written bare.
        const bool bracket = ExactText(cosine).find_first_of("/√-E") != std::string::npos;
        const worked::Expr p = worked::VectorName(bases_[i]);
        const worked::Expr q = worked::VectorName(bases_[j]);
        Record(Valued(worked::Chain(worked::Tuple({p, q}, worked::ListKind::Arguments))
                          .Equals(worked::Product(
                              {worked::Abs(p), worked::Abs(q),
                               worked::Tuple({worked::Text(angle.Source)}, worked::ListKind::Arguments, "cos")}))
                          .Equals(worked::Product(
                              {Leaf(li), Leaf(lj), bracket ? worked::Fence(RootLeaf(cosine)) : RootLeaf(cosine)})),
                      value));
    }
    return value;
}

// (a,b) = (3p - 2q, p + 2q) = 3(p,p) + 4(p,q) - 4(q,q), the scalar products of
// the given vectors, then the sum.
template <typename N>
typename Worker<N>::Root Worker<N>::SymbolicDot(const VectorExpression& e, const VectorExpression& f,
                                                const std::string& key) {
    const std::vector<Value> a = Coefficients(e);
    const std::vector<Value> b = Coefficients(f);
    // Asked once and kept, because two records depend on the answer, the expansion and the
    // substituted numbers, and the lines of Gram come between them.
    const bool show = FirstTime(key);
    std::vector<Value> terms;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < bases_.size(); ++i)
        for (std::size_t j = i; j < bases_.size(); ++j) {
            // Since (p,q) = (q,p), both mixed products are gathered into one coefficient and j
            // starts at i. For 3p - 2q and p + 2q this gives 3*1 = 3 for (p,p), 3*2 + (-2)*1 = 4
            // for (p,q) and (-2)*2 = -4 for (q,q).
            const Value c = i == j ? Value(a[i] * b[i]) : Value(a[i] * b[j] + a[j] * b[i]);
            // A pair that cancels is dropped before Gram sees it, so its angle may be missing from
            // the entry: in (p + q, p - q) the coefficient of (p,q) is -1 + 1 = 0.
            if (N::IsZero(c)) continue;
            terms.push_back(c);
            pairs.emplace_back(i, j);
        }
    const std::vector<std::string> base(bases_.begin(), bases_.end());
    if (show) {
        // (a,b) = (3p - 2q, p + 2q) = 3(p,p) + 4(p,q) - 4(q,q)
        std::vector<std::pair<char, worked::Expr>> grams;
        for (std::size_t t = 0; t < terms.size(); ++t) {
            const bool negative = N::Sign(terms[t]) < 0;
            const Value magnitude = negative ? -terms[t] : terms[t];
            worked::Expr pair =
                worked::Tuple({worked::VectorName(bases_[pairs[t].first]), worked::VectorName(bases_[pairs[t].second])},
                              worked::ListKind::Arguments);
            grams.emplace_back(negative ? '-' : '+', magnitude == Value(1)
                                                         ? std::move(pair)
                                                         : worked::Series({Leaf(magnitude), std::move(pair)}));
        }
        Record(worked::Chain(worked::Tuple({Name(e), Name(f)}, worked::ListKind::Arguments))
                   .Equals(worked::Tuple(
                       {worked::Series({CombinationFormula(a, base, true), CombinationFormula(b, base, true)}, ", ")},
                       worked::ListKind::Arguments))
                   .Equals(grams.empty() ? worked::Int(0) : worked::Sum(std::move(grams))));
    }
    // (a,b) = 3*(√5) - 2*(-1/2) = 3√5 + 1: each coefficient times its pair's
    // value, in the brackets the text has where the value's text holds a
    // fraction, a root, a sign or a power.
    std::vector<std::pair<char, worked::Expr>> products;
    Root sum = N::ToRoot(Value(0));
    for (std::size_t t = 0; t < terms.size(); ++t) {
        // Gram may record its own line here, which places the pair's value between the expansion
        // and the line that substitutes it. With lengths 2 and 3 and a cosine of 1/2, the sum 3*4
        // + 4*3 - 4*9 comes to -12.
        const Root g = Gram(pairs[t].first, pairs[t].second);
        sum = N::Add(sum, N::Product(N::ToRoot(terms[t]), g));
        const bool negative = N::Sign(terms[t]) < 0;
        // The first coefficient carries its own sign, in brackets when negative; later ones give
        // the sign to the operator between terms. Coefficients -2 and -3 thus read (-2)*… - 3*….
        worked::Expr coefficient = t == 0 ? (negative ? worked::Fence(Leaf(terms[t])) : Leaf(terms[t]))
                                          : Leaf(negative ? -terms[t] : terms[t]);
        const bool bracketed = ExactText(g).find_first_of("/√-E") != std::string::npos;
        products.emplace_back(
            t != 0 && negative ? '-' : '+',
            worked::Product({std::move(coefficient), bracketed ? worked::Fence(RootLeaf(g)) : RootLeaf(g)}));
    }
    if (show) {
        worked::TextStyle style = Style();
        // The brackets have already been placed by hand above, so the style is told not to bracket
        // negative factors itself.
        style.BracketNegativeFactors = false;
        Record(worked::Chain(worked::Worded(key, worked::Tuple({Name(e), Name(f)}, worked::ListKind::Arguments)))
                   .Equals(products.empty() ? worked::Int(0) : worked::Sum(std::move(products)))
                   .Equals(RootValue(sum)),
               style);
    }
    return sum;
}

// Returns a Root even for coordinates, where the sum is a plain Value, because the symbolic path
// can produce roots and callers get one type. The key keeps the order of the operands, so (a,b)
// and (b,a) are separate formulas.
template <typename N> typename Worker<N>::Root Worker<N>::Dot(const VectorExpression& e, const VectorExpression& f) {
    const std::string key = "(" + ExpressionText(e) + "," + ExpressionText(f) + ")";
    if (IsSymbolic(e) || IsSymbolic(f)) return SymbolicDot(e, f, key);
    // Both vectors are resolved before FirstTime is asked, so the lines that explain them stand
    // above the product.
    const Vec a = Vector(e);
    const Vec b = Vector(f);
    // (a,b) = 2*1 + (-1)*0 + 3*4 = 14
    std::vector<std::pair<char, worked::Expr>> products;
    Value sum(0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += a[i] * b[i];
        products.emplace_back('+', worked::Product({Leaf(a[i]), Leaf(b[i])}));
    }
    if (FirstTime(key))
        Record(worked::Chain(worked::Tuple({Name(e), Name(f)}, worked::ListKind::Arguments))
                   .Equals(worked::Sum(std::move(products)))
                   .Equals(Leaf(sum)));
    return N::ToRoot(sum);
}

// |e| = √(x² + y² + z²) = √45 = 3√5 ≈ 6.7082; by lengths: |a| = √((a,a)).
template <typename N> typename Worker<N>::Root Worker<N>::Length(const VectorExpression& e) {
    const std::string name = ExpressionText(e);
    const std::string key = "|" + name + "|";
    worked::Expr formula;
    Value square(0);
    if (IsSymbolic(e)) {
        const Root dot = Dot(e, e);
        // The next root is taken of a plain Value, so a square that still holds a root cannot go
        // on. Two vectors of length 1 with a cosine of √3/2 have a sum whose square is 2 + √3, and
        // this is refused.
        if (!N::IsRational(dot)) throw Exception("Ответ не выражается одним корнем: выберите режим «Числа»");
        square = N::RationalOf(dot);
        formula = worked::Root(worked::Tuple({Name(e), Name(e)}, worked::ListKind::Arguments));
    } else {
        Vec v = Vector(e);
        for (std::size_t i = 0; i < v.size(); ++i) {
            square += v[i] * v[i];
        }
        formula = SquaresRoot(v);
    }
    // Must come before the root is taken. Coordinates cannot lead here, but angles that do not fit
    // together can: three vectors of length 1, each pair at 180°, give their sum a square of 3 - 6
    // = -3.
    if (N::Sign(square) < 0) throw Exception("Скалярный квадрат вектора " + name + " отрицателен: проверьте углы");
    Root length = N::Sqrt(square);
    if (FirstTime(key))
        Record(RootChain(worked::Chain(worked::Abs(Name(e))).Equals(std::move(formula)), square, length));
    return length;
}

// The largest absolute coordinate: (3; -7; 2) gives 7, a zero vector 0. Mixed uses it to judge how
// small a determinant is in relation to its rows.
template <typename N> typename Worker<N>::Value Worker<N>::Scale(const Vec& v) {
    Value largest(0);
    for (const Value& x : v) {
        const Value magnitude = N::Sign(x) < 0 ? -x : x;
        if (N::Sign(magnitude - largest) > 0) largest = magnitude;
    }
    return largest;
}

template <typename N> bool Worker<N>::IsZeroVector(const VectorExpression& e) {
    // Without coordinates the test rests on the scalar square, which is zero only for the zero
    // vector when the angles are consistent. Calling Dot may also record its formulas, so this
    // question can add lines to Items.
    if (IsSymbolic(e)) return N::IsZeroRoot(Dot(e, e));
    for (const Value& x : Vector(e))
        if (!N::IsZero(x)) return false;
    return true;
}

namespace {

// The six terms of a 3 by 3 determinant in the order the determinant command
// writes them: the rows of the factors from columns 1, 2 and 3, and the sign.
struct SarrusTerm {
    // Rows are counted from 1, and the position in the array is the column. {3, 1, 2} therefore
    // stands for a31*a12*a23.
    int Row[3];
    bool Plus;
};
constexpr SarrusTerm Sarrus[6] = {
    {{1, 2, 3}, true}, {{3, 1, 2}, true}, {{2, 3, 1}, true}, {{3, 2, 1}, false}, {{2, 1, 3}, false}, {{1, 3, 2}, false},
};

} // namespace

// The determinant between bars, then " = a11*a22*a33+...-... = value" as the
// determinant command writes it.
template <typename N>
typename Worker<N>::Value Worker<N>::Determinant3(const std::vector<Vec>& rows, worked::Expr name, bool show) {
    // Expects three rows of three values. The cells are gathered row by row, the order in which
    // the matrix is filled.
    std::vector<worked::Expr> cells;
    std::vector<std::pair<char, worked::Expr>> terms;
    Value sum(0);
    for (const Vec& row : rows)
        for (const Value& x : row)
            cells.push_back(CellLeaf(x));
    for (const SarrusTerm& term : Sarrus) {
        Value product(1);
        std::vector<worked::Expr> factors;
        for (int c = 0; c < 3; ++c) {
            // The row number is turned into an index by subtracting 1, while c already counts from
            // 0.
            const Value& x = rows[static_cast<std::size_t>(term.Row[c] - 1)][static_cast<std::size_t>(c)];
            product = product * x;
            factors.push_back(Leaf(x));
        }
        // Wrapping both arms in Value gives the conditional a single type even if the arithmetic
        // yields some intermediate type.
        sum = term.Plus ? Value(sum + product) : Value(sum - product);
        terms.emplace_back(term.Plus ? '+' : '-', worked::Product(std::move(factors)));
    }
    // With show off the caller gets the value alone, as Mixed does when its formula has been
    // recorded before.
    if (!show) return sum;
    worked::Expr expansion = worked::Sum(std::move(terms));
    expansion.Unspaced = true;
    worked::Expr matrix = worked::Matrix(3, 3, std::move(cells), true);
    // An empty name starts the chain at the matrix itself, for callers that have already written
    // the left side or have none.
    worked::ChainBuilder chain = name.Kind == worked::Shape::Empty
                                     ? worked::Chain(std::move(matrix))
                                     : worked::Chain(std::move(name)).Equals(std::move(matrix));
    Record(std::move(chain).Equals(std::move(expansion)).Equals(Leaf(sum)), BlockStyle());
    return sum;
}

// " = a*d-c*b = value", its factors unbracketed as the determinant command writes them.
template <typename N>
typename Worker<N>::Value Worker<N>::Determinant2(const std::vector<Vec>& rows, worked::Expr name) {
    std::vector<worked::Expr> cells;
    for (const Vec& row : rows)
        for (const Value& x : row)
            cells.push_back(CellLeaf(x));
    // Rows (2; 3) and (4; -1) give 2*(-1) - 4*3 = -14. The written expansion below takes the
    // factors in the same order and must be changed together with this line.
    Value value = rows[0][0] * rows[1][1] - rows[1][0] * rows[0][1];
    worked::Expr expansion = worked::Sum({{'+', worked::Product({Leaf(rows[0][0]), Leaf(rows[1][1])})},
                                          {'-', worked::Product({Leaf(rows[1][0]), Leaf(rows[0][1])})}});
    expansion.Unspaced = true;
    worked::Expr matrix = worked::Matrix(2, 2, std::move(cells), true);
    worked::ChainBuilder chain = name.Kind == worked::Shape::Empty
                                     ? worked::Chain(std::move(matrix))
                                     : worked::Chain(std::move(name)).Equals(std::move(matrix));
    worked::TextStyle style = BlockStyle();
    style.BracketNegativeFactors = false;
    Record(std::move(chain).Equals(std::move(expansion)).Equals(Leaf(value)), style);
    return value;
}

// The determinant with i, j, k in its first row, its expansion along that row
// into three 2 by 2 minors, then the coordinates.
template <typename N> typename Worker<N>::Vec Worker<N>::Cross(const VectorExpression& e, const VectorExpression& f) {
    // Comes first because the formulas below read index 2 of both vectors, which does not exist in
    // the plane.
    NeedSpace("Векторное произведение");
    const std::string key = "[" + ExpressionText(e) + "," + ExpressionText(f) + "]";
    const Vec a = Vector(e);
    const Vec b = Vector(f);
    // The result comes from this direct formula; the determinant below is only its written form.
    // (1; 2; 3) and (4; 5; 6) give (12 - 15; 12 - 6; 5 - 8) = (-3; 6; -3).
    Vec v{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    if (!FirstTime(key)) return v;
    const char* const units[3] = {"i", "j", "k"};
    std::vector<worked::Expr> cells;
    for (const char* unit : units)
        cells.push_back(worked::VectorName(unit));
    for (const Vec* row : {&a, &b})
        for (const Value& x : *row)
            cells.push_back(CellLeaf(x));
    // " = i*(a2*b3 - a3*b2) - j*(...) + k*(...) = 15i + 24j - 12k"
    std::vector<std::pair<char, worked::Expr>> minors;
    std::vector<std::pair<char, worked::Expr>> terms;
    // The minor of column c: the other two columns in their order.
    const int others[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    for (int c = 0; c < 3; ++c) {
        const auto p = static_cast<std::size_t>(others[c][0]);
        const auto q = static_cast<std::size_t>(others[c][1]);
        // The middle minor is subtracted, which makes it agree with v[1]. In the same example it
        // is 1*6 - 3*4 = -6, and with the minus the coordinate is 6.
        minors.emplace_back(c == 1 ? '-' : '+',
                            worked::Product({worked::VectorName(units[c]),
                                             worked::Sum({{'+', worked::Product({Leaf(a[p]), Leaf(b[q])})},
                                                          {'-', worked::Product({Leaf(a[q]), Leaf(b[p])})}})}));
        const Value& x = v[static_cast<std::size_t>(c)];
        // A zero coordinate is left out of the final sum, though its minor has been written. For
        // parallel vectors no term remains and the sum is written as 0.
        if (N::IsZero(x)) continue;
        const bool negative = N::Sign(x) < 0;
        const Value magnitude = negative ? -x : x;
        terms.emplace_back(negative ? '-' : '+',
                           magnitude == Value(1) ? worked::VectorName(units[c])
                                                 : worked::Product({Leaf(magnitude), worked::VectorName(units[c])}));
    }
    Record(worked::Chain(worked::Matrix(3, 3, std::move(cells), true))
               .Equals(worked::Sum(std::move(minors)))
               .Equals(terms.empty() ? worked::Int(0) : worked::Sum(std::move(terms))),
           BlockStyle());
    Record(worked::Chain(worked::Tuple({Name(e), Name(f)}, worked::ListKind::Brackets)).Equals(TupleOf(v)));
    return v;
}

// In the plane: the 2 by 2 determinant of the two vectors.
template <typename N>
typename Worker<N>::Value Worker<N>::PlaneDeterminant(const VectorExpression& e, const VectorExpression& f,
                                                      const std::string& key) {
    const Vec a = Vector(e);
    const Vec b = Vector(f);
    // When the formula is not to be written again the value is computed directly. It must stay the
    // same expression as in Determinant2, or the sign would depend on whether the key had been
    // seen. The key comes from the caller, which so decides what counts as a repeat.
    if (!FirstTime(key)) return a[0] * b[1] - b[0] * a[1];
    return Determinant2({a, b}, {});
}

template <typename N>
typename Worker<N>::Value Worker<N>::Mixed(const VectorExpression& e, const VectorExpression& f,
                                           const VectorExpression& g) {
    NeedSpace("Смешанное произведение");
    const std::string key = "(" + ExpressionText(e) + "," + ExpressionText(f) + "," + ExpressionText(g) + ")";
    // The order of the rows is the order of the operands. Exchanging two of them changes the sign
    // and with it the verdict on the triple.
    const std::vector<Vec> rows{Vector(e), Vector(f), Vector(g)};
    if (!FirstTime(key)) return Determinant3(rows, {}, false);
    // Leaves the right side empty: the determinant recorded next, without a name, continues this
    // line.
    Record(worked::Chain(worked::Tuple({Name(e), Name(f), Name(g)}, worked::ListKind::Arguments)).Equals({}));
    Value value = Determinant3(rows, {});
    // Compares the determinant with the product of the rows' largest coordinates, since rounding
    // can leave a small remainder where the exact value is zero. Rows with scales 100, 10 and 1
    // are judged against 1000. Only the verdict uses this test; the value is returned unchanged.
    const int sign = N::IsNegligible(value, Scale(rows[0]) * Scale(rows[1]) * Scale(rows[2])) ? 0 : N::Sign(value);
    Say(worked::LineKind::Verdict, sign > 0 ? "Тройка правая" : sign < 0 ? "Тройка левая" : "Векторы компланарны");
    return value;
}

// The bodies of the template live in this source file, so other sources can link only to the modes
// instantiated here. A further number mode needs its own line.
template class Worker<ExactNumbers>;
template class Worker<FloatNumbers>;

} // namespace tavrix::geometry
