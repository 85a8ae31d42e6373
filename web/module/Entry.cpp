// The one function the WebAssembly module exports to the page: a request as a
// JSON object in, the answer as JSON out. A run goes through the same guarded
// runner as tavrix-cli; the module keeps the worked solution of everything in
// the page's result field, for the LaTeX document.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Locale.h"
#include "platform/Utf8.h"
#include "port/EntryText.h"
#include "port/ResultField.h"
#include "shell/AboutText.h"
#include "shell/CommandRun.h"
#include "shell/CommandTable.h"
#include "shell/HelpPage.h"
#include "shell/WindowTexts.h"
#include "worked/Renderers.h"

namespace {

using tavrix::AppendUtf8;
using tavrix::worked::AppendJsonString;

// The page's result field as a worked solution: what it held at the start,
// then every run appended or replacing it. The error box's text of the last
// run goes at the document's end, as tavrix-cli writes it.
tavrix::worked::Solution PageWorking{
    {tavrix::worked::Line{tavrix::worked::LineKind::Text, std::string(tavrix::ResultFieldStartText)}}};
std::optional<std::string> LastError;

// Where each run's items lie in PageWorking, for a page that asks for them
// only when it first shows them (see Run).
struct PageRun {
    unsigned Serial;
    std::size_t Begin, End;
};
std::vector<PageRun> PageRuns;
unsigned RunCount = 0;

// The answer handed to the page; it stays until the next request.
std::string LastAnswer;

// Reads the page's requests: one flat object whose values are strings (what
// JSON.stringify writes for it). Anything else makes the request invalid.
class RequestReader {
public:
    explicit RequestReader(std::string_view text) : text_(text) {}

    std::optional<std::map<std::string, std::string>> Read() {
        std::map<std::string, std::string> fields;
        Skip();
        if (!Take('{')) return std::nullopt;
        Skip();
        if (Take('}')) return fields;
        for (;;) {
            std::string key, value;
            Skip();
            if (!String(key)) return std::nullopt;
            Skip();
            if (!Take(':')) return std::nullopt;
            Skip();
            if (!String(value)) return std::nullopt;
            fields[std::move(key)] = std::move(value);
            Skip();
            if (Take('}')) return fields;
            if (!Take(',')) return std::nullopt;
        }
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;

    void Skip() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    bool Take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    std::optional<unsigned> Hex4() {
        if (text_.size() - at_ < 4) return std::nullopt;
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<unsigned>(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return code;
    }
    bool String(std::string& out) {
        if (!Take('"')) return false;
        for (;;) {
            // Plain bytes are copied a run at a time: an entry may be megabytes.
            const std::size_t stop = text_.find_first_of("\"\\", at_);
            if (stop == std::string_view::npos) return false;
            out.append(text_.substr(at_, stop - at_));
            at_ = stop + 1;
            if (text_[stop] == '"') return true;
            if (at_ >= text_.size()) return false;
            const char escaped = text_[at_++];
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                out += escaped;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::optional<unsigned> code = Hex4();
                if (!code) return false;
                // A pair of surrogates is one character; a lone one is no character.
                if (*code >= 0xD800 && *code < 0xDC00 && text_.substr(at_, 2) == "\\u") {
                    const std::size_t back = at_;
                    at_ += 2;
                    const std::optional<unsigned> low = Hex4();
                    if (low && *low >= 0xDC00 && *low < 0xE000) {
                        AppendUtf8(out, 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00));
                        break;
                    }
                    at_ = back;
                }
                AppendUtf8(out, *code >= 0xD800 && *code < 0xE000 ? 0xFFFD : *code);
                break;
            }
            default:
                return false;
            }
        }
    }
};

void AppendBool(std::string& out, bool value) {
    out += value ? "true" : "false";
}

