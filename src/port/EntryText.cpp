// The shared first step of the matrix commands.
#include "port/EntryText.h"

#include "platform/Exceptions.h"
#include "port/WindowServices.h"

namespace tavrix {

// Brings text with bare line feeds into the CR LF form of the entry field, and makes an entry
// ready for the matrix commands. PrepareEntryText works on its own copy of the entry, first
// checking the digits and then deleting spaces. The look-alike functions stand apart from that
// path: FoldLookAlikes walks one name and asks LatinLookAlike at each position. No state is kept
// between calls.
std::string EntryFromLfText(std::string_view raw) {
    std::string text;
    text.reserve(raw.size() + raw.size() / 8);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // The byte before decides: in "a\r\nb\n" the first LF passes unchanged and the second
        // gains a CR.
        if (raw[i] == '\n' && (i == 0 || raw[i - 1] != '\r')) text += '\r';
        text += raw[i];
    }
    return text;
}

void RemoveSpaces(std::string& text) {
    std::erase(text, ' ');
}

std::size_t LatinLookAlike(std::string_view text, std::size_t at, char& latin) {
    if (at + 1 >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto next = static_cast<unsigned char>(text[at + 1]);
    // U+0410..U+043F are D0 90..D0 BF, U+0440..U+044F are D1 80..D1 8F.
    static constexpr char CapitalsAndLowerFirst[48] = {
        'A', 0,   'B', 0, 0, 'E', 0, 0, 0, 0, 'K', 0, 'M', 'H', 'O', 0, // А..П
        'P', 'C', 'T', 0, 0, 'X', 0, 0, 0, 0, 0,   0, 0,   0,   0,   0, // Р..Я
        'a', 0,   0,   0, 0, 'e', 0, 0, 0, 0, 0,   0, 0,   0,   'o', 0, // а..п
    };
    static constexpr char LowerSecond[16] = {'p', 'c', 0, 'y', 0, 'x', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}; // р..я
    char found = 0;
    // К is D0 9A, so index 0x9A - 0x90 = 10 gives 'K'; a zero entry marks a letter with no
    // look-alike, and `latin` then stays untouched.
    if (lead == 0xD0 && next >= 0x90 && next <= 0xBF)
        found = CapitalsAndLowerFirst[next - 0x90];
    else if (lead == 0xD1 && next >= 0x80 && next <= 0x8F)
        found = LowerSecond[next - 0x80];
    if (found == 0) return 0;
    latin = found;
    return 2;
}

std::string FoldLookAlikes(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        char latin = 0;
        if (const std::size_t length = LatinLookAlike(name, i, latin); length != 0) {
            folded += latin;
            i += length;
        } else {
            // Copying one byte is enough for longer characters: a UTF-8 continuation byte is never
            // D0 or D1, so no match can start inside one.
            folded += name[i++];
        }
    }
    return folded;
}

void CheckNoSpaceBetweenDigits(std::string_view text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ' || i == 0 || !digit(text[i - 1])) continue;
        std::size_t next = i;
        while (next < text.size() && text[next] == ' ')
            ++next;
        if (next < text.size() && digit(text[next]))
            throw Exception("Между цифрами пробел («1 2»): элементы разделяются запятыми");
        // The run ends at a non-space or the end of the text, so the loop's own increment skips
        // nothing that matters.
        i = next;
    }
}

std::optional<std::string> PrepareEntryText() {
    std::string text = GetEntryText();
    if (text.empty()) return std::nullopt;
    // Must come before RemoveSpaces, which would turn "1 2" into 12 and leave nothing to detect.
    CheckNoSpaceBetweenDigits(text);
    RemoveSpaces(text);
    return text;
}

} // namespace tavrix
