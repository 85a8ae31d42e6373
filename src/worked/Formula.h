// A formula of the worked solution as values: the record that the engines
// build and that every face reads.
//
// The leaves are values, never text made for one face: a Number is an exact
// fraction (its numerator and denominator as integers, kept as the engine
// wrote them, so that a factor -3/1 stays over 1 until a face decides how to
// write it), a number-mode value (the text the result field prints, taken
// apart once into sign, mantissa and exponent, beside the double it came
// from) or an exact a + b·√d (Surd); a Symbol is a kind (an unknown, a
// determinant, a minor, a complement, a named matrix or variable, a row) with
// its indices. An Expr builds formulas of them: signed sums, products,
// quotients, powers, roots, absolute values, negations, a matrix or a
// determinant of formulas, relation chains (a = b ≈ c) and Russian words.
//
// Two renderings read an Expr: the result field's text (ExprText, below),
// whose byte-exact conventions (X[ 1 ]=, the spacing of sums, * and ^) a
// TextStyle carries beside the formula, and the one typeset pass (Layout.h),
// which makes every notation decision for the typeset faces.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exact/ExactRational.h"
#include "exact/Surd.h"

namespace tavrix::worked {

// A number at a leaf.
struct Number {
    enum class Kind : std::uint8_t {
        // Num over Den, integers in decimal digits with Num's sign; Den empty for a whole number.
        Exact,
        // A number-mode value: Printed as the result field writes it, and its parts.
        Decimal,
        // a + b·√d with b ≠ 0 (a rational value is Exact).
        Root,
    };
    Kind Type = Kind::Exact;
    std::string Num = "0";
    std::string Den;
    // A number-mode value taken apart: the sign, the mantissa's digits with
    // its separator ("1,25"), the power of ten's digits with their sign ("-3")
    // or empty.
    std::string Printed;
    bool Minus = false;
    std::string Mantissa;
    std::string Exponent;
    double Approx = 0;
    // Shared, never changed: a formula is copied more often than it holds a root.
    std::shared_ptr<const Surd> Root;

    static Number Integer(long long value);
    // num/den exactly as given, not reduced; den 1 is kept as written.
    static Number Fraction(const boost::multiprecision::cpp_int& num, const boost::multiprecision::cpp_int& den);
    // In lowest terms, a whole number without a denominator.
    static Number Exact(const ExactRational& value);
    // The number-mode text that the engine's formatter wrote for `value`.
    static Number Decimal(std::string_view printed, double value);
    static Number Exact(const Surd& value);

