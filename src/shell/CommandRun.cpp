// Turning whatever a command throws into the text of the error box.
#include "shell/CommandRun.h"

#include <exception>

#include "platform/Exceptions.h"
#include "platform/FloatEnvironment.h"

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

} // namespace tavrix
