// The five course commands: the entry read as a matrix of its shape, reduced by
// the row-reduction engine in the current mode's arithmetic, and the answers.
#include "course/CourseCommands.h"

#include <string>
#include <vector>

#include "course/CourseArithmetic.h"
#include "course/CourseWorking.h"
#include "course/RowReducer.h"
#include "course/TypedMatrix.h"
#include "matrix/Printers.h"
#include "platform/Conversions.h"
#include "port/EntryText.h"
#include "port/WindowServices.h"
#include "worked/Solution.h"

namespace tavrix {

namespace {

void AppendUnknown(std::string& out, int j) {
    out += "X[";
    AppendInt(out, j);
    out += ']';
}

std::string Unknown(int j) {
    std::string name;
    AppendUnknown(name, j);
    return name;
}

// Reads the typed entries of columns 1..columns into a working matrix.
template <typename Arithmetic> void ReadInto(RowReducer<Arithmetic>& work, const TypedMatrix& typed, int columns) {
    for (int r = 1; r <= typed.Rows; ++r)
        for (int c = 1; c <= columns; ++c)
            work.SetTyped(r, c, Arithmetic::Read(typed.At(r, c)));
}

// The working matrix of an inverse: the square matrix of columns 1..n as typed.
template <typename Arithmetic> RowReducer<Arithmetic> TypedInverseWork(const TypedMatrix& typed, int n) {
    return InverseWork<Arithmetic>(n, [&typed](int r, int c) { return Arithmetic::Read(typed.At(r, c)); });
}

// The inverse with its working; false, after the singular line, when there is none.
template <typename Arithmetic> bool Invert(RowReducer<Arithmetic>& work, int n) {
    if (ReduceToInverse(work, n)) return true;
    RecordLine(worked::LineKind::Message, SingularLine);
    return false;
}

template <typename Arithmetic> void InverseBody(const TypedMatrix& typed) {
    RowReducer<Arithmetic> work = TypedInverseWork<Arithmetic>(typed, typed.Rows);
    Invert(work, typed.Rows);
}

template <typename Arithmetic> void DeterminantBody(const TypedMatrix& typed) {
    EliminationDeterminant<Arithmetic>(
        typed.Rows, [&typed](int r, int c) { return Arithmetic::Read(typed.At(r, c)); }, "Det");
}

template <typename Arithmetic> void RankBody(const TypedMatrix& typed) {
    RowReducer<Arithmetic> work(Arithmetic{}, typed.Rows, typed.Columns, 0, typed.Columns);
    ReadInto(work, typed, typed.Columns);
    const auto rank = work.ReduceJordan(typed.Columns, false).size();
    RecordAnswer("Ранг", "Ранг = ", IntToStr(static_cast<long long>(rank)));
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

    RecordLine(worked::LineKind::Verdict,
               "Ранг матрицы системы = " + IntToStr(rank) + ", ранг расширенной матрицы = " + IntToStr(augmentedRank));
    if (augmentedRank > rank) {
        RecordLine(worked::LineKind::Verdict, "Система несовместна");
        return;
    }
    if (rank == n) {
        RecordLine(worked::LineKind::Verdict, "Система имеет единственное решение");
        for (int i = 1; i <= n; ++i) {
            std::string value;
            Arithmetic::AppendValue(value, work.At(i, n + 1));
            RecordAnswer(Unknown(i), Unknown(i) + "= ", std::move(value));
        }
        return;
    }

    RecordLine(worked::LineKind::Verdict, "Система имеет бесконечно много решений");
    std::vector<bool> basic(static_cast<std::size_t>(n) + 1, false);
    for (const int col : pivots)
        basic[static_cast<std::size_t>(col)] = true;
    for (int k = 1; k <= rank; ++k) {
        const int unknown = pivots[static_cast<std::size_t>(k - 1)];
        std::string line;
        const auto& constant = work.At(k, n + 1);
        bool written = !Arithmetic::IsExactZero(constant);
        if (written) Arithmetic::AppendValue(line, constant);
        for (int j = 1; j <= n; ++j) {
            if (basic[static_cast<std::size_t>(j)] || Arithmetic::IsExactZero(work.At(k, j))) continue;
            // X[basic] = constant - a(k,j) X[j]: the coefficient is -a(k,j).
            const bool minus = !Arithmetic::IsNegative(work.At(k, j));
            const auto magnitude = minus ? work.At(k, j) : Arithmetic::Negated(work.At(k, j));
            if (written)
                line += minus ? " - " : " + ";
            else if (minus)
                line += '-';
            std::string coefficient;
            Arithmetic::AppendValue(coefficient, magnitude);
            if (coefficient != "1") line += coefficient + "*";
            AppendUnknown(line, j);
            written = true;
        }
        if (!written) Arithmetic::AppendValue(line, constant);
        RecordAnswer(Unknown(unknown), Unknown(unknown) + "= ", std::move(line));
    }
    std::string line;
    bool first = true;
    for (int j = 1; j <= n; ++j) {
        if (basic[static_cast<std::size_t>(j)]) continue;
        if (!first) line += ", ";
        AppendUnknown(line, j);
        first = false;
    }
    RecordAnswer("Свободные неизвестные", "Свободные неизвестные: ", std::move(line));
}

template <typename Arithmetic> void MatrixMethodBody(const TypedMatrix& typed) {
    using Value = typename Arithmetic::Value;
    const int n = typed.Rows;
    RowReducer<Arithmetic> inverse = TypedInverseWork<Arithmetic>(typed, n);
    // The right-hand sides are read before any working is printed.
    std::vector<Value> rhs;
    for (int r = 1; r <= n; ++r)
        rhs.push_back(Arithmetic::Read(typed.At(r, n + 1)));
    if (!Invert(inverse, n)) return;
    for (int i = 1; i <= n; ++i) {
        worked::Expansion line;
        line.Name = Unknown(i);
        line.Lead = line.Name + "= ";
        line.Spaced = true;
        Value value(0);
        for (int j = 1; j <= n; ++j) {
            const Value& entry = inverse.At(i, n + j);
            const Value& b = rhs[static_cast<std::size_t>(j - 1)];
            worked::Term& term = line.Terms.emplace_back();
            term.Sign = '+';
            term.Factors = {MakeFactor<Arithmetic>(entry), MakeFactor<Arithmetic>(b)};
            value = Arithmetic::Sum(value, Arithmetic::Product(entry, b));
        }
        Arithmetic::AppendValue(line.Value, value);
        Record(std::move(line));
    }
}

// The entry read in the command's shape, then the body of the current mode.
void RunCourseCommand(MatrixShape shape, void (*fractionBody)(const TypedMatrix&),
                      void (*numberBody)(const TypedMatrix&)) {
    const auto text = PrepareEntryText();
    if (!text) return;
    const auto typed = SplitTypedMatrix(*text, shape);
    if (!typed) return;
    (IsFractionMode() ? fractionBody : numberBody)(*typed);
}

} // namespace

void RunInverseCommand() {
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
