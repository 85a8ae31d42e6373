// Turning whatever a command throws into the text of the error box.
#include "shell/CommandRun.h"

#include <algorithm>
#include <exception>
#include <new>

#include "platform/Exceptions.h"
#include "platform/FloatEnvironment.h"
#include "shell/CommandTable.h"
#include "worked/Renderers.h"
#include "worked/ShownText.h"

namespace tavrix {

namespace {

// The error box's text of a message, which may quote the entry: shown by the
// rule of every renderer, so that no control character of it reaches a terminal.
std::string BoxText(std::string_view message) {
    return worked::ShownText(ErrorBoxText(message));
}

std::optional<std::string> RunBody(WindowServices& services, void (*body)()) {
    const ScopedWindowServices bound(services);
    // Whatever ran in the process since the last command, this one computes
    // in the specified floating-point state.
    ResetFloatingPointUnit();
    try {
        if (services.GetEntryText().size() > MaxEntryTextBytes) return BoxText(MsgEntryTooLarge);
        body();
    } catch (const Exception& error) {
        return BoxText(error.Message());
    } catch (const std::bad_alloc&) {
        return BoxText(MsgOutOfMemory);
    } catch (const std::exception& error) {
        // Foreign exceptions (the standard library's) are shown the same way
        // rather than ending the program.
        const std::string_view message = error.what();
        return BoxText(message.empty() ? MsgUnknownError : message);
    } catch (...) {
        return BoxText(MsgUnknownError);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> RunGuardedCommand(WindowServices& services, void (*body)()) {
    const auto commands = CommandTable();
    const auto command =
        std::find_if(commands.begin(), commands.end(), [body](const CommandEntry& entry) { return entry.Run == body; });
    if (command == commands.end()) return RunBody(services, body);
    // An entry too long to run is headed too: its heading is cut like any.
    try {
        services.BeginRun(worked::MakeRunStart(PlainCaption(*command), services.GetEntryText()));
    } catch (...) {
        // A heading that cannot be made (no memory left) leaves the run without one.
    }
    std::optional<std::string> failure = RunBody(services, body);
    services.EndRun();
    return failure;
}

std::string RenderRunJson(const ResultField& field, std::string_view command, const std::optional<std::string>& error,
                          std::optional<unsigned> itemsSerial) {
    const std::string text = field.Text();
    worked::RunFacts run{command, field.FractionMode, field.Replaced, text, std::nullopt, itemsSerial};
    if (error) run.Error = *error;
    return worked::RenderJson(field.Working, run);
}

} // namespace tavrix