    // Written with a leading minus: what a face may have to bracket.
    bool Negative() const;
    // An exact a + b·√d with both parts: a sum, bracketed as one.
    bool IsSum() const;
};

enum class SymbolKind : std::uint8_t {
    Unknown,     // X[1]: x₁
    Determinant, // Det, Delta1: Δ, Δ₁
    Minor,       // M[1,2]: M₁₂
    Complement,  // A[1,2]: A₁₂
    Named,       // a matrix's, a vector's or a variable's own name: A, AB, λ, x
    Row,         // стр.2
    Vector,      // a vector's name (Letter): AB, a, with an arrow over it
};

struct Symbol {
    SymbolKind Kind = SymbolKind::Named;
    // The name of a Named symbol (UTF-8); the other kinds are named by the faces.
    std::string Letter;
    std::vector<int> Indices;
};

enum class Relation : std::uint8_t { Equal, Approx, NotEqual, Equivalent, Implies };

enum class Shape : std::uint8_t {
    Empty,    // nothing: the side of a relation that stands elsewhere (" = 1*4-3*2")
    Number,   // Value
    Symbol,   // Name
    Words,    // Words: Russian text within a formula
    Sum,      // Parts, each with its sign in Signs ('+', '-', or PlusMinus for ±)
    Product,  // Parts, the factors
    Quotient, // Parts[0] over Parts[1]
    Power,    // Parts[0] to the power Parts[1]
    Root,     // the square root of Parts[0]
    Abs,      // |Parts[0]|
    Negate,   // -Parts[0]
    Fence,    // Parts[0] in brackets that the engine's text writes whatever they hold
    Matrix,   // Rows × Columns entries in Parts, row after row
    Chain,    // Parts joined by Relations (one fewer than Parts)
    Vector,   // a vector's coordinates: (Parts[0]; Parts[1]; ...)
    Series,   // Parts side by side, Words between each two (", " or nothing)
    Tuple,    // Parts as a list of kind List, after the name in Words (none when empty)
    Degrees,  // Parts[0] degrees: 60°
    // Parts[0] for the typeset faces, Words for the result field: the
    // command's own text of it (a task as typed, a sentence that says the
    // formula). An empty formula: a link of a chain that the typeset faces
    // leave out with the relation before it (a minor's six products).
    Worded,
};

// The sign of a sum's term written ± (the two roots of a quadratic at once).
inline constexpr char PlusMinus = 'p';
// How a tuple is written: coordinates (0; -3; -6), the arguments of a
// function or a product (AB,AD), cos(AB,AD), a cross product [AB,AC].
enum class ListKind : std::uint8_t { Coordinates, Arguments, Brackets };

struct Expr {
    Shape Kind = Shape::Empty;
    Number Value;
    Symbol Name;
    std::string Words;
    std::vector<Expr> Parts;
    std::vector<char> Signs;
    std::vector<Relation> Relations;
    // A matrix: its size, the first column of its right part set off by a bar
    // (0: none), whether it stands between vertical bars as a determinant, and
    // its entries marked wrong (none, or one flag per entry), and what each
    // row receives in the next step (none, or one per row, Empty for no note).
    int Rows = 0;
    int Columns = 0;
    int Bar = 0;
    bool Determinant = false;
    std::vector<std::uint8_t> Marked;
    // A tuple: the subscript of its name (пр_b: the vector b), in Notes[0], or none.
    std::vector<Expr> Notes;
    // A sum written without spaces around its signs whatever the style (an
    // entry 6-λ within a spaced line).
    bool Unspaced = false;
    ListKind List = ListKind::Coordinates;

