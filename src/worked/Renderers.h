// The worked solution rendered for other readers than the result field: JSON
// for programs and the page, LaTeX for teachers' answer sheets, rich text for
// the window's «Формулы» tab.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "worked/Solution.h"

namespace tavrix::worked {

// The version of the JSON object below; raised whenever a field changes meaning
// or a reader of the old version would misread a new one. 2: the run's heading
// and weight, formula and figure items, an answer's equation, an expansion's
// bracketed factors, a block's whole number over 1 written whole.
inline constexpr int JsonVersion = 2;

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

// {"items":[...]}: the items alone, as RenderJson writes them; with `outline`
// each block without its cells, notes and marks, and each expansion and
// formula line as its type alone (a formula's "result" kept): the page sets
// aside the room of a long run's items by its outline and fetches each item
// when it comes near the view.
std::string RenderJsonItems(std::span<const Item> items, bool outline);

// A complete LaTeX document of the worked solution, with the error box's text
// at its end when there is one. Compiles with pdflatex (T2A, utf8, babel
// russian, amsmath); nothing of the entry reaches it unescaped.
std::string RenderLatex(const Solution& solution, std::optional<std::string_view> error = std::nullopt);

// The worked solution as HTML of the subset that Qt's rich text lays out
// (tables, cell borders, <sub>/<sup>; no MathML), with the error box's text at
// its end when there is one. Nothing of the entry reaches it unescaped.
std::string RenderHtml(const Solution& solution, std::optional<std::string_view> error = std::nullopt);

// The name under which the rich text above refers to the solution's figure
// number `index` (from 1) as an image ("tavrix-figure:1"); the window adds
// FigureSvg of that figure, drawn, as the document's resource of this name.
std::string FigureResourceName(int index);

// What a typeset face must lay out for a solution: every entry of a block and
// every factor and value of a written-out product counts 1, and a stacked
// fraction among them StackedWeight (a table of its own in the window's rich
// text). The one measure by which every face (the window's «Формулы», the
// page) judges a working too long to set at once.
std::size_t TypesetWeight(const Solution& solution);
inline constexpr std::size_t StackedWeight = 10;

// The largest weight that the window's rich text lays out within a second. On
// a two-core machine shared with builds, Qt took about 0.05 ms for a block's
// plain entry, 0.3 to 0.4 ms for a stacked fraction and a few microseconds for
// a plain factor of a product (an inverse of order 11 in fractions, weight
// 16 651, took 0.96 s); a heavier working is shown as text only.
inline constexpr std::size_t TypesetWeightLimit = 16'000;

// Appends `text` as a JSON string, quotes included; bytes that are not UTF-8
// become U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

// Appends `text` as HTML text: "<", ">", "&" and both quotes as references.
void AppendHtmlText(std::string& out, std::string_view text);

// Appends `text` for LaTeX's text mode: every special character escaped, and
// every character that the T2A fonts do not hold replaced by "?".
void AppendLatexText(std::string& out, std::string_view text);

} // namespace tavrix::worked