// Runs the command named `command` (its tavrix-cli name) on `entry`, the text
// of the page's entry field with LF line ends, with the separator that the
// browser's locale's radix text names: the run's JSON object. With `later`
// its items are left out and their place holds the run's serial number, by
// which an "items" request fetches them: the text view shows the largest runs
// without writing and decoding their hundreds of thousands of entries.
std::string Run(const std::string& command, bool fractionMode, const std::string& radix, const std::string& entry,
                bool later) {
    const tavrix::CommandEntry* chosen = tavrix::FindCliCommand(command);
    if (chosen == nullptr) return "{\"error\":\"unknown command\"}";

    tavrix::DecimalSeparator = tavrix::SeparatorFromRadix(radix);
    tavrix::ResultField field;
    field.EntryText = tavrix::EntryFromLfText(entry);
    field.FractionMode = fractionMode;
    field.KeepWorking = true;
    LastError = tavrix::RunGuardedCommand(field, chosen->Run);
    const std::string text = field.Text();
    tavrix::worked::RunFacts run{chosen->CliName, fractionMode, field.Replaced, text, std::nullopt};
    if (LastError) run.Error = *LastError;
    const unsigned serial = ++RunCount;
    std::string json =
        tavrix::worked::RenderJson(later ? tavrix::worked::Solution{{}, field.Working.Runs} : field.Working, run);
    if (later) {
        // No text of the run comes before its items: the first empty list is theirs.
        constexpr std::string_view Empty = ",\"items\":[]";
        json.replace(json.find(Empty) + Empty.size() - 2, 2, std::to_string(serial));
    }

    if (field.Replaced) {
        PageWorking.Clear(false);
        PageRuns.clear();
    }
    const std::size_t begin = PageWorking.Items.size();
    // The run's heading, for the LaTeX of the whole field.
    for (tavrix::worked::RunStart& start : field.Working.Runs) {
        start.Item += begin;
        PageWorking.Runs.push_back(std::move(start));
    }
    for (tavrix::worked::Item& item : field.Working.Items)
        PageWorking.Items.push_back(std::move(item));
    PageRuns.push_back({serial, begin, PageWorking.Items.size()});
    return json;
}

// The JSON object of the run numbered `serial`, with its items and without its
// text; an unknown run (one the field no longer holds) has none.
std::string Items(const std::string& serial) {
    tavrix::worked::Solution items;
    for (const PageRun& run : PageRuns)
        if (std::to_string(run.Serial) == serial)
            items.Items.assign(PageWorking.Items.begin() + static_cast<std::ptrdiff_t>(run.Begin),
                               PageWorking.Items.begin() + static_cast<std::ptrdiff_t>(run.End));
    return tavrix::worked::RenderJson(items, tavrix::worked::RunFacts{});
}

