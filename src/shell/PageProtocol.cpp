// The browser page's requests and answers (see PageProtocol.h).
#include "shell/PageProtocol.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <span>
#include <utility>

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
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

namespace tavrix {

namespace {

using worked::AppendJsonString;

class RequestReader {
public:
    explicit RequestReader(std::string_view text) : text_(text) {}

    std::optional<std::map<std::string, std::string>> Read() {
        std::map<std::string, std::string> fields;
        Skip();
        if (!Take('{')) return std::nullopt;
        Skip();
        if (Take('}')) return Ended(std::move(fields));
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
            if (Take('}')) return Ended(std::move(fields));
            if (!Take(',')) return std::nullopt;
        }
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;

    // The object must be the whole request.
    std::optional<std::map<std::string, std::string>> Ended(std::map<std::string, std::string> fields) {
        Skip();
        if (at_ != text_.size()) return std::nullopt;
        return fields;
    }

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

// The commands in menu order, the tool bar, the texts of the window's controls
// and menus (captions with their "&"), the help page's HTML and the About box's texts.
std::string Texts() {
    std::string out = "{\"commands\":[";
    bool first = true;
    for (const CommandEntry& entry : CommandTable()) {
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
    for (const CommandEntry* entry : ToolBarCommands()) {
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
    text("file", FileMenuCaption, {});
    text("solve", SolveMenuCaption, {});
    text("help", HelpMenuCaption, {});
    text("print", PrintItem.Caption, PrintItem.Shortcut);
    text("pdf", SavePdfItem.Caption, SavePdfItem.Shortcut);
    text("latex", SaveLatexItem.Caption, SaveLatexItem.Shortcut);
    text("helptopics", HelpTopicsItem.Caption, HelpTopicsItem.Shortcut);
    text("about", AboutItem.Caption, AboutItem.Shortcut);
    text("mainmenu", MainMenuName, {});
    text("toolbar", ToolBarName, {});
    text("entry", EntryFieldName, {});
    text("placeholder", EntryPlaceholder, {});
    text("clear", ClearButtonCaption, {});
    text("modegroup", ModeGroupCaption, {});
    text("modename", ModeGroupName, {});
    text("numbers", NumbersCaption, {});
    text("fractions", FractionsCaption, {});
    text("viewgroup", ViewGroupCaption, {});
    text("viewname", ViewGroupName, {});
    text("formulas", FormulasCaption, {});
    text("text", TextCaption, {});
    text("result", ResultFieldName, {});
    text("resultstart", ResultFieldStartText, {});
    text("status", StatusBarName, {});
    text("abouttitle", AboutWindowTitle, {});
    text("helptitle", HelpWindowTitle, {});
    out += "},\"about\":{\"version\":";
    AppendJsonString(out, AboutVersionLine);
    out += ",\"summary\":";
    AppendJsonString(out, AboutSummary);
    out += "}}";
    return out;
}

// The object of a run that appended nothing and failed with `message`.
std::string RefusedRun(std::string_view command, bool fractionMode, std::string_view message) {
    ResultField empty;
    empty.FractionMode = fractionMode;
    return RenderRunJson(empty, command, ErrorBoxText(message));
}

} // namespace

std::optional<std::map<std::string, std::string>> ReadPageRequest(std::string_view text) {
    return RequestReader(text).Read();
}

PageSession::PageSession(std::size_t fieldLimit) : fieldLimit_(fieldLimit) {
    KeepStartText();
}

void PageSession::KeepStartText() {
    working_.Clear(false);
    working_.Items.emplace_back(worked::Line{worked::LineKind::Text, std::string(ResultFieldStartText)});
}

void PageSession::Clear() {
    working_.Clear(false);
    runs_.clear();
    kept_ = 0;
    lastError_.reset();
}

// Runs the command named `command` (its tavrix-cli name) on `entry`, the text
// of the page's entry field with LF line ends, with the separator that the
// browser's locale's radix text names. With `later` the answer's items are the
// run's serial, by which an "items" request fetches them: the text view shows
// the largest runs without writing and decoding their hundreds of thousands of
// entries. A run that the field cannot keep appends nothing and fails.
std::string PageSession::Run(const std::string& command, bool fractionMode, const std::string& radix,
                             const std::string& entry, bool later) {
    const CommandEntry* chosen = FindCliCommand(command);
    if (chosen == nullptr) return "{\"error\":\"unknown command\"}";
    // A command of the page's second module: the page asks that one.
    if (chosen->Run == nullptr) return "{\"elsewhere\":true}";

    DecimalSeparator = SeparatorFromRadix(radix);
    ResultField field;
    field.EntryText = EntryFromLfText(entry);
    field.FractionMode = fractionMode;
    field.KeepWorking = true;
    std::optional<std::string> error = RunGuardedCommand(field, chosen->Run);
    const std::size_t size = field.Text().size();
    if ((field.Replaced ? 0 : kept_) + size > fieldLimit_)
        return RefusedRun(chosen->CliName, fractionMode, MsgPageFieldFull);

    const unsigned serial = runCount_ + 1;
    std::string json =
        RenderRunJson(field, chosen->CliName, error, later ? std::optional<unsigned>(serial) : std::nullopt);

    // Every allocation is made before the field changes: a run that cannot be
    // kept leaves what the field held as it was.
    std::vector<worked::Item> items;
    if (field.Replaced) {
        items.reserve(field.Working.Items.size());
    } else {
        items = std::move(working_.Items);
        try {
            items.reserve(items.size() + field.Working.Items.size());
        } catch (...) {
            working_.Items = std::move(items);
            throw;
        }
    }
    std::vector<KeptRun> runs;
    try {
        if (!field.Replaced) runs = runs_;
        runs.reserve(runs.size() + 1);
    } catch (...) {
        if (!field.Replaced) working_.Items = std::move(items);
        throw;
    }
    const std::size_t begin = items.size();
    for (worked::Item& item : field.Working.Items)
        items.push_back(std::move(item));
    runs.push_back({serial, begin, items.size(), size});
    working_.Items = std::move(items);
    // The run's heading, for the LaTeX of the whole field.
    if (field.Replaced) working_.Runs.clear();
    for (worked::RunStart& start : field.Working.Runs) {
        start.Item += begin;
        working_.Runs.push_back(std::move(start));
    }
    runs_ = std::move(runs);
    kept_ = (field.Replaced ? 0 : kept_) + size;
    lastError_ = std::move(error);
    runCount_ = serial;
    return json;
}

// The object of the run numbered `serial`, with its items and without its
// text; an unknown run (one the field no longer holds) has none.
std::string PageSession::Items(std::string_view serial) const {
    worked::Solution items;
    for (const KeptRun& run : runs_)
        if (IntToStr(run.Serial) == serial)
            items.Items.assign(working_.Items.begin() + static_cast<std::ptrdiff_t>(run.Begin),
                               working_.Items.begin() + static_cast<std::ptrdiff_t>(run.End));
    return worked::RenderJson(items, worked::RunFacts{});
}

namespace {

// A request's index: up to nine decimal digits; anything else is none.
std::optional<std::size_t> ReadIndex(std::string_view text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::size_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value;
}

} // namespace

// Items `from` to `to` - 1 of the run numbered `serial`, cut to those it has,
// or its outline (`from` and `to` then unread), written from the field's
// record without a copy: the page fetches a long run's blocks a few at a time.
std::string PageSession::ItemRange(std::string_view serial, std::string_view from, std::string_view to,
                                   bool outline) const {
    std::span<const worked::Item> items;
    for (const KeptRun& run : runs_)
        if (IntToStr(run.Serial) == serial)
            items = std::span<const worked::Item>(working_.Items).subspan(run.Begin, run.End - run.Begin);
    if (!outline) {
        const std::optional<std::size_t> first = ReadIndex(from);
        const std::optional<std::size_t> last = ReadIndex(to);
        if (!first || !last) return "{\"error\":\"bad request\"}";
        const std::size_t begin = std::min(*first, items.size());
        items = items.subspan(begin, std::min(std::max(*last, begin), items.size()) - begin);
    }
    return worked::RenderJsonItems(items, outline);
}

std::string PageSession::Latex() const {
    std::string out = "{\"latex\":";
    AppendJsonString(
        out, worked::RenderLatex(working_, lastError_ ? std::optional<std::string_view>(*lastError_) : std::nullopt));
    out += '}';
    return out;
}

std::string PageSession::Respond(std::string_view request) {
    std::string op;
    std::string command;
    bool fractionMode = true;
    try {
        const auto fields = ReadPageRequest(request);
        if (!fields) return "{\"error\":\"bad request\"}";
        const auto field = [&](const char* name) {
            const auto found = fields->find(name);
            return found == fields->end() ? std::string() : found->second;
        };
        op = field("op");
        if (op == "run") {
            command = field("command");
            fractionMode = field("mode") != "numbers";
            return Run(command, fractionMode, field("radix"), field("entry"), field("items") == "later");
        }
        if (op == "items" && (fields->contains("from") || fields->contains("to")))
            return ItemRange(field("run"), field("from"), field("to"), false);
        if (op == "items") return Items(field("run"));
        if (op == "outline") return ItemRange(field("run"), {}, {}, true);
        if (op == "field") {
            std::string out = "{\"warning\":";
            if (kept_ > fieldLimit_ / 4 * 3)
                AppendJsonString(out, PageFieldNearlyFullText);
            else
                out += "null";
            return out + '}';
        }
        if (op == "texts") return Texts();
        if (op == "help") {
            std::string out = "{\"help\":";
            AppendJsonString(out, HelpHtml());
            return out + '}';
        }
        if (op == "latex") return Latex();
        if (op == "clear") {
            Clear();
            return "{}";
        }
        return "{\"error\":\"unknown op\"}";
    } catch (const std::bad_alloc&) {
        // What failed to allocate is gone again: the few bytes of the answer fit.
        if (op == "run") return RefusedRun(command, fractionMode, MsgPageOutOfMemory);
        return "{\"error\":\"out of memory\"}";
    } catch (...) {
        if (op == "run") return RefusedRun(command, fractionMode, MsgUnknownError);
        return "{\"error\":\"internal error\"}";
    }
}

} // namespace tavrix
