// Splitting the check command's entry into the student's matrices and answer.
#include "check/ChainText.h"

#include <string>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "port/EntryText.h"

namespace tavrix {

namespace {

// Cuts the typed entry into matrices and answer lines, and later turns those lines into terms for
// each unknown. SplitChain walks the text once, line by line, and keeps the answer lines as views
// into that text, so the text must outlive the chain. ReadAnswer first collects name and value
// pairs, leaning on UnknownNumber and ReadValue, and only then places them by unknown, since its
// count rule depends on whether some value holds an unknown. Coefficients stay as typed strings
// here. Input that breaks a rule is refused by an Exception whose Russian message goes to the
// student.
constexpr std::string_view LineBreak = "\r\n";

std::string RowsText(long long rows) {
    return CountedNoun(rows, "строка", "строки", "строк");
}

std::string ColumnsText(long long columns) {
    return CountedNoun(columns, "столбец", "столбца", "столбцов");
}

// "X[3]", "x3" or "X3", Cyrillic look-alikes folded: the unknown's number from 1, or 0 for any other name.
long long UnknownNumber(std::string_view name) {
    // The result 0 doubles as "not a name", so "x0" is refused along with "y1".
    if (name.empty() || (name.front() != 'x' && name.front() != 'X')) return 0;
    name.remove_prefix(1);
    if (name.starts_with('[') && name.ends_with(']')) name = name.substr(1, name.size() - 2);
    // Six characters at most keep the number below a million, so the sum below cannot overflow;
    // "X[]" is empty by now and gives 0.
    if (name.empty() || name.size() > 6) return 0;
    long long number = 0;
    for (const char c : name) {
        if (!IsDecimalDigit(c)) return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

[[noreturn]] void RaiseUnknownName(std::string_view name) {
    throw Exception("Не понимаю неизвестное «" + std::string(name) + "»: пишите X[1]= 1 или x1 = 1");
}

int CheckedUnknown(long long number, int unknowns) {
    // Only the upper bound is tested: callers have already refused 0. The result therefore lies in
    // 1 to unknowns, and less one it is a valid index into Values.
    if (number > unknowns)
        throw Exception("В системе нет неизвестного X[" + IntToStr(number) + "]: их " + IntToStr(unknowns));
    return static_cast<int>(number);
}

// A value "3-2x2+x4" or "3 - 2*X[2] + X[4]" as its terms. A sign splits terms
// unless it follows a power of ten's "E", a "/" or a "*".
std::vector<TypedTerm> ReadValue(std::string_view value, std::string_view item, int unknowns) {
    std::vector<TypedTerm> terms;
    std::size_t begin = 0;
    // The loop runs one place past the last character so that the end of the value closes the last
    // term. For "3-2x2+x4" the cuts fall at 1, 5 and 8 and give "3", "-2x2" and "+x4".
    for (std::size_t at = 0; at <= value.size(); ++at) {
        const bool end = at == value.size();
        // A sign at the start of a term belongs to it. Testing that first also keeps at - 1 from
        // going below zero at the first character.
        if (!end && (at == begin || (value[at] != '+' && value[at] != '-') ||
                     std::string_view("eE/*+-").find(value[at - 1]) != std::string_view::npos))
            continue;
        std::string_view text = value.substr(begin, at - begin);
        begin = at;
        TypedTerm term;
        // Signs in a row multiply: each minus flips Negative, so "--3" is positive and "+-3"
        // negative.
        while (text.starts_with('+') || text.starts_with('-')) {
            term.Negative = term.Negative != text.starts_with('-');
            text.remove_prefix(1);
        }
        const auto x = text.find_first_of("xX");
        if (x == std::string_view::npos) {
            // Nothing is left after the signs when the value is empty, as in "X[1]=", or ends in a
            // bare sign, as in "3+".
            if (text.empty())
                throw Exception("Не понимаю значение в «" + std::string(item) + "»: пишите X[1]= 1 или x1 = 3 - 2x2");
            term.Coefficient = text;
        } else {
            std::string_view coefficient = text.substr(0, x);
            // "2*X[2]" and "2X[2]" both leave the coefficient "2", while "X[2]" leaves an empty
            // one, which stands for 1.
            if (coefficient.ends_with('*')) coefficient.remove_suffix(1);
            term.Coefficient = coefficient;
            // Everything from the x on is the name, so a factor must come before it: "x2/3" is
            // refused as an unknown name.
            const std::string_view name = text.substr(x);
            const long long number = UnknownNumber(name);
            if (number == 0) RaiseUnknownName(name);
            term.Unknown = CheckedUnknown(number, unknowns);
        }
        terms.push_back(std::move(term));
    }
    return terms;
}

// Solve's own lines beside its values, which say nothing the values do not.
bool IsSolveNote(std::string_view line) {
    // The entry has lost its spaces before it gets here, which is why the phrases in these tests
    // are written as one word.
    return line.starts_with("Свободн") || line.starts_with("Базисн") || line.starts_with("Системаимеет");
}

bool SaysInconsistent(std::string_view line) {
    // Closing dots and exclamation marks are dropped, then the whole line must equal a phrase; a
    // longer sentence that merely begins with one does not count.
    while (line.ends_with('.') || line.ends_with('!'))
        line.remove_suffix(1);
    for (const std::string_view phrase : {"Системанесовместна", "системанесовместна", "Несовместна", "несовместна",
                                          "Нетрешений", "нетрешений", "Решенийнет", "решенийнет"})
        if (line == phrase) return true;
    return false;
}

// A line of words that only an answer holds: «Система несовместна», solve's notes, «Ответ: …».
bool IsAnswerWords(std::string_view line) {
    return SaysInconsistent(line) || IsSolveNote(line) || line.starts_with("Ответ:") || line.starts_with("ответ:");
}

} // namespace

TypedAnswer ReadAnswer(const std::vector<std::string_view>& lines, int unknowns) {
    TypedAnswer answer;
    std::vector<std::pair<long long, std::vector<TypedTerm>>> pairs;
    for (std::string_view raw : lines) {
        for (const std::string_view prefix : {"Ответ:", "ответ:"})
            if (raw.starts_with(prefix)) raw.remove_prefix(prefix.size());
        // "Ответ:" may stand alone on its line, with the values on the lines below; after the
        // prefix is cut nothing remains to read.
        if (raw.empty() || IsSolveNote(raw)) continue;
        if (SaysInconsistent(raw)) {
            answer.Inconsistent = true;
            continue;
        }
        // The views taken below point into this string, which lives for one pass of the loop; what
        // goes into pairs is numbers and terms that own their strings.
        const std::string line = FoldLookAlikes(raw);
        // With a semicolon in the line, "x1=1,5;x2=2" gives two items and the comma stays inside
        // the first value; without one, commas do the separating.
        const char separator = line.find(';') != std::string::npos ? ';' : ',';
        std::string_view rest = line;
        for (;;) {
            const auto cut = rest.find(separator);
            const std::string_view item = rest.substr(0, cut);
            const auto equals = item.find('=');
            // An item needs exactly one "=". A separator at the end of the line leaves an empty
            // last item, which is refused here too.
            if (equals == std::string_view::npos || item.find('=', equals + 1) != std::string_view::npos)
                throw Exception("Не понимаю строку ответа «" + std::string(item) + "»: пишите X[1]= 1 или x1 = 1");
            const std::string_view name = item.substr(0, equals);
            const long long number = UnknownNumber(name);
            if (number == 0) RaiseUnknownName(name);
            pairs.emplace_back(number, ReadValue(item.substr(equals + 1), item, unknowns));
            if (cut == std::string_view::npos) break;
            rest.remove_prefix(cut + 1);
        }
    }
    // A statement of no solution returns with Values empty, so Inconsistent has to be looked at
    // before Values is indexed.
    if (answer.Inconsistent) {
        if (!pairs.empty()) throw Exception("В ответе и значения неизвестных, и «Система несовместна»: оставьте одно");
        return answer;
    }
    for (const auto& pair : pairs)
        for (const TypedTerm& term : pair.second)
            answer.General = answer.General || term.Unknown != 0;
    // Without free unknowns the count must match exactly. Together with the range and duplicate
    // checks below, this means that each slot gets filled: for two unknowns "x1=1,x1=2" passes the
    // count but fails as a duplicate.
    if (!answer.General && static_cast<long long>(pairs.size()) != unknowns)
        throw Exception("В ответе " +
                        CountedNoun(static_cast<long long>(pairs.size()), "значение", "значения", "значений") +
                        ", а неизвестных " + IntToStr(unknowns));
    answer.Values.resize(static_cast<std::size_t>(unknowns));
    for (auto& [number, terms] : pairs) {
        auto& value = answer.Values[static_cast<std::size_t>(CheckedUnknown(number, unknowns) - 1)];
        if (value) throw Exception("Значение X[" + IntToStr(number) + "] дано дважды");
        value = std::move(terms);
    }
    // An unknown with a value of its own may not stand on a right-hand side, so x1 = 3 - 2x2
    // beside x2 = 1 is refused, and so is x1 = x1 + 1. After this check the unknowns in the terms
    // are all free ones.
    for (const auto& value : answer.Values)
        for (const TypedTerm& term : value.value_or(std::vector<TypedTerm>{}))
            if (term.Unknown != 0 && answer.Values[static_cast<std::size_t>(term.Unknown - 1)])
                throw Exception(
                    "Неизвестная X[" + IntToStr(term.Unknown) +
                    "] выражена в ответе и стоит в правой части: свободные неизвестные пишут только справа");
    return answer;
}

std::optional<TypedChain> SplitChain(std::string_view text) {
    // Each matrix as the part of `text` that holds its lines, CR LF between them.
    std::vector<std::string_view> blocks;
    std::vector<std::string_view> answerLines;
    // npos means that no matrix is open.
    std::size_t blockBegin = std::string_view::npos;
    std::size_t blockEnd = 0;
    // Closing when nothing is open does nothing, so several blank or «~» lines in a row make no
    // empty matrix.
    const auto closeBlock = [&] {
        if (blockBegin == std::string_view::npos) return;
        blocks.push_back(text.substr(blockBegin, blockEnd - blockBegin));
        blockBegin = std::string_view::npos;
    };
    std::size_t at = 0;
    for (;;) {
        const auto end = text.find(LineBreak, at);
        const std::size_t lineEnd = end == std::string_view::npos ? text.size() : end;
        const std::string_view line = text.substr(at, lineEnd - at);
        if (line.empty() || line == "~") {
            closeBlock();
        } else if (line.find('=') != std::string_view::npos || IsAnswerWords(line)) {
            // An answer may follow the last row directly; its first line ends the matrix without a
            // blank line between.
            closeBlock();
            answerLines.push_back(line);
        } else {
            if (!answerLines.empty()) throw Exception("Ответ пишут после последней матрицы");
            if (blockBegin == std::string_view::npos) {
                // The limit is tested as a new matrix opens, so the sixtieth is accepted and the
                // first row of the sixty-first raises.
                if (blocks.size() >= static_cast<std::size_t>(MaxChainMatrices))
                    throw Exception("Не более " + IntToStr(MaxChainMatrices) + " матриц");
                blockBegin = at;
            }
            // The end moves with each row and stops before its line break, so the block has breaks
            // only between rows.
            blockEnd = lineEnd;
        }
        if (end == std::string_view::npos) break;
        at = end + LineBreak.size();
    }
    // The text may end on a matrix row, with no separator to close the last block.
    closeBlock();
    if (blocks.empty()) {
        if (answerLines.empty()) return std::nullopt;
        throw Exception("Нет ни одной матрицы: напишите задание и шаги решения, а ответ — после последней матрицы");
    }
    if (blocks.size() < 2) throw Exception("Нужно не меньше двух матриц: задание и хотя бы один шаг решения");

    TypedChain chain;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        // A matrix of two or more columns may be a system: 29 coefficients and its right-hand sides.
        const bool system =
            blocks[k].substr(0, blocks[k].find(LineBreak)).find_first_of(",;") != std::string_view::npos;
        // A comma or semicolon in the first row alone decides the shape asked for.
        auto typed = SplitTypedMatrix(blocks[k], system ? MatrixShape::System : MatrixShape::Any);
        if (k > 0) {
            // Taken anew for each step, because push_back below may move the matrices and leave an
            // older reference dangling.
            const TypedMatrix& task = chain.Matrices.front();
            const std::string step = "В матрице шага " + IntToStr(static_cast<long long>(k)) + " ";
            if (typed->Rows != task.Rows)
                throw Exception(step + RowsText(typed->Rows) + ", а в задании " + IntToStr(task.Rows));
            if (typed->Columns != task.Columns)
                throw Exception(step + ColumnsText(typed->Columns) + ", а в задании " + IntToStr(task.Columns));
        }
        // The task sits at index 0, so the index of a step's matrix is also the number its
        // messages use.
        chain.Matrices.push_back(std::move(*typed));
    }
    chain.AnswerLines = std::move(answerLines);
    return chain;
}

} // namespace tavrix
