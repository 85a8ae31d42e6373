// Preparing the entry text for the three matrix commands.
#pragma once

#include <optional>
#include <string>

namespace tavrix {

// Deletes every space (character 32); tabs, line breaks and all else stay.
void RemoveSpaces(std::string& text);

// The entry text without its spaces, or nothing when the entry field is empty
// (the command then ends silently). An entry of spaces only gives "".
std::optional<std::string> PrepareEntryText();

} // namespace tavrix
