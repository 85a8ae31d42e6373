// The one guarded run of a command, shared by the window, the console program
// and the tests.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "port/WindowServices.h"

namespace tavrix {

// The message shown for an exception that carries no text of its own.
inline constexpr std::string_view MsgUnknownError = "Неизвестная ошибка";

// The longest entry text a command takes, in bytes of the text as the entry
// field holds it (lines joined by CR LF): far above any task, and small enough
// that the largest working of such an entry fits in memory.
inline constexpr std::size_t MaxEntryTextBytes = std::size_t{16} * 1024 * 1024;
inline constexpr std::string_view MsgEntryTooLarge = "Слишком длинный текст задания: не более 16 МБ";
// The message for an allocation that failed, wherever it failed.
inline constexpr std::string_view MsgOutOfMemory = "Недостаточно памяти для этой задачи";

// Runs `body` with `services` bound, on a floating-point unit reset to the
// state Tavrix computes in (ResetFloatingPointUnit), and lets no exception out: a failure,
// Tavrix's own or any other, gives the error box's text (its message with the
// full stop of ErrorBoxText); success gives nothing. The lines appended before
// a failure stay in `services`. An entry text longer than MaxEntryTextBytes is
// refused before the command starts.
std::optional<std::string> RunGuardedCommand(WindowServices& services, void (*body)());

} // namespace tavrix
