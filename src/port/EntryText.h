// Preparing the entry text for every matrix command.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrix {

// The text as the entry field holds it, from a text whose lines may end in a
// bare LF (a Unix file, a browser's text area): every LF not preceded by CR
// becomes CR LF.
std::string EntryFromLfText(std::string_view raw);

// Deletes every space (character 32); tabs, line breaks and all else stay.
void RemoveSpaces(std::string& text);

// A name as a student types it on a Russian keyboard layout: where `text` holds,
// at `at`, one of the Cyrillic letters that look like Latin ones (А В Е К М Н О
// Р С Т Х, а е о р с у х), stores that Latin letter in `latin` and returns the
// letter's length in bytes (2); elsewhere returns 0. Only where a name is
// expected: Russian words of an entry («по строке 2») are left as they are.
std::size_t LatinLookAlike(std::string_view text, std::size_t at, char& latin);

// `name` with every Cyrillic look-alike replaced by its Latin letter.
std::string FoldLookAlikes(std::string_view name);

// Refuses a space (or a run of them) between two digits, which removing the
// spaces would join into one number ("1 2" is not 12): "Между цифрами пробел
// («1 2»): элементы разделяются запятыми".
void CheckNoSpaceBetweenDigits(std::string_view text);

// The entry text without its spaces, or nothing when the entry field is empty
// (the command then ends silently). An entry of spaces only gives "". Every
// matrix command's entry passes here first, so a space between two digits is
// refused (CheckNoSpaceBetweenDigits) before anything is appended.
std::optional<std::string> PrepareEntryText();

} // namespace tavrix
