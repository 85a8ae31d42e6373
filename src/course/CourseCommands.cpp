// The five course commands: the entry read as a matrix of its shape, reduced by
// the row-reduction engine in the current mode's arithmetic, and the answers.
#include "course/CourseCommands.h"

#include <limits>
#include <string>
#include <vector>

#include "course/CourseArithmetic.h"
#include "course/CourseWorking.h"
#include "course/GridWorking.h"
#include "course/RowReducer.h"
#include "course/TypedMatrix.h"
#include "matrix/Printers.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "port/EntryText.h"
#include "port/WindowServices.h"
#include "worked/Solution.h"

namespace tavrix {

namespace {

// "Базисные неизвестные: X[1], X[3]": the words, then the unknowns x₁, x₃.
worked::Expr UnknownList(std::string_view words, const std::vector<int>& unknowns) {
    std::vector<worked::Expr> list;
    list.reserve(unknowns.size());
    for (const int j : unknowns)
        list.push_back(worked::Unknown(j));
    return worked::Series({worked::Text(words), worked::Series(std::move(list), ", ")});
}

// "(-2; 1; 0; 0)": a solution as a column written in a line.
template <typename Arithmetic> std::string VectorText(const std::vector<typename Arithmetic::Value>& values) {
    std::string text = "(";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += "; ";
        Arithmetic::AppendValue(text, values[i]);
    }
    text += ')';
    return text;
}

// A check's product needs no limit of its own: its factors are a typed matrix
// (entries of MaxEntryDigits) and a result within MaxWorkingDigits, so the
// check of order 29 writes at most about 5 MB, and it is never refused after
// the answer it checks.
constexpr long long CheckTextLimit = std::numeric_limits<long long>::max();

// Reads the typed entries of columns 1..columns into a working matrix.
template <typename Arithmetic> void ReadInto(RowReducer<Arithmetic>& work, const TypedMatrix& typed, int columns) {
    // Values go in through SetTyped rather than At, so the arithmetic sees each one before the
    // reduction first asks it what counts as zero. Columns after the given limit are left to the
    // caller.
    for (int r = 1; r <= typed.Rows; ++r)
        for (int c = 1; c <= columns; ++c)
            work.SetTyped(r, c, Arithmetic::Read(typed.At(r, c)));
}

// The n by n matrix of columns 1..n as typed, a typed value that counts as zero stored as one.
template <typename Arithmetic> Grid<typename Arithmetic::Value> TypedSquare(const TypedMatrix& typed, int n) {
    Grid<typename Arithmetic::Value> a(n, n);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            a.At(r, c) = Arithmetic::Read(typed.At(r, c));
    SettleTyped<Arithmetic>(a);
    return a;
}

// The inverse of a with its working, or the refusal when a is singular.
template <typename Arithmetic> Grid<typename Arithmetic::Value> Invert(const Grid<typename Arithmetic::Value>& a) {
    const int n = a.Rows;
    RowReducer<Arithmetic> work = InverseWork<Arithmetic>(n, [&a](int r, int c) { return a.At(r, c); });
    if (!ReduceToInverse(work, n)) throw Exception(SingularLine);
    Grid<typename Arithmetic::Value> inverse(n, n);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            inverse.At(r, c) = work.At(r, n + c);
    return inverse;
}

template <typename Arithmetic> void InverseBody(const TypedMatrix& typed) {
    const auto a = TypedSquare<Arithmetic>(typed, typed.Rows);
    const auto inverse = Invert<Arithmetic>(a);
    RecordInverseCheck();
    long long written = 0;
    RecordGrid<Arithmetic>(RecordedProduct<Arithmetic>(a, inverse, written, CheckTextLimit));
}

template <typename Arithmetic> void DeterminantBody(const TypedMatrix& typed) {
    EliminationDeterminant<Arithmetic>(
        typed.Rows, [&typed](int r, int c) { return Arithmetic::Read(typed.At(r, c)); }, "Det");
}

template <typename Arithmetic> void RankBody(const TypedMatrix& typed) {
    RowReducer<Arithmetic> work(Arithmetic{}, typed.Rows, typed.Columns, 0, typed.Columns);
    ReadInto(work, typed, typed.Columns);
    const auto rank = work.ReduceJordan(typed.Columns, false).size();
    Record(worked::Formula(worked::Chain(worked::Text("Ранг")).Equals(worked::Int(static_cast<long long>(rank))), {},
                           true));
}

template <typename Arithmetic> void InvestigationBody(const TypedMatrix& typed) {
    const int m = typed.Rows;
    const int n = typed.Columns - 1;
    RowReducer<Arithmetic> work(Arithmetic{}, m, n + 1, n + 1, n + 1);
    ReadInto(work, typed, n + 1);
    const std::vector<int> pivots = work.ReduceJordan(n, false);
    const int rank = static_cast<int>(pivots.size());
    int augmentedRank = rank;
    for (int r = rank + 1; r <= m; ++r)
        if (!work.Numbers().IsZero(work.At(r, n + 1))) augmentedRank = rank + 1;

    Record(worked::Sentence(
        worked::LineKind::Verdict,
        worked::Series({worked::Chain(worked::Text("Ранг матрицы системы")).Equals(worked::Int(rank)),
                        worked::Chain(worked::Text("ранг расширенной матрицы")).Equals(worked::Int(augmentedRank))},
                       ", ")));
    if (augmentedRank > rank) {
        RecordLine(worked::LineKind::Verdict, "Система несовместна");
        return;
    }
    if (rank == n) {
        RecordLine(worked::LineKind::Verdict, "Система имеет единственное решение");
        // X[1]= 5: x₁ = 5 framed.
        worked::TextStyle answer;
        answer.TightFirstRelation = true;
        for (int i = 1; i <= n; ++i)
            Record(worked::Formula(worked::Chain(worked::Unknown(i)).Equals(ValueExpr<Arithmetic>(work.At(i, n + 1))),
                                   answer, true));
        return;
    }

    RecordLine(worked::LineKind::Verdict, "Система имеет бесконечно много решений");
    std::vector<bool> basic(static_cast<std::size_t>(n) + 1, false);
    for (const int col : pivots)
        basic[static_cast<std::size_t>(col)] = true;
    // Each basic unknown, X[1]= 3 - 2*X[2] + X[4]: x₁ = 3 − 2x₂ + x₄ typeset.
    worked::TextStyle tight;
    tight.TightFirstRelation = true;
    for (int k = 1; k <= rank; ++k) {
        const int unknown = pivots[static_cast<std::size_t>(k - 1)];
        std::vector<std::pair<char, worked::Expr>> terms;
        const auto& constant = work.At(k, n + 1);
        if (!Arithmetic::IsExactZero(constant)) terms.emplace_back('+', ValueExpr<Arithmetic>(constant));
        for (int j = 1; j <= n; ++j) {
            if (basic[static_cast<std::size_t>(j)] || Arithmetic::IsExactZero(work.At(k, j))) continue;
            // X[basic] = constant - a(k,j) X[j]: the coefficient is -a(k,j).
            const bool minus = !Arithmetic::IsNegative(work.At(k, j));
            const auto magnitude = minus ? work.At(k, j) : Arithmetic::Negated(work.At(k, j));
            worked::Expr term = worked::Unknown(j);
            if (ValueText<Arithmetic>(magnitude) != "1")
                term = worked::Product({ValueExpr<Arithmetic>(magnitude), std::move(term)});
            terms.emplace_back(minus ? '-' : '+', std::move(term));
        }
        worked::Expr value = terms.empty() ? ValueExpr<Arithmetic>(constant) : worked::Sum(std::move(terms));
        Record(worked::Formula(worked::Chain(worked::Unknown(unknown)).Equals(std::move(value)), tight));
    }
    std::vector<int> free;
    for (int j = 1; j <= n; ++j)
        if (!basic[static_cast<std::size_t>(j)]) free.push_back(j);
    // A matrix of zeros has no basic unknown: every unknown is free.
    if (rank > 0)
        Record(worked::Formula(UnknownList(rank == 1 ? "Базисная неизвестная: " : "Базисные неизвестные: ", pivots), {},
                               true));
    Record(worked::Formula(UnknownList(free.size() == 1 ? "Свободная неизвестная: " : "Свободные неизвестные: ", free),
                           {}, true));

    // The particular solution: the free unknowns 0, each basic one its constant.
    using Value = typename Arithmetic::Value;
    std::vector<Value> particular(static_cast<std::size_t>(n), Value(0));
    bool homogeneous = true;
    for (int k = 1; k <= rank; ++k) {
        const auto& constant = work.At(k, n + 1);
        particular[static_cast<std::size_t>(pivots[static_cast<std::size_t>(k - 1)] - 1)] = constant;
        if (!Arithmetic::IsExactZero(constant)) homogeneous = false;
    }
    // A homogeneous system's is the zero solution, which the general solution leaves out.
    if (!homogeneous) {
        std::vector<worked::Expr> coordinates;
        coordinates.reserve(particular.size());
        for (const Value& v : particular)
            coordinates.push_back(ValueExpr<Arithmetic>(v));
        worked::TextStyle named;
        named.Indices = worked::TextStyle::Index::Appended;
        Record(worked::Formula(
            worked::Series({worked::Text("Частное решение (свободные неизвестные равны 0): "),
                            worked::Chain(worked::Named("X", {0})).Equals(worked::Vector(std::move(coordinates)))}),
            named, true));
    }

    // One solution of the homogeneous system per free unknown: that unknown 1,
    // the other free ones 0, each basic one minus its coefficient of that unknown.
    RecordLine(worked::LineKind::Heading, homogeneous ? "Фундаментальная система решений:"
                                                      : "Фундаментальная система решений однородной системы:");
    // e1 = (-2; 1; 0; 0) and X = X0 + c1*e1 + c2*e2, each vector a column when typeset.
    worked::TextStyle appended;
    appended.Indices = worked::TextStyle::Index::Appended;
    std::vector<std::pair<char, worked::Expr>> general;
    if (!homogeneous) general.emplace_back('+', worked::Named("X", {0}));
    for (std::size_t f = 0; f < free.size(); ++f) {
        const int j = free[f];
        std::vector<Value> e(static_cast<std::size_t>(n), Value(0));
        e[static_cast<std::size_t>(j - 1)] = Value(1);
        for (int k = 1; k <= rank; ++k) {
            const auto& a = work.At(k, j);
            if (!Arithmetic::IsExactZero(a))
                e[static_cast<std::size_t>(pivots[static_cast<std::size_t>(k - 1)] - 1)] = Arithmetic::Negated(a);
        }
        const int index = static_cast<int>(f) + 1;
        std::vector<worked::Expr> column;
        column.reserve(e.size());
        for (const Value& v : e)
            column.push_back(ValueExpr<Arithmetic>(v));
        Record(worked::Formula(
            worked::Chain(worked::Named("e", {index}))
                .Equals(worked::Worded(VectorText<Arithmetic>(e), worked::Matrix(n, 1, std::move(column)))),
            appended));
        general.emplace_back('+', worked::Product({worked::Named("c", {index}), worked::Named("e", {index})}));
    }
    // The general solution is the answer.
    Record(worked::Formula(worked::Chain(worked::Named("X")).Equals(worked::Sum(std::move(general))), appended));
}

template <typename Arithmetic> void MatrixMethodBody(const TypedMatrix& typed) {
    using Value = typename Arithmetic::Value;
    const int n = typed.Rows;
    const auto a = TypedSquare<Arithmetic>(typed, n);
    // The right-hand sides are read before any working is printed.
    Grid<Value> b(n, 1);
    for (int r = 1; r <= n; ++r)
        b.At(r, 1) = Arithmetic::Read(typed.At(r, n + 1));
    if (!InverseExists<Arithmetic>(a, "A"))
        throw Exception("det A = 0: матрица системы вырождена, матричный метод неприменим; выберите «Исследование "
                        "системы»");
    const auto inverse = Invert<Arithmetic>(a);
    Grid<Value> x(n, 1);
    // X[1]= 1*2 + (-1)*3 = -1: x₁ = 1·2 + (−1)·3 = −1 typeset, each factor a value.
    worked::TextStyle tight;
    tight.TightFirstRelation = true;
    for (int i = 1; i <= n; ++i) {
        std::vector<std::pair<char, worked::Expr>> terms;
        terms.reserve(static_cast<std::size_t>(n));
        Value value(0);
        for (int j = 1; j <= n; ++j) {
            const Value& entry = inverse.At(i, j);
            const Value& bj = b.At(j, 1);
            terms.emplace_back('+', worked::Product({ValueExpr<Arithmetic>(entry), ValueExpr<Arithmetic>(bj)}));
            value = Arithmetic::Sum(value, Arithmetic::Product(entry, bj));
        }
        x.At(i, 1) = value;
        Record(worked::Formula(worked::Chain(worked::Unknown(i))
                                   .Equals(worked::Sum(std::move(terms)))
                                   .Equals(ValueExpr<Arithmetic>(value)),
                               tight));
    }
    Record(worked::Formula(worked::Worded(
        "Проверка: A*X = B",
        worked::Chain(worked::Product({worked::Named("A"), worked::Named("X")})).Equals(worked::Named("B")))));
    long long written = 0;
    RecordGrid<Arithmetic>(RecordedProduct<Arithmetic>(a, x, written, CheckTextLimit));
}

// The entry read in the command's shape, then the body of the current mode.
void RunCourseCommand(MatrixShape shape, void (*fractionBody)(const TypedMatrix&),
                      void (*numberBody)(const TypedMatrix&)) {
    // The entries of the split matrix are views of this text, so it has to stay in scope until the
    // body returns.
    const auto text = PrepareEntryText();
    if (!text) return;
    const auto typed = SplitTypedMatrix(*text, shape);
    if (!typed) return;
    (IsFractionMode() ? fractionBody : numberBody)(*typed);
}

} // namespace

void RunInverseCommand() {
    // The Square shape is what lets InverseBody use the row count for both dimensions.
    RunCourseCommand(MatrixShape::Square, InverseBody<FractionArithmetic>, InverseBody<NumberArithmetic>);
}

void RunDeterminantAnyOrderCommand() {
    RunCourseCommand(MatrixShape::Square, DeterminantBody<FractionArithmetic>, DeterminantBody<NumberArithmetic>);
}

void RunRankCommand() {
    RunCourseCommand(MatrixShape::Any, RankBody<FractionArithmetic>, RankBody<NumberArithmetic>);
}

void RunInvestigationCommand() {
    RunCourseCommand(MatrixShape::System, InvestigationBody<FractionArithmetic>, InvestigationBody<NumberArithmetic>);
}

void RunMatrixMethodCommand() {
    RunCourseCommand(MatrixShape::SquareSystem, MatrixMethodBody<FractionArithmetic>,
                     MatrixMethodBody<NumberArithmetic>);
}

} // namespace tavrix
