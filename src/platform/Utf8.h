// Small helpers for the UTF-8 texts that flow through Tavrix.
#pragma once

#include <string_view>

namespace tavrix {

// The code point of the last character of a non-empty UTF-8 text. A malformed
// tail counts as its last byte, so every text has an answer.
char32_t LastCodePoint(std::string_view text);

} // namespace tavrix
