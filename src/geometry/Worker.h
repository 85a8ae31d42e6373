// The working of the vector tasks in either arithmetic: every quantity a task
// needs is computed from the entry and its working recorded once per run.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "geometry/Entry.h"
#include "geometry/FigureNotes.h"
#include "geometry/Numbers.h"
#include "worked/Solution.h"

namespace tavrix::geometry {

template <typename N> class FlatWorker;

template <typename N> class Worker {
    friend class FlatWorker<N>;

public:
    using Value = typename N::Value;
    using Root = typename N::Root;
    using Vec = std::vector<Value>;

    explicit Worker(const Entry& entry);
    // Records the section of one task: its heading, its working, its answer.
    void Run(const Task& task);
    // The items recorded so far, to be shown once the whole entry has been worked.
    std::vector<worked::Item> Items;
    // What the tasks found for the figure.
    FigureNotes<Value> Figure;

private:
    const Entry& entry_;
    int dimension_;
    std::map<std::string, const PointDefinition*> points_;
    std::map<std::string, const VectorDefinition*> vectors_;
    // The vectors known by their lengths, in the order of their definitions.
    std::vector<std::string> bases_;
    // What has had its working recorded: "AB", "|AB|", "(a,b)", "[a,b]" and so on.
    std::set<std::string> shown_;
    // The named vectors' values, whether each is known by lengths, and their coefficients then.
    std::map<std::string, Vec> values_;
    mutable std::map<std::string, bool> symbolic_;
    mutable std::map<std::string, std::vector<Value>> coefficients_;
    int depth_ = 0;

    // Recording.
    void Say(worked::LineKind kind, std::string text);
    bool FirstTime(const std::string& key) { return shown_.insert(key).second; }

    // A line of the working: the formula is the record, its text the result field's rendering of it.
    void Record(worked::Expr formula, const worked::TextStyle& style = Style());
    static worked::TextStyle Style();
    // The same with its matrices written as blocks (TextStyle::Blocks).
    static worked::TextStyle BlockStyle();
    static worked::Expr Leaf(const Value& v);
    static worked::Expr RootLeaf(const Root& r);
    static worked::Expr CellLeaf(const Value& v);  // an entry of a determinant
    static worked::Expr Signed(const Value& v);    // a negative in the engine's brackets
    static worked::Expr SquareOf(const Value& v);  // 3², (-3)², (1/2)²
    static worked::Expr SquaresRoot(const Vec& v); // √(x² + y² + z²)
    static worked::Expr Name(const VectorExpression& e);
    // S(e,f) of a task, |[e,f]| where a collinearity needs it.
    static worked::Expr AreaName(const VectorExpression& e, const VectorExpression& f, const std::string& key);
    // "= 3√5 ≈ 6.7082", and before it "= √45" where the root was not in lowest terms.
    static worked::ChainBuilder Valued(worked::ChainBuilder chain, const Root& r);
    static worked::ChainBuilder RootChain(worked::ChainBuilder chain, const Value& square, const Root& root);

    // Texts of values.
    static std::string Text(const Value& v);
    static std::string Cell(const Value& v);      // an entry of a block
    static std::string Bracketed(const Value& v); // a negative in brackets
    static std::string Squared(const Value& v);   // "3²", "(-3)²", "(1/2)²"
    static std::string Tuple(const Vec& v);       // "(0; -3; -6)"
    static std::string ExactText(const Root& r);
    static std::string RootText(const Root& r);
    static std::string RootSteps(const Value& square, const Root& root);

    // Vectors by coordinates.
    Vec Point(const std::string& name) const;
    Vec Vector(const VectorExpression& e);
    Vec AtomVector(const Atom& atom);
    Vec Combination(const VectorExpression& e, const std::string& name);
    static Value Coefficient(const Term& term);
    static Value Number(const std::string& text, const std::string& of);
    bool IsSymbolic(const VectorExpression& e) const;
    bool IsSymbolicName(const std::string& name, int depth = 0) const;
    void NeedCoordinates(const VectorExpression& e) const;
    void NeedSpace(const char* what) const;

    // Vectors known by lengths and angles: coefficients over bases_.
    std::vector<Value> Coefficients(const VectorExpression& e) const;
    std::vector<Value> NameCoefficients(const std::string& name, int depth) const;
    Root Gram(std::size_t i, std::size_t j);
    const AngleDefinition& AngleBetween(std::size_t i, std::size_t j) const;
    Value BaseLength(std::size_t i) const;
    // 3p - 2q: a combination of the names, as vectors or as plain symbols (α, β, γ).
    static worked::Expr CombinationFormula(const std::vector<Value>& coefficients,
                                           const std::vector<std::string>& names, bool vectors);

    // The quantities.
    Root Dot(const VectorExpression& e, const VectorExpression& f);
    Root SymbolicDot(const VectorExpression& e, const VectorExpression& f, const std::string& key);
    Root Length(const VectorExpression& e);
    bool IsZeroVector(const VectorExpression& e);
    // The largest magnitude of a coordinate, against which number mode tells a zero.
    static Value Scale(const Vec& v);
    Vec Cross(const VectorExpression& e, const VectorExpression& f);
    Value PlaneDeterminant(const VectorExpression& e, const VectorExpression& f, const std::string& key);
    Value Mixed(const VectorExpression& e, const VectorExpression& f, const VectorExpression& g);
    // The determinant of the rows, named `name` (Empty: none) and expanded; recorded when `show`.
    Value Determinant3(const std::vector<Vec>& rows, worked::Expr name, bool show = true);
    Value Determinant2(const std::vector<Vec>& rows, worked::Expr name);
    Root Cosine(const VectorExpression& e, const VectorExpression& f);
    Root ParallelogramArea(const VectorExpression& e, const VectorExpression& f, const std::string& key);
    Root SymbolicCrossLength(const VectorExpression& e, const VectorExpression& f, const std::string& key);
    Root TriangleArea(const std::string& a, const std::string& b, const std::string& c);
    Value PyramidVolume(const std::vector<std::string>& points);

    // The sections.
    std::string Answer(const Task& task);
    std::string Angle(const VectorExpression& e, const VectorExpression& f);
    std::string Collinear(const VectorExpression& e, const VectorExpression& f);
    std::string Orthogonal(const VectorExpression& e, const VectorExpression& f);
    std::string Coplanar(const VectorExpression& e, const VectorExpression& f, const VectorExpression& g);
    std::string Height(const std::vector<std::string>& points);
    void Basis(const Task& task, const std::string& name);
    void RecordAnswerLine(const std::string& name, std::string value);
    // The answer's value as a formula, set by the section that works it (Empty: none).
    worked::Expr answer_;
    static worked::Expr TaskFormula(const Task& task);
    static worked::Expr RootValue(const Root& r); // 3√5 ≈ 6.7082
    static worked::Expr TupleOf(const Vec& v);    // (0; -3; -6)
};

extern template class Worker<ExactNumbers>;
extern template class Worker<FloatNumbers>;

// The pair AB as an expression.
VectorExpression PointPair(const std::string& from, const std::string& to);
VectorExpression NamedVector(const std::string& name);
std::string ExpressionText(const VectorExpression& e);

} // namespace tavrix::geometry
