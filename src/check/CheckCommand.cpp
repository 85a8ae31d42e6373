// The check command's result lines, written from the verdict of either mode.
#include "check/CheckCommand.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Parsing/GeneralFormat.h"
#include "check/ChainCheck.h"
#include "check/ChainText.h"
#include "check/EntryReading.h"
#include "matrix/FormatFixed.h"
#include "matrix/Printers.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "port/EntryText.h"
#include "port/WindowServices.h"
#include "worked/Solution.h"

namespace tavrix {

namespace {

// Turns a finished verdict on the student's chain into recorded lines: a verdict and explanations
// for each step, then the last matrix, the answer and a one-line summary. RunCheckCommand drives
// it: it splits the entry, has the checker of the current mode fill the verdict, and then calls
// the Write functions, which only read it. Lines of plain words go through Message and Verdict,
// while lines that hold values or formulas are gathered as lists of expressions for Say. The mode
// is asked for again when a marked step is written, so it must stay the same throughout the run.
void Message(const std::string& text) {
    RecordLine(worked::LineKind::Message, text);
}

void Verdict(const std::string& text) {
    RecordLine(worked::LineKind::Verdict, text);
}

// A line of words and values, a verdict or a message: a formula of its parts
// side by side, its text the line's. The words are the command's and the
// numbers its own or entries its reader accepted, so no text needs the rule
// by which the renderers show what they are given.
void Say(worked::LineKind kind, std::vector<worked::Expr> parts) {
    Record(worked::Sentence(kind, worked::Series(std::move(parts))));
}

// An exact number is written as its rational. Otherwise Decimals above 0 selects fixed decimals,
// and 0 selects the general form with Digits significant digits. Side also uses this text to test
// a coefficient for a minus sign and for 1.
std::string Text(const CheckNumber& number) {
    std::string out;
    if (number.Exact)
        AppendRational(out, number.Rational);
    else if (number.Decimals > 0)
        out = FormatFixed(number.Value, 15, number.Decimals);
    else
        out = FormatGeneral(number.Value, number.Digits);
    return out;
}

// A verdict's number as a value: exact, or the decimals the result field writes beside the Double.
worked::Expr Value(const CheckNumber& number) {
    if (number.Exact) return worked::Num(worked::Number::Exact(number.Rational));
    return worked::Num(worked::Number::Decimal(Text(number), number.Value));
}

// An entry as the student wrote it, a number for the typeset faces: a
// decimal as its digits, an integer or a fraction as the mode's reader reads
// it; words when it reads as no number.
worked::Expr WrittenValue(const std::string& written) {
    try {
        // A slash sends the entry to the exact reader even when it also holds a point or an
        // exponent, so "1/2" and "0.5/2" both go there, while "-3.5" is kept as a decimal with its
        // own digits.
        if (written.find_first_of(".,eE") != std::string::npos && written.find('/') == std::string::npos)
            return worked::Worded(written, worked::Num(worked::Number::Decimal(written, RoundedEntry(written).Value)));
        return worked::Worded(written, worked::Num(worked::Number::Exact(ExactEntry(written))));
    } catch (const Exception&) {
        // The line being built explains a mistake, so an entry that the reader refuses is shown as
        // typed instead of ending the command.
        return worked::Text(written);
    }
}

bool IsOne(const CheckNumber& number) {
    // Compares the value held, not its text: a double a little off 1 is still written as a factor.
    return number.Exact ? number.Rational == 1 : number.Value == 1;
}

// As a row note writes it: "стр.p", "стр.p x2", then " +стр.q" or " +стр.q x-3";
// typeset стр.p + стр.q·(−3), each factor a value.
worked::Expr Operation(const RowOperation& operation) {
    // The plain text and the typeset expression are built side by side and must change together.
    // With P = 2, A = 1, Q = 1 and B = -3 the text grows from "стр.2" to "стр.2 +стр.1 x-3", and
    // the expression becomes the sum of row 2 and the product of row 1 and -3.
    std::string text = "стр." + IntToStr(operation.P);
    worked::Expr p = worked::RowName(operation.P);
    if (!IsOne(operation.A)) {
        text += " x" + Text(operation.A);
        p = worked::Product({std::move(p), Value(operation.A)});
    }
    // With Q at 0 there is no second row, and B is not looked at.
    if (operation.Q == 0) return worked::Worded(text, std::move(p));
    text += " +стр." + IntToStr(operation.Q);
    worked::Expr q = worked::RowName(operation.Q);
    if (!IsOne(operation.B)) {
        text += " x" + Text(operation.B);
        q = worked::Product({std::move(q), Value(operation.B)});
    }
    return worked::Worded(text, worked::Sum({{'+', std::move(p)}, {'+', std::move(q)}}));
}

// "2 и 3", "1, 2 и 4".
std::string ListText(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        // Only the gap before the last number gets "и"; a single number gets no separator at all.
        if (k > 0) text += k + 1 == numbers.size() ? " и " : ", ";
        text += IntToStr(numbers[k]);
    }
    return text;
}

// "в столбце 3 должно быть -4, а записано -3", with the sign named when only
// it is wrong, appended to a line's parts: the two entries values.
void AppendEntries(std::vector<worked::Expr>& parts, const std::vector<EntrySlip>& entries) {
    // All the slips of a row form one sentence: the first opens with "в столбце", later ones
    // follow a semicolon. An empty list adds nothing.
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const EntrySlip& slip = entries[e];
        parts.push_back(worked::Text(std::string(e == 0 ? "в столбце " : "; в столбце ") + IntToStr(slip.Column) +
                                     " должно быть "));
        parts.push_back(Value(slip.Expected));
        parts.push_back(worked::Text(", а записано "));
        parts.push_back(WrittenValue(slip.Written));
        if (slip.Sign) parts.push_back(worked::Text(" (ошибка в знаке)"));
    }
}

