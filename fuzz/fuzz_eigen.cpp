// The eigenvalue command end to end in both modes and with either separator on arbitrary entry text.
#include <cstdint>
#include <string>

#include "FuzzGuard.h"
#include "eigen/EigenCommand.h"
#include "platform/Locale.h"
#include "port/ResultField.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the mode and the separator.
    const unsigned choice = data[0];
    tavrix::ResultField field;
    field.EntryText.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    field.FractionMode = (choice & 8) != 0;
    tavrix::DecimalSeparator = (choice & 16) != 0 ? ',' : '.';
    tavrix::ScopedWindowServices bound(field);
    tavrix::fuzz::Guarded(tavrix::RunEigenCommand);
    return 0;
}
