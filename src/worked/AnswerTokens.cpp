// An answer's value taken apart for the typeset renderers.
#include "worked/Solution.h"

namespace tavrix::worked {

// Walks the value once, each branch moving past what it took; the pieces are views into `value`.
// "2*X[1], -3" gives Number "2", Times, Unknown "X[1]", Comma, Sign "-", Number "3".
void ForEachAnswerToken(std::string_view value, const std::function<void(AnswerToken, std::string_view)>& take) {
    std::size_t i = 0;
    while (i < value.size()) {
        const char c = value[i];
        if (c == ' ') {
            ++i;
        } else if (c == '*') {
            take(AnswerToken::Times, value.substr(i, 1));
            ++i;
        } else if (c == 'X' && i + 1 < value.size() && value[i + 1] == '[' &&
                   value.find(']', i) != std::string_view::npos) {
            const auto close = value.find(']', i);
            take(AnswerToken::Unknown, value.substr(i, close - i + 1));
            i = close + 1;
        } else if ((c >= '0' && c <= '9') || ((c == '-' || c == '+') && i == 0)) {
            // A sign belongs to the number just at the very start of the value; later it is a Sign
            // token of its own. A comma ends the number when a space follows: "1,5" stays one
            // token, while "1, 5" gives two numbers with a Comma between.
            std::size_t end = i + 1;
            while (end < value.size() && value[end] != ' ' && value[end] != '*') {
                if (value[end] == ',' && end + 1 < value.size() && value[end + 1] == ' ') break;
                ++end;
            }
            take(AnswerToken::Number, value.substr(i, end - i));
            i = end;
        } else if (c == '-' || c == '+') {
            take(AnswerToken::Sign, value.substr(i, 1));
            ++i;
        } else if (c == ',') {
            take(AnswerToken::Comma, value.substr(i, 1));
            ++i;
        } else {
            // Text that fits no branch goes out whole to its end, unsplit, and the walk stops.
            take(AnswerToken::Rest, value.substr(i));
            break;
        }
    }
}

} // namespace tavrix::worked
