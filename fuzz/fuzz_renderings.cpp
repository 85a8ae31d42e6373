// Every command of the command table on arbitrary entry text, its worked
// solution rendered as text, JSON, LaTeX and rich text, and each rendering
// checked: valid UTF-8 with no control character but the line feed, the LaTeX
// holding no command that its packages do not define, balanced braces and
// lines that TeX reads, the rich text no tag or entity that its renderer does
// not write, the JSON's strings closed and its brackets balanced.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/Locale.h"
#include "platform/Utf8.h"
#include "port/ResultField.h"
#include "shell/CommandTable.h"
#include "worked/Renderers.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text, std::size_t at) {
    const std::size_t from = at > 60 ? at - 60 : 0;
    std::fprintf(stderr, "%s at byte %zu: ...%.*s...\n", what, at,
                 static_cast<int>(std::min<std::size_t>(120, text.size() - from)), text.data() + from);
    std::abort();
}

// Valid UTF-8, and no control character but the line feed.
void CheckShown(const char* face, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const char32_t code = tavrix::NextCodePoint(text, i);
        if (code == tavrix::MalformedCodePoint) Fail(face, text, at);
        if ((code < 0x20 && code != '\n') || (code >= 0x7F && code < 0xA0)) Fail(face, text, at);
    }
}

// The commands that the document's packages (article, cmap, fontenc T2A,
// inputenc, babel russian, textcomp, amsmath, tikz) define and the renderer writes.
const std::set<std::string_view> LatexCommands{
    "Delta",
    "Omega",
    "Phi",
    "Rightarrow",
    "Sigma",
    "allowbreak",
    "allowdisplaybreaks",
    "alpha",
    "approx",
    "arraystretch",
    "begin",
    "beta",
    "boxed",
    "cdot",
    "chi",
    "circ",
    "clip",
    "colon",
    "definecolor",
    "delta",
    "dfrac",
    "dimexpr",
    "displaystyle",
    "documentclass",
    "draw",
    "emph",
    "end",
    "ensuremath",
    "eta",
    "fbox",
    "fboxrule",
    "fboxsep",
    "fill",
    "frac",
    "gamma",
    "ge",
    "hangafter",
    "hangindent",
    "hspace",
    "iota",
    "kappa",
    "lambda",
    "ldots",
    "le",
    "left",
    "leftrightarrow",
    "linewidth",
    "mathindent",
    "mathrel",
    "medskip",
    "mu",
    "neq",
    "newcommand",
    "node",
    "noindent",
    "nu",
    "omega",
    "overrightarrow",
    "par",
    "parbox",
    "parindent",
    "phantom",
    "phi",
    "pi",
    "pm",
    "psi",
    "quad",
    "raggedright",
    "relax",
    "renewcommand",
    "rho",
    "right",
    "rule",
    "scriptsize",
    "section",
    "setlength",
    "sigma",
    "sim",
    "sqrt",
    "surd",
    "tau",
    "text",
    "textasciicircum",
    "textasciitilde",
    "textbackslash",
    "textbf",
    "textnumero",
    "theta",
    "times",
    "to",
    "upsilon",
    "usepackage",
    "varepsilon",
    "varphi",
    "varsigma",
    "vec",
    "vphantom",
    "wordbreak",
    "xi",
    "zeta",
};
constexpr std::string_view LatexSymbols = "\\{}$%#&_[],; ()";

void CheckLatex(std::string_view latex) {
    CheckShown("LaTeX: not shown as is", latex);
    long depth = 0;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < latex.size(); ++i) {
        const char c = latex[i];
        if (c == '\n') {
            // TeX reads lines of up to 200 000 bytes.
            if (i - lineStart > 100'000) Fail("LaTeX: a line too long for TeX", latex, i);
            lineStart = i + 1;
        } else if (c == '\\') {
            std::size_t end = i + 1;
            while (end < latex.size() &&
                   ((latex[end] >= 'a' && latex[end] <= 'z') || (latex[end] >= 'A' && latex[end] <= 'Z')))
                ++end;
            if (end == i + 1) {
                if (end >= latex.size() || LatexSymbols.find(latex[end]) == std::string_view::npos)
                    Fail("LaTeX: an unknown control symbol", latex, i);
                i = end;
            } else {
                if (LatexCommands.count(latex.substr(i + 1, end - i - 1)) == 0)
                    Fail("LaTeX: a command the document does not define", latex, i);
                i = end - 1;
            }
        } else if (c == '%') {
            // A comment only ends a line that was broken for TeX.
            if (i + 1 >= latex.size() || latex[i + 1] != '\n') Fail("LaTeX: a comment", latex, i);
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth < 0) Fail("LaTeX: a closing brace without its opening", latex, i);
        } else if (c == '$' || c == '#' || c == '&' || c == '_' || c == '^' || c == '~') {
            // Only the renderer's own alignment tabs, subscripts and powers, in math.
            if (c == '$' || c == '#' || c == '~') Fail("LaTeX: an unescaped special", latex, i);
        }
    }
    if (depth != 0) Fail("LaTeX: unbalanced braces", latex, latex.size());
    if (latex.find("\\end{document}") + 15 != latex.size()) Fail("LaTeX: not one document", latex, 0);
}

