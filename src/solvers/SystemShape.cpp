// The shape of a system's entry and the verdict from the ranks, by the course commands' reader and engine.
#include "solvers/SystemShape.h"

#include <string_view>

#include "course/CourseArithmetic.h"
#include "course/RowReducer.h"
#include "course/TypedMatrix.h"
#include "matrix/Storage.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Extended.h"
#include "port/WindowServices.h"
#include "worked/Solution.h"

namespace tavrix {

namespace {

constexpr std::string_view LineBreak = "\r\n";

// Takes what the engine records while the ranks are found, and keeps none of it.
class DiscardedWorking final : public WindowServices {
public:
    std::string GetEntryText() override { return {}; }
    void AppendResultLine(std::string_view /*line*/) override {}
    void ClearResults() override {}
    void SetResultText(std::string_view /*text*/) override {}
    bool IsFractionMode() override { return true; }
    void Record(worked::Item /*item*/) override {}
};

// The rank of the coefficients and the rank of the augmented matrix, as the
// investigation of a system finds them: Gauss–Jordan over the coefficient
// columns, then a non-zero right-hand side in a row below the pivots.
// Gives the verdict, or nothing for a system of full rank.
template <typename Arithmetic> const char* RankVerdict(const TypedMatrix& typed) {
    const int m = typed.Rows;
    const int n = typed.Columns - 1;
    RowReducer<Arithmetic> work(Arithmetic{}, m, n + 1, n + 1, n + 1);
    for (int r = 1; r <= m; ++r)
        for (int c = 1; c <= n + 1; ++c)
            work.SetTyped(r, c, Arithmetic::Read(typed.At(r, c)));
    int rank = 0;
    {
        DiscardedWorking discarded;
        const ScopedWindowServices quiet(discarded);
        rank = static_cast<int>(work.ReduceJordan(n, false).size());
    }
    for (int r = rank + 1; r <= m; ++r)
        if (!work.Numbers().IsZero(work.At(r, n + 1))) return "Система несовместна";
    return rank < n ? "Система имеет бесконечно много решений" : nullptr;
}

} // namespace

long long CountEntryRows(std::string_view text) {
    while (text.ends_with(LineBreak))
        text.remove_suffix(LineBreak.size());
    long long rows = 1;
    for (std::size_t at = text.find(LineBreak); at != std::string_view::npos; at = text.find(LineBreak, at + 2))
        ++rows;
    return rows;
}

double NumberColumnZeroThreshold(int column) {
    NumberArithmetic rule;
    for (int r = 1; r <= MatrixSize; ++r)
        rule.NoteTyped(NumberMatrix[r][column]);
    return rule.Threshold;
}

bool NumberDeterminantCountsAsZero(double det) {
    Extended bound = 1;
    for (int r = 1; r <= MatrixSize; ++r) {
        Extended sum = 0;
        for (int c = 1; c <= MatrixSize; ++c)
            sum += Abs(static_cast<Extended>(NumberMatrix[r][c]));
        bound *= sum;
    }
    return Abs(static_cast<Extended>(det)) <= bound * static_cast<Extended>(NumberArithmetic::ZeroScale);
}

void CheckSquareRows(const std::string& text, int columns) {
    const long long rows = CountEntryRows(text);
    if (rows != columns)
        throw Exception("Матрица должна быть квадратной, а в ней " + CountedNoun(rows, "строка", "строки", "строк") +
                        " и " + CountedNoun(columns, "столбец", "столбца", "столбцов"));
    SplitTypedMatrix(text, MatrixShape::Square);
}

void CheckSystemRows(const std::string& text, int unknowns) {
    const long long rows = CountEntryRows(text);
    if (unknowns >= 1 && rows != unknowns)
        throw Exception("В системе " + CountedNoun(rows, "уравнение", "уравнения", "уравнений") + ", а неизвестных " +
                        IntToStr(unknowns) + ": выберите «Исследование системы»");
    // Rows of another length than the first, and a first line without a right-hand side.
    SplitTypedMatrix(text, MatrixShape::System);
}

void RecordSingularSystemVerdict(const std::string& text) {
    const auto typed = SplitTypedMatrix(text, MatrixShape::System);
    if (!typed) return;
    const char* verdict =
        IsFractionMode() ? RankVerdict<FractionArithmetic>(*typed) : RankVerdict<NumberArithmetic>(*typed);
    if (verdict != nullptr) RecordLine(worked::LineKind::Verdict, verdict);
}

} // namespace tavrix