// "<lead><entries><end>" as a message.
void EntriesMessage(std::vector<worked::Expr> parts, const std::vector<EntrySlip>& entries, std::string_view end) {
    AppendEntries(parts, entries);
    parts.push_back(worked::Text(end));
    Say(worked::LineKind::Message, std::move(parts));
}

void WriteSlip(const RowSlip& row) {
    const std::string name = "Строка " + IntToStr(row.Row);
    // The kind decides which fields of the slip are read: Columns for a permutation, Entries for
    // an unchanged row, Operation and Entries for a combination. A new kind needs its own case
    // here, and also in WriteStep, which words doubts and a lost row itself.
    switch (row.Kind) {
    case SlipKind::Permuted:
        Message(name + " не менялась, но её элементы в столбцах " + ListText(row.Columns) + " переставлены.");
        return;
    case SlipKind::Unchanged:
        EntriesMessage({worked::Text(name + " не менялась, но ")}, row.Entries, ".");
        return;
    case SlipKind::Combination:
        // Two lines, because the first is a finding and the second only the likeliest guess at
        // what the student meant.
        Message(name + " не получается из строк предыдущей матрицы.");
        EntriesMessage({worked::Text("Похоже на "), Operation(row.Operation), worked::Text(": ")}, row.Entries, ".");
        return;
    case SlipKind::Unexplained:
        Message(name + " не получается из строк предыдущей матрицы.");
        return;
    }
}

