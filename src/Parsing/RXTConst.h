// The evaluator's message table: its texts, addressed by number as the code asks for them.
#pragma once

#include <string_view>

// A namespace of its own keeps these names apart from the platform's messages of the same name.
namespace tavrix::RXTConst {

inline constexpr int MsgFloatingPointError = 61150;
inline constexpr int MsgLogArgument = 61151;
inline constexpr int MsgSqrtArgument = 61152;
inline constexpr int MsgDivisionByZero = 61153;
inline constexpr int MsgMissingBracket = 61154;
inline constexpr int MsgSyntaxError = 61155;
// Brackets and function calls nested deeper than the evaluator recurses.
inline constexpr int MsgNestingTooDeep = 61156;

struct Message {
    int Number;
    std::string_view Text;
};

inline constexpr Message Messages[] = {
    {MsgFloatingPointError, "Ошибка в операции с плавающей точкой"},
    {MsgLogArgument, "Выражение под логарифмом меньше нуля"},
    {MsgSqrtArgument, "Выражение под корнем меньше нуля"},
    {MsgDivisionByZero, "Деление на нуль"},
    {MsgMissingBracket, "Не хватает скобки"},
    {MsgSyntaxError, "Синтаксическая ошибка"},
    {MsgNestingTooDeep, "Слишком глубокая вложенность скобок"},
};

// The text of message `number`; every number the evaluator raises is in the table.
constexpr std::string_view MessageText(int number) {
    for (const Message& message : Messages)
        if (message.Number == number) return message.Text;
    return {};
}

} // namespace tavrix::RXTConst
