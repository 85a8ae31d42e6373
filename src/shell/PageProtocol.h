// The browser page's requests and answers: one JSON object in, one out,
// through the one function that the page's WebAssembly module exports.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worked/Solution.h"

namespace tavrix {

// The error box's text for a run that the page's result field cannot keep.
inline constexpr std::string_view MsgPageFieldFull =
    "Поле результатов переполнено: это решение в нём не поместится. Очистите поле кнопкой «Очистить результаты» "
    "и решите задачу снова";
// The error box's text for a request that ran out of memory on the way.
inline constexpr std::string_view MsgPageOutOfMemory =
    "Не хватило памяти для этого решения. Очистите поле кнопкой «Очистить результаты» и решите задачу снова";
// The status line once the field holds more than three quarters of what it can keep.
inline constexpr std::string_view PageFieldNearlyFullText =
    "Поле результатов почти заполнено: очистите старые решения кнопкой «Очистить результаты».";

// How much of a run the page's result field keeps, counted in the bytes of
// its text: the module holds the worked solution beside it, about three times
// as large again, and the page the text and the items once more. 256 MiB of
// text keeps the module's memory near 1 GiB of its 2, so that the next run
// still has room to compute.
inline constexpr std::size_t PageFieldLimit = std::size_t{256} << 20;

// Reads a request: one flat object whose values are strings (what
// JSON.stringify writes for one), with every escape of JSON; a pair of
// surrogates is one character, a lone surrogate U+FFFD. Anything else is no request.
std::optional<std::map<std::string, std::string>> ReadPageRequest(std::string_view text);

// What the page's module keeps between requests: the worked solution of
// everything in the page's result field (for the LaTeX document and the items
// fetched later), the error box's text of the last run, and the serials of runs.
class PageSession {
public:
    explicit PageSession(std::size_t fieldLimit = PageFieldLimit);

    // Answers one request; lets no exception out.
    //   {"op":"run","command":NAME,"mode":"fractions"|"numbers","radix":TEXT,"entry":TEXT}
    //     -> the run's object as tavrix-cli --format json prints it; with
    //     "items":"later" its "items" is the run's serial instead, and
    //   {"op":"items","run":SERIAL} -> the object of that run with its items
    //     (none for a run the field no longer holds); with "from":I and
    //     "to":J (decimal) -> {"items":[...]}, its items I to J - 1 alone (from 0,
    //     cut to those it has);
    //   {"op":"outline","run":SERIAL} -> {"items":[...]}, the run's items in
    //     outline (see worked::RenderJsonItems);
    //   {"op":"field"} -> {"warning": the status line when the field is nearly full, or null};
    //   {"op":"texts"} -> the commands, the tool bar, the window's texts and About;
    //   {"op":"help"} -> {"help": the help page's HTML}, asked for when first shown;
    //   {"op":"latex"} -> {"latex": the document of everything in the result field};
    //   {"op":"clear"} -> {} (the page emptied its result field).
    // A run of a command whose body this module leaves out (see CommandTable):
    // {"elsewhere":true}, and nothing changes.
    // A request that is not one of these: {"error":"bad request"}, "unknown op"
    // or "unknown command".
    std::string Respond(std::string_view request);

private:
    struct KeptRun {
        unsigned Serial;
        std::size_t Begin, End; // its items in working_
        std::size_t Size;       // the bytes of its text
    };

    std::size_t fieldLimit_;
    worked::Solution working_;
    std::optional<std::string> lastError_;
    std::vector<KeptRun> runs_;
    std::size_t kept_ = 0;
    unsigned runCount_ = 0;

    std::string Run(const std::string& command, bool fractionMode, const std::string& radix, const std::string& entry,
                    bool later);
    std::string Items(std::string_view serial) const;
    std::string ItemRange(std::string_view serial, std::string_view from, std::string_view to, bool outline) const;
    std::string Latex() const;
    void Clear();
    void KeepStartText();
};

} // namespace tavrix