// The step as the student wrote it, its wrong entries marked: every entry that
// the likeliest operation gives otherwise, or the whole row when none is likely.
// Each entry is written as the mode reads it: -3.5 is -7/2 in a fraction block.
void WriteMarkedStep(const TypedMatrix& typed, const StepVerdict& step) {
    // Asked once, so that the block's number style and the text of its entries agree.
    const bool fractions = IsFractionMode();
    worked::Block block =
        NewBlock(typed.Rows, typed.Columns, 0, fractions ? worked::Numbers::Fractions : worked::Numbers::Decimals);
    // One flag per entry, row after row, all cleared before the first mark. Rows and columns count
    // from 1: in a matrix of four columns, row 2 and column 3 give (2 - 1)·4 + 2 = 6.
    block.Marked.assign(typed.Entries.size(), 0);
    const auto mark = [&](int r, int c) {
        block.Marked[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(typed.Columns) +
                     static_cast<std::size_t>(c - 1)] = 1;
    };
    const auto markSlip = [&](const RowSlip& row) {
        // Row 0 names no row; without this return its index would wrap around to a huge unsigned
        // value.
        if (row.Row == 0) return;
        if (row.Kind == SlipKind::Unexplained)
            for (int c = 1; c <= typed.Columns; ++c)
                mark(row.Row, c);
        // No test of the kind is needed for these lists: one that was not filled is empty and
        // marks nothing. An entry named twice, by a slip and by the lost row, is simply set again.
        for (const int c : row.Columns)
            mark(row.Row, c);
        for (const EntrySlip& slip : row.Entries)
            mark(row.Row, slip.Column);
    };
    for (const RowSlip& row : step.Rows)
        markSlip(row);
    for (const RowSlip& row : step.Doubts)
        markSlip(row);
    // A lost row with no likely operation keeps the kind Unexplained and is marked whole.
    if (step.RankFell()) markSlip(step.Lost);
    PrintBlock(std::move(block), [&typed, fractions](std::string& s, int r, int c) {
        if (fractions)
            AppendRational(s, ExactEntry(typed.At(r, c)));
        else
            s += typed.At(r, c);
    });
}

void WriteStep(int k, const StepVerdict& step, const TypedMatrix& typed) {
    // Wrong is asked before Doubtful, so a step with both is called an error; its doubtful rows
    // are still explained below.
    Verdict("Шаг " + IntToStr(k) + (step.Wrong() ? ": ошибка" : step.Doubtful() ? ": возможно, ошибка" : ": верно"));
    for (const RowSlip& row : step.Rows)
        WriteSlip(row);
    for (const RowSlip& row : step.Doubts) {
        std::vector<worked::Expr> parts{
            worked::Text("Строка " + IntToStr(row.Row) +
                         " получается из строк предыдущей матрицы лишь с необычными множителями; похоже")};
        // An unchanged row is said in words, since its operation would be no more than the row
        // itself; other kinds are written as the operation they resemble.
        if (row.Kind == SlipKind::Unchanged) {
            parts.push_back(worked::Text(", что она не менялась"));
        } else {
            parts.push_back(worked::Text(" на "));
            parts.push_back(Operation(row.Operation));
        }
        parts.push_back(worked::Text(", но тогда "));
        EntriesMessage(std::move(parts), row.Entries, ".");
    }
    if (step.RankFell()) {
        const std::string fall =
            "Ранг уменьшился с " + IntToStr(step.RankBefore) + " до " + IntToStr(step.RankAfter) + ": строка ";
        // When no single row accounts for the fall, the message ends without a number and no
        // explanation follows.
        if (step.Lost.Row == 0) {
            Message(fall + "потеряна.");
        } else {
            Message(fall + IntToStr(step.Lost.Row) + " потеряна.");
            // The row was named in the line above, so these sentences do not repeat its number. An
            // unexplained loss gets no second line.
            if (step.Lost.Kind == SlipKind::Unchanged)
                EntriesMessage({worked::Text("Она не менялась, но ")}, step.Lost.Entries, ".");
            else if (step.Lost.Kind == SlipKind::Combination)
                EntriesMessage({worked::Text("Похоже на "), Operation(step.Lost.Operation), worked::Text(": ")},
                               step.Lost.Entries, ".");
        }
    }
    // Not the same as Wrong(): when the rank falls from 3 to 2, no row is singled out and there
    // are no other slips, the step is wrong but has nothing to mark, so no matrix is written.
    const bool marked = !step.Rows.empty() || step.Doubtful() || (step.RankFell() && step.Lost.Row != 0);
    if (marked) WriteMarkedStep(typed, step);
}

