// Walking a UTF-8 text by code points, with a malformed byte as a code point of its own.
#pragma once

#include <string_view>

namespace tavrix::worked {

// The code point at `i`, which advances past it; a byte that starts no
// well-formed sequence gives Malformed and advances by one.
inline constexpr char32_t Malformed = 0xFFFFFFFF;
inline char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned lead = byte(i);
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return Malformed;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = i + 1; k < i + length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) {
            ++i;
            return Malformed;
        }
        code = (code << 6) | (byte(k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    constexpr char32_t Least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        ++i;
        return Malformed;
    }
    i += length;
    return code;
}

} // namespace tavrix::worked
