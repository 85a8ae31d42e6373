// The vectors and geometry command, end to end in both modes on arbitrary entry text.
#include <cstdint>
#include <string>

#include "FuzzGuard.h"
#include "geometry/GeometryCommand.h"
#include "platform/Locale.h"
#include "port/ResultField.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the mode and the separator.
    const unsigned choice = data[0];
    tavrix::ResultField field;
    field.EntryText.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    field.FractionMode = (choice & 1) != 0;
    tavrix::DecimalSeparator = (choice & 2) != 0 ? ',' : '.';
    tavrix::ScopedWindowServices bound(field);
    tavrix::fuzz::Guarded(tavrix::RunGeometryCommand);
    return 0;
}
