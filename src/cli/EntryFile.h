// Reading the entry text from a file or standard input, and the reasons a stream fails.
#pragma once

#include <cstddef>
#include <string>

namespace tavrix::cli {

// Reads `path` ("-" is standard input) into `text`, to its end or to its first
// `limit` bytes, whichever comes first. On failure, `problem` holds a one-line
// message that names the input and the reason.
bool ReadEntryFile(const std::string& path, std::string& text, std::string& problem, std::size_t limit);

// The reason for a failed read or write, in the user's words, from the C
// library's error number (strerror would answer in the C locale's English).
std::string StreamErrorReason(int error);

} // namespace tavrix::cli
