// Invalid UTF-8 and control characters replaced, the same in every renderer.
#include "worked/ShownText.h"

#include "platform/Utf8.h"

namespace tavrix::worked {

char32_t NextShownCodePoint(std::string_view text, std::size_t& i) {
    const char32_t code = NextCodePoint(text, i);
    // A tab or a lone CR is replaced too; of the characters below 0x20 only LF passes.
    if (code == MalformedCodePoint || (code < 0x20 && code != '\n') || (code >= 0x7F && code < 0xA0))
        return ReplacementCharacter;
    return code;
}

bool IsShownAsIs(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // 0x7F (DEL) takes the slow path with the non-ASCII bytes, since it too needs replacing.
        if ((byte < 0x20 && byte != '\n') || byte >= 0x7F) {
            // Beyond ASCII: as is when every character is.
            for (std::size_t i = 0; i < text.size();) {
                const std::size_t at = i;
                // A U+FFFD already in the text decodes to the same value as a replaced byte, so
                // the source bytes EF BF BD tell the two apart.
                if (NextShownCodePoint(text, i) == ReplacementCharacter && text.substr(at, i - at) != "\xEF\xBF\xBD")
                    return false;
            }
            // The inner loop restarted at 0 and decoded the whole text, so the outer scan need not
            // resume.
            return true;
        }
    }
    return true;
}

void AppendShownText(std::string& out, std::string_view text, bool lines) {
    if (IsShownAsIs(text)) {
        out += text;
        return;
    }
    for (std::size_t i = 0; i < text.size();) {
        // Tested before decoding, which would turn the CR into U+FFFD: "a\r\n" keeps its pair with
        // `lines`, else becomes "a", U+FFFD, LF.
        if (lines && text.substr(i, 2) == "\r\n") {
            out += "\r\n";
            i += 2;
            continue;
        }
        AppendUtf8(out, NextShownCodePoint(text, i));
    }
}

std::string ShownText(std::string_view text) {
    std::string out;
    AppendShownText(out, text);
    return out;
}

} // namespace tavrix::worked
