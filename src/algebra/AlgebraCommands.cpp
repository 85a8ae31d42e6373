// The inverse by algebraic complements and the determinant by expansion: the
// entry read as a square matrix, worked in the current mode's arithmetic.
#include "algebra/AlgebraCommands.h"

#include <optional>
#include <string>
#include <string_view>

#include "algebra/AlgebraWorking.h"
#include "course/TypedMatrix.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "port/EntryText.h"

namespace tavrix {

namespace {

using algebra::Grid;

// Bounds the working: order n takes n² complements, each a determinant of order n−1, so order 4
// already means sixteen determinants of order 3.
constexpr int MaxComplementsOrder = 4;
constexpr int MaxExpansionOrder = 6;

// Uses Rows for both dimensions, so the typed matrix must already be square; SquareMatrix asks for
// that shape. Indexes are 1-based on both sides.
template <typename Arithmetic> Grid<typename Arithmetic::Value> ReadGrid(const TypedMatrix& typed) {
    Grid<typename Arithmetic::Value> m(typed.Rows, typed.Rows);
    for (int r = 1; r <= typed.Rows; ++r)
        for (int c = 1; c <= typed.Rows; ++c)
            m.At(r, c) = Arithmetic::Read(typed.At(r, c));
    algebra::SettleTyped<Arithmetic>(m);
    return m;
}

// Order 1: the inverse is the reciprocal, "A^-1 = 1/(-5) = -1/5".
template <typename Arithmetic> void InverseOfOne(const typename Arithmetic::Value& a) {
    // Tested before the reciprocal is formed, so a zero entry ends the command with nothing
    // recorded here.
    if (Arithmetic::IsExactZero(a)) throw Exception(SingularLine);
    // A⁻¹ = 1/(−5) = −1/5 typeset, framed; a negative or fractional entry bracketed in the text.
    const bool bracket = Arithmetic::IsNegative(a) || algebra::ValueText<Arithmetic>(a).find('/') != std::string::npos;
    worked::Expr entry = ValueExpr<Arithmetic>(a);
    if (bracket) entry = worked::Fence(std::move(entry));
    Record(worked::Formula(worked::Chain(worked::Worded("A^-1", worked::Power(worked::Named("A"), worked::Int(-1))))
                               .Equals(worked::Quotient(worked::Int(1), std::move(entry)))
                               .Equals(ValueExpr<Arithmetic>(Arithmetic::Reciprocal(a))),
                           {}, true));
}

// Builds the inverse as the transposed complements divided by the determinant, recording each
// stage before the next. For rows (1 2), (3 4) the determinant is −2, the complements are (4 −3),
// (−2 1), the adjugate is (4 −2), (−3 1) and the inverse is (−2 1), (1.5 −0.5).
template <typename Arithmetic> void InverseByComplementsBody(const TypedMatrix& typed) {
    using Value = typename Arithmetic::Value;
    const Grid<Value> a = ReadGrid<Arithmetic>(typed);
    const int n = a.Rows;
    // Order 1 leaves early because striking out its only row and column would leave no minor to
    // compute.
    if (n == 1) {
        InverseOfOne<Arithmetic>(a.At(1, 1));
        return;
    }
    const Value det = algebra::RecordedDeterminant<Arithmetic>(a, "Det");
    // This must precede the division by det further down; it also spares a singular matrix the
    // work on complements.
    if (Arithmetic::IsExactZero(det)) throw Exception(SingularLine);
    Grid<Value> complements(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            complements.At(i, j) = algebra::Complement<Arithmetic>(a, i, j, {});
    algebra::RecordGrid<Arithmetic>(complements, "Матрица из алгебраических дополнений:");
    // The transpose goes into a grid of its own, so no complement is overwritten before it is
    // read.
    Grid<Value> adjugate(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            adjugate.At(i, j) = complements.At(j, i);
    algebra::RecordGrid<Arithmetic>(adjugate, "Присоединённая матрица (транспонированная):");
    using worked::Named, worked::Power, worked::Int;
    // A⁻¹ = (1/Det)·Adj and A·A⁻¹ = E in the typeset faces; the result field's words as always.
    Record(worked::Formula(
        worked::Worded("Обратная матрица = 1/Det * присоединённая:",
                       worked::Chain(Power(Named("A"), Int(-1)))
                           .Equals(worked::Product({worked::Quotient(Int(1), worked::Det()), Named("Adj")})))));
    Grid<Value> inverse(n, n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            inverse.At(i, j) = Arithmetic::Quotient(adjugate.At(i, j), det);
    algebra::RecordGrid<Arithmetic>(inverse, "Обратная матрица:", true);
    RecordInverseCheck();
    long long written = 0;
    algebra::RecordGrid<Arithmetic>(algebra::RecordedProduct<Arithmetic>(a, inverse, written));
}

// The optional last line «по строке i» or «по столбцу j», spaces removed.
struct ChosenLine {
    algebra::ExpansionLine Line;
    bool Given = false;
    // A view into the text that was split, so that text must outlive this struct.
    std::string_view Matrix;
};

// Separates the optional choice of line from the matrix above it. The words must already be
// joined: a last line "построке12" gives row 12, and everything before its line break is the
// matrix.
ChosenLine SplitChosenLine(std::string_view text) {
    constexpr std::string_view LineBreak = "\r\n";
    // Trailing breaks go first, otherwise the last line would be empty and a choice above it would
    // be taken for matrix text.
    while (text.ends_with(LineBreak))
        text.remove_suffix(LineBreak.size());
    const auto lastBreak = text.rfind(LineBreak);
    const std::string_view last = lastBreak == std::string_view::npos ? text : text.substr(lastBreak + 2);
    // Without the prefix the whole trimmed text is the matrix. Both spellings have the same byte
    // length, so one prefix size serves for either.
    if (!last.starts_with("по") && !last.starts_with("По")) return {{}, false, text};
    std::string_view rest = last.substr(std::string_view("по").size());
    algebra::ExpansionLine line;
    if (rest.starts_with("строке")) {
        rest.remove_prefix(std::string_view("строке").size());
    } else if (rest.starts_with("столбцу")) {
        rest.remove_prefix(std::string_view("столбцу").size());
        line.Row = false;
    } else {
        // An unknown word empties the rest, so it fails the digit check below with the same
        // message as a missing number.
        rest = {};
    }
    // At most two digits keeps the index within 99; a zero passes here and is refused once the
    // order is known.
    const bool digits = !rest.empty() && rest.size() <= 2 && rest.find_first_not_of("0123456789") == rest.npos;
    if (!digits) throw Exception("Последняя строка — «по строке i» или «по столбцу j», где i и j — номера");
    for (const char digit : rest)
        line.Index = line.Index * 10 + (digit - '0');
    // When the choice is the only line, the matrix part is empty, which the caller reports as a
    // missing matrix.
    return {line, true, lastBreak == std::string_view::npos ? std::string_view() : text.substr(0, lastBreak)};
}

template <typename Arithmetic> void ExpansionBody(const TypedMatrix& typed, algebra::ExpansionLine along) {
    using Value = typename Arithmetic::Value;
    const Grid<Value> a = ReadGrid<Arithmetic>(typed);
    algebra::RecordGrid<Arithmetic>(a, {}, false, true);
    if (a.Rows == 1) {
        // "Det = (-5) = -5": the one entry as a factor, then the value.
        worked::Expr entry = ValueExpr<Arithmetic>(a.At(1, 1));
        // Only a negative entry needs brackets here; a fraction does not, since it is not a
        // divisor as in InverseOfOne.
        if (Arithmetic::IsNegative(a.At(1, 1))) entry = worked::Fence(std::move(entry));
        Record(worked::Formula(
            worked::Chain(worked::Det()).Equals(std::move(entry)).Equals(ValueExpr<Arithmetic>(a.At(1, 1)))));
        return;
    }
    algebra::ExpandedDeterminant<Arithmetic>(a, "Det", {}, along);
}

std::optional<TypedMatrix> SquareMatrix(std::string_view text) {
    return SplitTypedMatrix(text, MatrixShape::Square);
}

} // namespace

// An absent text or matrix ends the command quietly. The mode is read once, after the order check,
// so the whole working stays in one arithmetic.
void RunInverseByComplementsCommand() {
    const auto text = PrepareEntryText();
    if (!text) return;
    const auto typed = SquareMatrix(*text);
    if (!typed) return;
    if (typed->Rows > MaxComplementsOrder)
        throw Exception("Этим способом — порядок от 1 до " + IntToStr(MaxComplementsOrder) +
                        "; для большего порядка выберите «Обратная матрица»");
    (IsFractionMode() ? InverseByComplementsBody<FractionArithmetic>
                      : InverseByComplementsBody<NumberArithmetic>)(*typed);
}

void RunDeterminantByExpansionCommand() {
    const auto text = PrepareEntryText();
    if (!text) return;
    // The choice is cut off before the matrix is read, so its words never reach the matrix reader.
    const ChosenLine chosen = SplitChosenLine(*text);
    const auto typed = SquareMatrix(chosen.Matrix);
    if (!typed) {
        if (chosen.Given) throw Exception("Нет матрицы перед строкой «по строке i» или «по столбцу j»");
        return;
    }
    const int n = typed->Rows;
    if (n > MaxExpansionOrder)
        throw Exception("Этим способом — порядок от 1 до " + IntToStr(MaxExpansionOrder) +
                        "; для большего порядка выберите «Определитель любого порядка»");
    // Possible only now that the order is known: for order 3, rows 0 and 5 are both refused.
    // Without a given line the index is not checked.
    if (chosen.Given && (chosen.Line.Index < 1 || chosen.Line.Index > n)) {
        if (chosen.Line.Row)
            throw Exception("Строки " + IntToStr(chosen.Line.Index) + " нет: в матрице " +
                            CountedNoun(n, "строка", "строки", "строк"));
        throw Exception("Столбца " + IntToStr(chosen.Line.Index) + " нет: в матрице " +
                        CountedNoun(n, "столбец", "столбца", "столбцов"));
    }
    (IsFractionMode() ? ExpansionBody<FractionArithmetic> : ExpansionBody<NumberArithmetic>)(*typed, chosen.Line);
}

} // namespace tavrix