void WriteLastMatrix(const EchelonVerdict& last) {
    // Reduced goes first because FindEchelon sets Echelon along with it; in the other order a
    // reduced matrix would be called not yet reduced.
    if (last.Reduced)
        Message("Последняя матрица имеет приведённый ступенчатый вид.");
    else if (last.Echelon)
        Message("Последняя матрица ступенчатая, но ещё не приведённая.");
    else if (last.Above == 0)
        Message("Последняя матрица не ступенчатая: над ненулевой строкой " + IntToStr(last.Row) + " есть нулевая.");
    else
        Message("Последняя матрица не ступенчатая: первый ненулевой элемент строки " + IntToStr(last.Row) +
                " не правее, чем в строке " + IntToStr(last.Above) + ".");
    // Reported whatever the form of the matrix, as FindEchelon looks for such a row even after the
    // echelon form has failed. With three columns, a row 0 0 5 is shown as the equation 0 = 5.
    if (last.Contradiction != 0)
        Say(worked::LineKind::Verdict, {worked::Text("Система несовместна: строка " + IntToStr(last.Contradiction) +
                                                     " последней матрицы — это уравнение "),
                                        worked::Chain(worked::Int(0)).Equals(Value(last.RightSide))});
}

// "3 + 2*X[2] - X[4]": a side of an equation after the answer is put in, 3 + 2x₂ − x₄ typeset.
worked::Expr Side(const AnswerVerdict& answer) {
    std::vector<std::pair<char, worked::Expr>> terms;
    const bool constant =
        answer.LeftConstant.Exact ? !answer.LeftConstant.Rational.is_zero() : answer.LeftConstant.Value != 0;
    // A zero constant is left out unless there are no terms, when it is the whole side: the
    // student then sees 0 and not an empty place.
    if (constant || answer.LeftTerms.empty()) terms.emplace_back('+', Value(answer.LeftConstant));
    for (const AnswerTerm& term : answer.LeftTerms) {
        // The coefficient's magnitude, its sign the term's.
        CheckNumber magnitude = term.Coefficient;
        // The sign is read from the text, so one test serves both modes. For a coefficient of -1
        // at X[4] the text "-1" gives a minus, the magnitude then reads "1", the factor is
        // dropped, and X[4] is left with a minus before it.
        const bool negative = Text(magnitude).starts_with('-');
        if (negative) {
            // Both fields are negated without asking the mode; Text and Value read only the one
            // that Exact selects.
            magnitude.Rational = -magnitude.Rational;
            magnitude.Value = -magnitude.Value;
        }
        worked::Expr unknown = worked::Unknown(term.Unknown);
        if (Text(magnitude) != "1") unknown = worked::Product({Value(magnitude), std::move(unknown)});
        terms.emplace_back(negative ? '-' : '+', std::move(unknown));
    }
    // A single positive term needs no sum around it. A single negative one does, since the sum
    // carries its minus.
    if (terms.size() == 1 && terms[0].first == '+') return std::move(terms[0].second);
    return worked::Sum(std::move(terms));
}

std::string FreeText(int count) {
    return CountedNoun(count, "свободная неизвестная", "свободные неизвестные", "свободных неизвестных");
}

void WriteAnswer(const AnswerVerdict& answer, bool contradictionShown) {
    // Absent and Unread return at once, because the remarks after the switch are about an answer
    // that was read and checked.
    switch (answer.Form) {
    case AnswerForm::Absent:
        return;
    case AnswerForm::Unread:
        Verdict("Ответ не проверен");
        // The stored reason has no full stop of its own; the messages that ReadAnswer raises end
        // without one.
        Message(answer.Problem + ".");
        return;
    case AnswerForm::Inconsistent:
        if (answer.Right)
            Verdict("Ответ верен");
        else
            Verdict("Ответ неверен: система совместна, ранг матрицы системы и ранг расширенной матрицы равны " +
                    IntToStr(answer.Rank));
        break;
    case AnswerForm::Values:
    case AnswerForm::General:
        // A failed equation is reported before a wrong number of free unknowns. If no equation
        // fails, the count is what is wrong: with rank 2 and two free unknowns expected, the line
        // gives 2 + 2 = 4 unknowns.
        if (answer.Right)
            Verdict("Ответ верен");
        else if (answer.Equation != 0)
            Say(worked::LineKind::Verdict,
                {worked::Text("Ответ неверен: в уравнении " + IntToStr(answer.Equation) + " левая часть равна "),
                 Side(answer), worked::Text(", а правая "), Value(answer.RightSide)});
        else
            Verdict("Ответ неверен: в нём " + FreeText(answer.Free) + ", а должно быть " +
                    IntToStr(answer.FreeExpected) + ": неизвестных " + IntToStr(answer.FreeExpected + answer.Rank) +
                    ", ранг системы " + IntToStr(answer.Rank));
        break;
    }
    // Said even after "Ответ верен": one set of values can satisfy each equation and still be just
    // one of infinitely many solutions.
    if (answer.Kind == SystemKind::Infinite && answer.Form == AnswerForm::Values)
        Message("Система имеет бесконечно много решений: этот ответ не может быть единственным.");
    else if (answer.Kind == SystemKind::None && !contradictionShown)
        Message("Система несовместна: у неё нет решений.");
}

