// Splitting the check command's entry into the student's matrices and answer.
#include "check/ChainText.h"

#include <string>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"

namespace tavrix {

namespace {

constexpr std::string_view LineBreak = "\r\n";

std::string RowsText(long long rows) {
    return CountedNoun(rows, "строка", "строки", "строк");
}

std::string ColumnsText(long long columns) {
    return CountedNoun(columns, "столбец", "столбца", "столбцов");
}

// "X[3]", "x3" or "X3": the unknown's number from 1, or 0 for any other name.
long long UnknownNumber(std::string_view name) {
    if (name.empty() || (name.front() != 'x' && name.front() != 'X')) return 0;
    name.remove_prefix(1);
    if (name.starts_with('[') && name.ends_with(']')) name = name.substr(1, name.size() - 2);
    if (name.empty() || name.size() > 6) return 0;
    long long number = 0;
    for (const char c : name) {
        if (!IsDecimalDigit(c)) return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

// The answer's values by unknown, from lines of "name=value" pairs separated by commas.
std::vector<std::string_view> ReadAnswer(const std::vector<std::string_view>& lines, int unknowns) {
    std::vector<std::pair<long long, std::string_view>> pairs;
    for (std::string_view line : lines) {
        for (;;) {
            const auto comma = line.find(',');
            const std::string_view item = line.substr(0, comma);
            const auto equals = item.find('=');
            if (equals == std::string_view::npos || item.find('=', equals + 1) != std::string_view::npos)
                throw Exception("Не понимаю строку ответа «" + std::string(item) + "»: пишите X[1]= 1 или x1 = 1");
            const std::string_view name = item.substr(0, equals);
            const long long number = UnknownNumber(name);
            if (number == 0)
                throw Exception("Не понимаю неизвестное «" + std::string(name) + "»: пишите X[1]= 1 или x1 = 1");
            pairs.emplace_back(number, item.substr(equals + 1));
            if (comma == std::string_view::npos) break;
            line.remove_prefix(comma + 1);
        }
    }
    if (static_cast<long long>(pairs.size()) != unknowns)
        throw Exception("В ответе " +
                        CountedNoun(static_cast<long long>(pairs.size()), "значение", "значения", "значений") +
                        ", а неизвестных " + IntToStr(unknowns));
    std::vector<std::string_view> values(static_cast<std::size_t>(unknowns));
    std::vector<bool> given(static_cast<std::size_t>(unknowns), false);
    for (const auto& [number, value] : pairs) {
        if (number > unknowns)
            throw Exception("В системе нет неизвестного X[" + IntToStr(number) + "]: их " + IntToStr(unknowns));
        const auto index = static_cast<std::size_t>(number - 1);
        if (given[index]) throw Exception("Значение X[" + IntToStr(number) + "] дано дважды");
        given[index] = true;
        values[index] = value;
    }
    return values;
}

} // namespace

std::optional<TypedChain> SplitChain(std::string_view text) {
    // Each matrix as the part of `text` that holds its lines, CR LF between them.
    std::vector<std::string_view> blocks;
    std::vector<std::string_view> answerLines;
    std::size_t blockBegin = std::string_view::npos;
    std::size_t blockEnd = 0;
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
        } else if (line.find('=') != std::string_view::npos) {
            closeBlock();
            answerLines.push_back(line);
        } else {
            if (!answerLines.empty()) throw Exception("Ответ пишут после последней матрицы");
            if (blockBegin == std::string_view::npos) {
                if (blocks.size() >= static_cast<std::size_t>(MaxChainMatrices))
                    throw Exception("Не более " + IntToStr(MaxChainMatrices) + " матриц");
                blockBegin = at;
            }
            blockEnd = lineEnd;
        }
        if (end == std::string_view::npos) break;
        at = end + LineBreak.size();
    }
    closeBlock();
    if (blocks.empty()) return std::nullopt;
    if (blocks.size() < 2) throw Exception("Нужно не меньше двух матриц: задание и хотя бы один шаг решения");

    TypedChain chain;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        // A matrix of two or more columns may be a system: 29 coefficients and its right-hand sides.
        const bool system = blocks[k].substr(0, blocks[k].find(LineBreak)).find(',') != std::string_view::npos;
        auto typed = SplitTypedMatrix(blocks[k], system ? MatrixShape::System : MatrixShape::Any);
        if (k > 0) {
            const TypedMatrix& task = chain.Matrices.front();
            const std::string step = "В матрице шага " + IntToStr(static_cast<long long>(k)) + " ";
            if (typed->Rows != task.Rows)
                throw Exception(step + RowsText(typed->Rows) + ", а в задании " + IntToStr(task.Rows));
            if (typed->Columns != task.Columns)
                throw Exception(step + ColumnsText(typed->Columns) + ", а в задании " + IntToStr(task.Columns));
        }
        chain.Matrices.push_back(std::move(*typed));
    }
    if (!answerLines.empty()) chain.Answer = ReadAnswer(answerLines, chain.Matrices.front().Columns - 1);
    return chain;
}

} // namespace tavrix
