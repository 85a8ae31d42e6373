// The one guarded run of a command, shared by the window, the console program
// and the tests.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "port/ResultField.h"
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
// refused before the command starts. A body of the command table runs as its
// command: where its run begins, with its caption and its task as typed
// (MakeRunStart), goes to `services` first, for the typeset faces' heading.
std::optional<std::string> RunGuardedCommand(WindowServices& services, void (*body)());

// The JSON object of the run of `command` (its tavrix-cli name) that left
// `field` as it is and failed with `error`, if it did: what tavrix-cli
// --format json prints and the page's module answers. With `itemsSerial` the
// object's "items" is that number instead of the list.
std::string RenderRunJson(const ResultField& field, std::string_view command, const std::optional<std::string>& error,
                          std::optional<unsigned> itemsSerial = std::nullopt);

} // namespace tavrix
