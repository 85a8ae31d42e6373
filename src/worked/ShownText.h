// The one rule by which every renderer (the result field's text, JSON, LaTeX,
// rich text) and the error box show a text they are given: a byte that starts
// no well-formed UTF-8 sequence, and every control character but the line
// feed (C0, DEL, C1: a terminal would act on ESC or CR), become U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrix::worked {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// The character at `i` of `text` as it is shown, and `i` advanced past it.
char32_t NextShownCodePoint(std::string_view text, std::size_t& i);

// Whether `text` is shown as it stands (most texts: checked a byte at a time).
bool IsShownAsIs(std::string_view text);

// Appends `text` with the rule applied; with `lines`, each CR LF pair stays,
// as the result field's line break (the text renderer's items hold them).
void AppendShownText(std::string& out, std::string_view text, bool lines = false);
std::string ShownText(std::string_view text);

} // namespace tavrix::worked
