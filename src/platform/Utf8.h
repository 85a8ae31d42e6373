// Small helpers for the UTF-8 texts that flow through Tavrix.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrix {

// The code point of the last character of a non-empty UTF-8 text. A malformed
// tail counts as its last byte, so every text has an answer.
char32_t LastCodePoint(std::string_view text);

// What NextCodePoint gives for a byte that starts no well-formed sequence.
inline constexpr char32_t MalformedCodePoint = 0xFFFFFFFF;

// The code point at `i` of `text`, and `i` advanced past it; a byte that starts
// no well-formed sequence (overlong forms and surrogates included) gives
// MalformedCodePoint and advances by one.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

// Appends the UTF-8 bytes of a code point up to U+10FFFF.
void AppendUtf8(std::string& out, char32_t code);

} // namespace tavrix
