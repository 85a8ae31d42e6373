// Turning whatever a command throws into the text of the error box.
#include "shell/CommandRun.h"

#include <exception>

#include "platform/Exceptions.h"
#include "platform/FloatEnvironment.h"
#include "worked/Renderers.h"

namespace tavrix {

std::optional<std::string> RunGuardedCommand(WindowServices& services, void (*body)()) {
    const ScopedWindowServices bound(services);
    // Whatever ran in the process since the last command, this one computes
    // in the specified floating-point state.
    ResetFloatingPointUnit();
    try {
        body();
    } catch (const Exception& error) {
        return ErrorBoxText(error.Message());
    } catch (const std::exception& error) {
        // Foreign exceptions (the standard library's, an allocation failure)
        // are shown the same way rather than ending the program.
        const std::string_view message = error.what();
        return ErrorBoxText(message.empty() ? MsgUnknownError : message);
    } catch (...) {
        return ErrorBoxText(MsgUnknownError);
    }
    return std::nullopt;
}

std::string RenderRunJson(const ResultField& field, std::string_view command, const std::optional<std::string>& error,
                          std::optional<unsigned> itemsSerial) {
    const std::string text = field.Text();
    worked::RunFacts run{command, field.FractionMode, field.Replaced, text, std::nullopt, itemsSerial};
    if (error) run.Error = *error;
    return worked::RenderJson(field.Working, run);
}

} // namespace tavrix