const std::set<std::string_view> HtmlTags{"html", "body", "p",  "b",  "i",   "table", "tr", "td",
                                          "sub",  "sup",  "hr", "h3", "div", "span",  "img"};
const std::set<std::string_view> HtmlEntities{"lt", "gt", "amp", "quot", "#39", "nbsp"};

void CheckHtml(std::string_view html) {
    CheckShown("HTML: not shown as is", html);
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            std::size_t name = i + 1;
            if (name < html.size() && html[name] == '/') ++name;
            std::size_t end = name;
            // A tag's name: letters, then digits (h3).
            while (end < html.size() &&
                   ((html[end] >= 'a' && html[end] <= 'z') || (html[end] >= '0' && html[end] <= '9')))
                ++end;
            if (HtmlTags.count(html.substr(name, end - name)) == 0)
                Fail("HTML: a tag the renderer does not write", html, i);
            const std::size_t close = html.find('>', end);
            if (close == std::string_view::npos || html.substr(end, close - end).find('<') != std::string_view::npos)
                Fail("HTML: a tag not closed", html, i);
            // Attribute values hold no markup of the entry: no quote inside is left open.
            const std::string_view inside = html.substr(end, close - end);
            if (std::count(inside.begin(), inside.end(), '"') % 2 != 0) Fail("HTML: an attribute not closed", html, i);
            i = close;
        } else if (html[i] == '>') {
            Fail("HTML: a stray >", html, i);
        } else if (html[i] == '&') {
            const std::size_t semicolon = html.find(';', i);
            if (semicolon == std::string_view::npos || HtmlEntities.count(html.substr(i + 1, semicolon - i - 1)) == 0)
                Fail("HTML: an entity the renderer does not write", html, i);
        }
    }
}

void CheckJson(std::string_view json) {
    CheckShown("JSON: not shown as is", json);
    long depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (static_cast<unsigned char>(c) < 0x20) Fail("JSON: a raw control character", json, i);
        if (inString) {
            if (c == '\\') {
                if (i + 1 >= json.size() || std::string_view("\"\\n").find(json[i + 1]) == std::string_view::npos)
                    Fail("JSON: an escape the renderer does not write", json, i);
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (--depth < 0) Fail("JSON: a bracket without its opening", json, i);
        }
    }
    if (inString || depth != 0) Fail("JSON: not closed", json, json.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the command, the mode and the separator.
    const unsigned choice = data[0];
    const auto commands = tavrix::CommandTable();
    const tavrix::CommandEntry& command = commands[(choice & 15) % commands.size()];
    tavrix::ResultField field;
    field.KeepWorking = true;
    field.EntryText.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    field.FractionMode = (choice & 16) == 0;
    tavrix::DecimalSeparator = (choice & 32) != 0 ? ',' : '.';
    std::optional<std::string> error;
    // Headed as the guarded runner heads it, so that the heading of every task is written too.
    field.BeginRun(tavrix::worked::MakeRunStart(tavrix::PlainCaption(command), field.EntryText));
    {
        const tavrix::ScopedWindowServices bound(field);
        try {
            command.Run();
        } catch (const tavrix::Exception& failure) {
            // A refusal: the renderers show its text, unescaped as it is.
            error = tavrix::ErrorBoxText(failure.Message());
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "foreign exception: %s\n", failure.what());
            std::abort();
        }
    }
    for (const std::string& line : field.Lines())
        CheckShown("text: a line not shown as is", line);
    CheckLatex(tavrix::worked::RenderLatex(field.Working, error));
    CheckHtml(tavrix::worked::RenderHtml(field.Working, error));
    CheckJson(tavrix::worked::RenderJson(field.Working,
                                         {command.CliName, field.FractionMode, field.Replaced, field.Text(), error}));
    // The outline the page reads of a long run.
    CheckJson(tavrix::worked::RenderJsonItems(field.Working.Items, true));
    return 0;
}
