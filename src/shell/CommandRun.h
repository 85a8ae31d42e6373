// The one guarded run of a command, shared by the window, the console program
// and the tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "port/ResultField.h"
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

// The JSON object of the run of `command` (its tavrix-cli name) that left
// `field` as it is and failed with `error`, if it did: what tavrix-cli
// --format json prints and the page's module answers. With `itemsSerial` the
// object's "items" is that number instead of the list.
std::string RenderRunJson(const ResultField& field, std::string_view command, const std::optional<std::string>& error,
                          std::optional<unsigned> itemsSerial = std::nullopt);

} // namespace tavrix
