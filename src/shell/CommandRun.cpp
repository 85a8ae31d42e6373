// Turning whatever a command throws into the text of the error box.
#include "shell/CommandRun.h"

#include <exception>
#include <new>

#include "platform/Exceptions.h"
#include "platform/FloatEnvironment.h"

namespace tavrix {

std::optional<std::string> RunGuardedCommand(WindowServices& services, void (*body)()) {
    const ScopedWindowServices bound(services);
    // Whatever ran in the process since the last command, this one computes
    // in the specified floating-point state.
    ResetFloatingPointUnit();
    try {
        if (services.GetEntryText().size() > MaxEntryTextBytes) return ErrorBoxText(MsgEntryTooLarge);
        body();
    } catch (const Exception& error) {
        return ErrorBoxText(error.Message());
    } catch (const std::bad_alloc&) {
        return ErrorBoxText(MsgOutOfMemory);
    } catch (const std::exception& error) {
        // Foreign exceptions (the standard library's) are shown the same way
        // rather than ending the program.
        const std::string_view message = error.what();
        return ErrorBoxText(message.empty() ? MsgUnknownError : message);
    } catch (...) {
        return ErrorBoxText(MsgUnknownError);
    }
    return std::nullopt;
}

} // namespace tavrix
