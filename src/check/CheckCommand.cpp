// The check command's result lines, made from the verdict of either mode.
#include "check/CheckCommand.h"

#include <string>

#include "check/ChainCheck.h"
#include "check/ChainText.h"
#include "matrix/Printers.h"
#include "platform/Conversions.h"
#include "port/EntryText.h"
#include "port/WindowServices.h"
#include "worked/Solution.h"

namespace tavrix {

namespace {

void Message(const std::string& text) {
    RecordLine(worked::LineKind::Message, text);
}

void Verdict(const std::string& text) {
    RecordLine(worked::LineKind::Verdict, text);
}

// The step as the student wrote it, its wrong entries marked: every entry that
// the likeliest combination gives otherwise, or the whole row when none is likely.
void WriteMarkedStep(const TypedMatrix& typed, const StepVerdict& step) {
    worked::Block block = NewBlock(typed.Rows, typed.Columns, 0,
                                   IsFractionMode() ? worked::Numbers::Fractions : worked::Numbers::Decimals);
    block.Marked.assign(typed.Entries.size(), 0);
    const auto mark = [&](int r, int c) {
        block.Marked[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(typed.Columns) +
                     static_cast<std::size_t>(c - 1)] = 1;
    };
    for (const RowSlip& row : step.Rows) {
        if (row.Operation.empty())
            for (int c = 1; c <= typed.Columns; ++c)
                mark(row.Row, c);
        for (const EntrySlip& slip : row.Entries)
            mark(row.Row, slip.Column);
    }
    PrintBlock(std::move(block), [&typed](std::string& s, int r, int c) { s += typed.At(r, c); });
}

void WriteStep(int k, const StepVerdict& step, const TypedMatrix& typed) {
    Verdict("Шаг " + IntToStr(k) + (step.Wrong() ? ": ошибка" : ": верно"));
    for (const RowSlip& row : step.Rows) {
        Message("Строка " + IntToStr(row.Row) + " не получается из строк предыдущей матрицы.");
        if (row.Operation.empty()) continue;
        std::string line = "Похоже на " + row.Operation + ":";
        for (std::size_t e = 0; e < row.Entries.size(); ++e) {
            const EntrySlip& slip = row.Entries[e];
            line += e == 0 ? " в столбце " : "; в столбце ";
            line += IntToStr(slip.Column) + " должно быть " + slip.Expected + ", а записано " + slip.Written;
        }
        Message(line + ".");
    }
    if (!step.Rows.empty()) WriteMarkedStep(typed, step);
    if (step.RankFell())
        Message("Ранг уменьшился с " + IntToStr(step.RankBefore) + " до " + IntToStr(step.RankAfter) +
                ": строка потеряна.");
}

void WriteLastMatrix(const EchelonVerdict& last) {
    if (last.Reduced)
        Message("Последняя матрица имеет приведённый ступенчатый вид.");
    else if (last.Echelon)
        Message("Последняя матрица ступенчатая, но ещё не приведённая.");
    else if (last.Above == 0)
        Message("Последняя матрица не ступенчатая: над ненулевой строкой " + IntToStr(last.Row) + " есть нулевая.");
    else
        Message("Последняя матрица не ступенчатая: первый ненулевой элемент строки " + IntToStr(last.Row) +
                " не правее, чем в строке " + IntToStr(last.Above) + ".");
}

void WriteAnswer(const AnswerVerdict& answer) {
    if (answer.Right)
        Verdict("Ответ верен");
    else
        Verdict("Ответ неверен: в уравнении " + IntToStr(answer.Equation) + " левая часть равна " + answer.LeftSide +
                ", а правая " + answer.RightSide);
    if (answer.Kind == SystemKind::Infinite)
        Message("Система имеет бесконечно много решений: этот ответ не может быть единственным.");
    else if (answer.Kind == SystemKind::None)
        Message("Система несовместна: у неё нет решений.");
}

void WriteSummary(const ChainVerdict& verdict) {
    long long wrong = 0;
    int first = 0;
    for (std::size_t k = 0; k < verdict.Steps.size(); ++k)
        if (verdict.Steps[k].Wrong()) {
            ++wrong;
            if (first == 0) first = static_cast<int>(k) + 1;
        }
    if (wrong == 0)
        Verdict(verdict.Last.Echelon ? "Итог: все шаги верны, последняя матрица ступенчатая"
                                     : "Итог: все шаги верны, но последняя матрица ещё не ступенчатая");
    else if (wrong == 1)
        Verdict("Итог: 1 ошибка, в шаге " + IntToStr(first));
    else
        Verdict("Итог: " + CountedNoun(wrong, "ошибка", "ошибки", "ошибок") + ", первая — в шаге " + IntToStr(first));
}

} // namespace

std::string OperationText(int p, const std::string& a, int q, const std::string& b) {
    std::string text = "стр." + IntToStr(p);
    if (a != "1") text += " x" + a;
    if (b.empty()) return text;
    text += " +стр." + IntToStr(q);
    if (b != "1") text += " x" + b;
    return text;
}

void RunCheckCommand() {
    const auto text = PrepareEntryText();
    if (!text) return;
    const auto chain = SplitChain(*text);
    if (!chain) return;
    // Every entry is read before the first line is written.
    const ChainVerdict verdict = IsFractionMode() ? CheckExactChain(*chain) : CheckNumberChain(*chain);
    for (std::size_t k = 0; k < verdict.Steps.size(); ++k)
        WriteStep(static_cast<int>(k) + 1, verdict.Steps[k], chain->Matrices[k + 1]);
    WriteLastMatrix(verdict.Last);
    if (verdict.Answer.Given) WriteAnswer(verdict.Answer);
    WriteSummary(verdict);
}

} // namespace tavrix
