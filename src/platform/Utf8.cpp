// Decoding the last character of a UTF-8 text.
#include "platform/Utf8.h"

namespace tavrix {

char32_t LastCodePoint(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t start = text.size() - 1;
    // Step back over at most three continuation bytes to the lead byte.
    while (start > 0 && text.size() - start < 4 && (byte(start) & 0xC0) == 0x80)
        --start;
    const unsigned lead = byte(start);
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    if (length == 0 || start + length != text.size()) return byte(text.size() - 1);
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = start + 1; i < text.size(); ++i)
        code = (code << 6) | (byte(i) & 0x3F);
    return code;
}

} // namespace tavrix
