// The worked solution rendered for other readers than the result field: JSON
// for programs and the page, LaTeX for teachers' answer sheets, rich text for
// the window's «Формулы» tab.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "worked/Solution.h"

namespace tavrix::worked {

// The version of the JSON object below; raised whenever a field changes meaning.
inline constexpr int JsonVersion = 1;

// What a run was, beside what it recorded.
struct RunFacts {
    std::string_view Command;              // the tavrix-cli name
    bool FractionMode = true;              // Дроби or Числа
    bool Replaced = false;                 // the command emptied or replaced the field first
    std::string_view Text;                 // the result field's lines, each followed by LF
    std::optional<std::string_view> Error; // the error box's text when the command failed
    // When set, "items" is this number rather than the list: the page fetches
    // a run's items by it only when it first shows them.
    std::optional<unsigned> ItemsSerial = std::nullopt;
};

// One JSON object for a run (see the README for its fields).
std::string RenderJson(const Solution& solution, const RunFacts& run);

// A complete LaTeX document of the worked solution, with the error box's text
// at its end when there is one. Compiles with pdflatex (T2A, utf8, babel
// russian, amsmath); nothing of the entry reaches it unescaped.
std::string RenderLatex(const Solution& solution, std::optional<std::string_view> error = std::nullopt);

// The worked solution as HTML of the subset that Qt's rich text lays out
// (tables, cell borders, <sub>/<sup>; no MathML), with the error box's text at
// its end when there is one. Nothing of the entry reaches it unescaped.
std::string RenderHtml(const Solution& solution, std::optional<std::string_view> error = std::nullopt);

// The entries of all the blocks of a solution: what laying it out as tables costs.
std::size_t BlockEntries(const Solution& solution);

// Appends `text` as a JSON string, quotes included; bytes that are not UTF-8
// become U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

// Appends `text` as HTML text: "<", ">", "&" and both quotes as references.
void AppendHtmlText(std::string& out, std::string_view text);

// Appends `text` for LaTeX's text mode: every special character escaped, and
// every character that the T2A fonts do not hold replaced by "?".
void AppendLatexText(std::string& out, std::string_view text);

} // namespace tavrix::worked