// The commands in menu order, the tool bar, the texts of the window's controls
// and menus (captions with their "&"), the help page's HTML and the About box's texts.
std::string Texts() {
    std::string out = "{\"commands\":[";
    bool first = true;
    for (const tavrix::CommandEntry& entry : tavrix::CommandTable()) {
        if (!first) out += ',';
        first = false;
        out += "{\"name\":";
        AppendJsonString(out, entry.CliName);
        out += ",\"caption\":";
        AppendJsonString(out, entry.Caption);
        out += ",\"shortcut\":";
        AppendJsonString(out, entry.Shortcut);
        out += ",\"hint\":";
        AppendJsonString(out, entry.ToolHint);
        out += ",\"icon\":";
        AppendJsonString(out, entry.Icon);
        out += ",\"startsGroup\":";
        AppendBool(out, entry.StartsGroup);
        out += '}';
    }
    out += "],\"toolBar\":[";
    first = true;
    for (const tavrix::CommandEntry* entry : tavrix::ToolBarCommands()) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, entry->CliName);
    }
    out += "],\"window\":{";
    first = true;
    const auto text = [&](std::string_view name, std::string_view caption, std::string_view shortcut) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, name);
        out += ":{\"caption\":";
        AppendJsonString(out, caption);
        out += ",\"shortcut\":";
        AppendJsonString(out, shortcut);
        out += '}';
    };
    text("file", tavrix::FileMenuCaption, {});
    text("solve", tavrix::SolveMenuCaption, {});
    text("help", tavrix::HelpMenuCaption, {});
    text("print", tavrix::PrintItem.Caption, tavrix::PrintItem.Shortcut);
    text("pdf", tavrix::SavePdfItem.Caption, tavrix::SavePdfItem.Shortcut);
    text("latex", tavrix::SaveLatexItem.Caption, tavrix::SaveLatexItem.Shortcut);
    text("helptopics", tavrix::HelpTopicsItem.Caption, tavrix::HelpTopicsItem.Shortcut);
    text("about", tavrix::AboutItem.Caption, tavrix::AboutItem.Shortcut);
    text("mainmenu", tavrix::MainMenuName, {});
    text("toolbar", tavrix::ToolBarName, {});
    text("entry", tavrix::EntryFieldName, {});
    text("clear", tavrix::ClearButtonCaption, {});
    text("modegroup", tavrix::ModeGroupCaption, {});
    text("modename", tavrix::ModeGroupName, {});
    text("numbers", tavrix::NumbersCaption, {});
    text("fractions", tavrix::FractionsCaption, {});
    text("viewgroup", tavrix::ViewGroupCaption, {});
    text("viewname", tavrix::ViewGroupName, {});
    text("formulas", tavrix::FormulasCaption, {});
    text("text", tavrix::TextCaption, {});
    text("result", tavrix::ResultFieldName, {});
    text("resultstart", tavrix::ResultFieldStartText, {});
    text("status", tavrix::StatusBarName, {});
    text("abouttitle", tavrix::AboutWindowTitle, {});
    text("helptitle", tavrix::HelpWindowTitle, {});
    out += "},\"help\":";
    AppendJsonString(out, tavrix::HelpHtml());
    out += ",\"about\":{\"version\":";
    AppendJsonString(out, tavrix::AboutVersionLine);
    out += ",\"summary\":";
    AppendJsonString(out, tavrix::AboutSummary);
    out += "}}";
    return out;
}

std::string Latex() {
    std::string out = "{\"latex\":";
    AppendJsonString(out, tavrix::worked::RenderLatex(
                              PageWorking, LastError ? std::optional<std::string_view>(*LastError) : std::nullopt));
    out += '}';
    return out;
}

std::string Respond(std::string_view request) {
    const auto fields = RequestReader(request).Read();
    if (!fields) return "{\"error\":\"bad request\"}";
    const auto field = [&](const char* name) {
        const auto found = fields->find(name);
        return found == fields->end() ? std::string() : found->second;
    };
    const std::string op = field("op");
    if (op == "run")
        return Run(field("command"), field("mode") != "numbers", field("radix"), field("entry"),
                   field("items") == "later");
    if (op == "items") return Items(field("run"));
    if (op == "texts") return Texts();
    if (op == "latex") return Latex();
    if (op == "clear") {
        PageWorking.Clear(false);
        PageRuns.clear();
        LastError.reset();
        return "{}";
    }
    return "{\"error\":\"unknown op\"}";
}

} // namespace

extern "C" {

// Answers the request of `size` bytes at `request` (UTF-8 JSON):
//   {"op":"run","command":NAME,"mode":"fractions"|"numbers","radix":TEXT,"entry":TEXT}
//     -> the run's JSON object, as tavrix-cli --format json prints it; with
//     "items":"later" its items are the run's serial number instead, and
//   {"op":"items","run":SERIAL} -> the object of that run with its items;
//   {"op":"texts"} -> the commands, the tool bar, the window's texts, help and About;
//   {"op":"latex"} -> {"latex": the document of everything in the result field};
//   {"op":"clear"} -> {} (the page emptied its result field).
// The answer is NUL-terminated (JSON escapes every NUL inside its strings) and
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tavrix_request(const char* request, std::size_t size) {
    LastAnswer = Respond(std::string_view(request, size));
    return LastAnswer.c_str();
}

} // extern "C"