void WriteSummary(const ChainVerdict& verdict) {
    // Counts steps, not slips: a step with three bad rows adds one.
    long long wrong = 0;
    int first = 0;
    std::vector<int> doubtful;
    for (std::size_t k = 0; k < verdict.Steps.size(); ++k) {
        const int step = static_cast<int>(k) + 1;
        if (verdict.Steps[k].Wrong()) {
            ++wrong;
            if (first == 0) first = step;
        } else if (verdict.Steps[k].Doubtful()) {
            // Reached only when the step is not wrong, so no step is both counted and listed.
            doubtful.push_back(step);
        }
    }
    // Errors outrank doubts. For steps right, wrong, doubtful, wrong the count is 2 and the first
    // is 2, so the line speaks of two errors, the first in step 2, and leaves out both step 3 and
    // the form of the last matrix.
    std::string line;
    if (wrong == 0 && doubtful.empty())
        line = verdict.Last.Echelon ? "Итог: все шаги верны, последняя матрица ступенчатая"
                                    : "Итог: все шаги верны, но последняя матрица ещё не ступенчатая";
    else if (wrong == 0)
        line = std::string("Итог: явных ошибок нет, но стоит проверить ") + (doubtful.size() == 1 ? "шаг " : "шаги ") +
               ListText(doubtful) +
               (verdict.Last.Echelon ? "; последняя матрица ступенчатая" : "; последняя матрица ещё не ступенчатая");
    else if (wrong == 1)
        line = "Итог: 1 ошибка, в шаге " + IntToStr(first);
    else
        line = "Итог: " + CountedNoun(wrong, "ошибка", "ошибки", "ошибок") + ", первая — в шаге " + IntToStr(first);
    const AnswerVerdict& answer = verdict.Answer;
    // Unread comes first, since an answer that could not be read has not been found right either
    // and would otherwise be called wrong.
    if (answer.Form == AnswerForm::Unread)
        line += "; ответ не проверен";
    else if (answer.Form != AnswerForm::Absent && !answer.Right)
        line += "; ответ неверен";
    Verdict(line);
}

} // namespace

void RunCheckCommand() {
    const auto text = PrepareEntryText();
    if (!text) return;
    // The chain's answer lines are views into this text, so it has to stay alive until the answer
    // has been checked.
    const auto chain = SplitChain(*text);
    if (!chain) return;
    // Every entry is read and every sum formed before the first line is written.
    ChainVerdict verdict = IsFractionMode() ? CheckExactChain(*chain) : CheckNumberChain(*chain);
    // Without answer lines the verdict keeps its form Absent, and both WriteAnswer and the summary
    // say nothing of an answer.
    if (!chain->AnswerLines.empty()) {
        if (IsFractionMode())
            CheckExactAnswer(*chain, verdict.Answer);
        else
            CheckNumberAnswer(*chain, verdict.Answer);
    }
    // Step k + 1 leads from matrix k to matrix k + 1, counted from the task at 0, so the matrix
    // shown with Steps[k] is the one the student arrived at. This needs one step fewer than there
    // are matrices.
    for (std::size_t k = 0; k < verdict.Steps.size(); ++k)
        WriteStep(static_cast<int>(k) + 1, verdict.Steps[k], chain->Matrices[k + 1]);
    WriteLastMatrix(verdict.Last);
    WriteAnswer(verdict.Answer, verdict.Last.Contradiction != 0);
    WriteSummary(verdict);
}

} // namespace tavrix
