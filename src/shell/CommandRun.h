// The one guarded run of a command, shared by the window, the console program
// and the tests.
#pragma once

#include <optional>
#include <string>

#include "port/WindowServices.h"

namespace tavrix {

// The message shown for an exception that carries no text of its own.
inline constexpr std::string_view MsgUnknownError = "Неизвестная ошибка";

// Runs `body` with `services` bound, on a floating-point unit reset to the
// state Tavrix computes in (ResetFloatingPointUnit), and lets no exception out: a failure,
// Tavrix's own or any other, gives the error box's text (its message with the
// full stop of ErrorBoxText); success gives nothing. The lines appended before
// a failure stay in `services`.
std::optional<std::string> RunGuardedCommand(WindowServices& services, void (*body)());

} // namespace tavrix
