// Decoding UTF-8 texts a character at a time.
#include "platform/Utf8.h"

namespace tavrix {

namespace {

// The length of the sequence a lead byte starts; 0 for a byte that starts none.
std::size_t SequenceLength(unsigned lead) {
    // Continuation bytes (0x80 to 0xBF) and 0xF8 upwards match no pattern and give 0.
    return lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
}

} // namespace

// The text must not be empty, since the search starts at its last byte. When the bytes at the end
// don't form one whole sequence, the result is the value of the last byte alone, not
// MalformedCodePoint.
char32_t LastCodePoint(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t start = text.size() - 1;
    // Step back over at most three continuation bytes to the lead byte.
    while (start > 0 && text.size() - start < 4 && (byte(start) & 0xC0) == 0x80)
        --start;
    const unsigned lead = byte(start);
    const std::size_t length = SequenceLength(lead);
    // The sequence must end exactly where the text does: for 41 80 the search stops at 41, whose
    // length 1 falls short of the end, so 0x80 is returned.
    if (length == 0 || start + length != text.size()) return byte(text.size() - 1);
    // The mask keeps the lead byte's payload bits: for C3 A9, 0xC3 & 0x1F = 3, then 3 << 6 | 0x29
    // = 0xE9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = start + 1; i < text.size(); ++i)
        code = (code << 6) | (byte(i) & 0x3F);
    return code;
}

// Needs i < text.size(). Each call moves i forward by at least one byte, so a loop over the text
// ends even on malformed input.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned lead = byte(i);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || i + length > text.size()) {
        ++i;
        return MalformedCodePoint;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = i + 1; k < i + length; ++k) {
        if ((byte(k) & 0xC0) != 0x80) {
            // Skipping only the lead byte lets the byte that broke the sequence be read afresh: E2
            // 41 gives MalformedCodePoint, then 0x41.
            ++i;
            return MalformedCodePoint;
        }
        code = (code << 6) | (byte(k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    constexpr char32_t Least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        ++i;
        return MalformedCodePoint;
    }
    i += length;
    return code;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // For example, 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace tavrix
