// Integers written as plain signed decimal text.
#include <charconv>

#include "platform/Conversions.h"

namespace tavrix {

void AppendInt(std::string& out, std::int64_t value) {
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

std::string IntToStr(std::int64_t value) {
    std::string text;
    AppendInt(text, value);
    return text;
}

} // namespace tavrix
