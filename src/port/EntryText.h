// Preparing the entry text for the three matrix commands.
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

// The entry text without its spaces, or nothing when the entry field is empty
// (the command then ends silently). An entry of spaces only gives "".
std::optional<std::string> PrepareEntryText();

} // namespace tavrix