    // What the faces read: a part, a sign or a relation that a formula built
    // by hand lacks is an empty part, '+' and '='.
    const Expr& Part(std::size_t i) const;
    char SignAt(std::size_t i) const {
        return i < Signs.size() && (Signs[i] == '-' || Signs[i] == PlusMinus) ? Signs[i] : '+';
    }
    Relation RelationAt(std::size_t i) const { return i < Relations.size() ? Relations[i] : Relation::Equal; }
    // A matrix's entry in row r, column c, both from 0, and its note.
    const Expr& Entry(int r, int c) const;
    const Expr& Note(int r) const;
};

// The builders an engine records with.
Expr Num(Number value);
Expr Int(long long value);
Expr Frac(const boost::multiprecision::cpp_int& num, const boost::multiprecision::cpp_int& den);
Expr Sym(Symbol symbol);
Expr Named(std::string_view name, std::vector<int> indices = {});
Expr Unknown(int index);
Expr Det(std::vector<int> indices = {});
Expr Minor(int row, int column);
Expr Complement(int row, int column);
Expr RowName(int row);
Expr VectorName(std::string_view name);
Expr Text(std::string_view words);
// A sum of signed terms; the first term's sign is '+' or '-', another's may be PlusMinus.
Expr Sum(std::vector<std::pair<char, Expr>> terms);
Expr Product(std::vector<Expr> factors);
Expr Quotient(Expr num, Expr den);
Expr Power(Expr base, Expr exponent);
Expr Root(Expr radicand);
Expr Abs(Expr value);
Expr Negate(Expr value);
Expr Fence(Expr value);
// A list: coordinates, or the arguments of `name` (of a product where it is empty).
Expr Tuple(std::vector<Expr> items, ListKind kind = ListKind::Coordinates, std::string_view name = {});
// The arguments of a function whose name has a subscript: пр_b(a).
Expr Tuple(std::vector<Expr> items, std::string_view name, Expr subscript);
Expr Degrees(Expr value);
// `formula` typeset, `text` in the result field (see Shape::Worded).
Expr Worded(std::string_view text, Expr formula);
// A matrix (or a determinant) of rows × columns entries given row after row.
Expr Matrix(int rows, int columns, std::vector<Expr> entries, bool determinant = false, int bar = 0);
// A vector of coordinates, (a; b; c).
Expr Vector(std::vector<Expr> coordinates);
// Formulas and words side by side, `between` written between each two (", " or "").
Expr Series(std::vector<Expr> parts, std::string_view between = "");

// A relation chain, built link by link: Chain(Named("x")).Is(Relation::Equal, Int(2)).
class ChainBuilder {
public:
    explicit ChainBuilder(Expr first);
    ChainBuilder Is(Relation relation, Expr next) &&;
    ChainBuilder Equals(Expr next) && { return std::move(*this).Is(Relation::Equal, std::move(next)); }
    Expr Done() &&;
    operator Expr() && { return std::move(*this).Done(); } // NOLINT(google-explicit-constructor)

private:
    Expr chain_;
};
ChainBuilder Chain(Expr first);

// The result field's conventions for one formula line.
struct TextStyle {
    enum class Index : std::uint8_t {
        Brackets,       // X[1], A[1,2]
        SpacedBrackets, // X[ 1 ]
        Appended,       // Delta1
    };
    Index Indices = Index::Brackets;
    // A named symbol's indices appended (λ1, c2) whatever Indices says of the other kinds.
    bool AppendedNames = false;
    // Terms joined by " + " rather than "+".
    bool SpacedSums = true;
    // A product that is a member of the chain itself written " * ", not "*".
    bool SpacedChainProducts = false;
    // A negative factor bracketed: (-1)*2 rather than -1*2 and 1*-4.
    bool BracketNegativeFactors = true;
    // A power of 2 written ² rather than ^2.
    bool Squares = false;
    // A power of a whole exponent from 2 to 9 written with a superscript
    // digit (λ², λ³, λ⁴) rather than ^k.
    bool Superscripts = false;
    // A coefficient written close to a named symbol or its power (6λ²,
    // (5/2)λ, a fraction bracketed), and the imaginary unit close to a root
    // (i√52), rather than with "*".
    bool CloseCoefficients = false;
    // The first relation written "= " close to what stands before it (X[1]= , Det=).
    bool TightFirstRelation = false;
    // A number's factor standing close to the symbol after it: 15i, not 15*i
    // (and 8/5p, unbracketed, as the vector working writes it).
    bool CloseNumberFactors = false;
    // Every relation written so: X[1]=Delta1/Det= 2.
    bool TightRelations = false;
    // The first relation with no space on either side: X[1]=Delta1/Det.
    bool ClosedFirstRelation = false;
    // A determinant's indices appended (Delta1) whatever Indices says of the others (X[1]).
    bool AppendedDeterminantIndices = false;
    // A matrix written as the course commands write their blocks: each row on
    // a line of its own after what stands before it (nothing: an empty line),
    // every entry followed by " , ", an empty line after the rows, and the
    // relation after it opening the line after that.
    bool Blocks = false;
    // A number's factor, or a factor in the engine's brackets, standing close
    // to a sum (which the product brackets) or a symbol after it: 2(x - 1),
    // (1/2)(x - 1), (1/2)x.
    bool CloseSumFactors = false;
    // The members of the formula's own chain (bit i for member i, from 0) that
    // the result field leaves out with the relation before them: the typeset
    // faces alone show Cramer's 24/12 and «≠ 0», the Δ before an expansion.
    std::uint32_t TypesetOnly = 0;
};

// An integer's decimal digits, its sign before them (the core's one conversion).
std::string IntegerText(const boost::multiprecision::cpp_int& value);

// A number as the result field writes it: n/d as the engine gave it (-3/1
// too), a number-mode value as printed, a root as its Surd's text.
void AppendNumberText(std::string& out, const Number& n);

// Appends the result field's text of `expr` written in `style`, the lines of
// a block (TextStyle::Blocks) parted by `lineBreak`.
void AppendExprText(std::string& out, const Expr& expr, const TextStyle& style, std::string_view lineBreak = "\r\n");
std::string ExprText(const Expr& expr, const TextStyle& style = {});

} // namespace tavrix::worked
