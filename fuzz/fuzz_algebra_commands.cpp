// The matrix algebra commands and the check of a working, end to end in both modes on arbitrary entry text.
#include <cstdint>
#include <string>

#include "FuzzGuard.h"
#include "algebra/AlgebraCommands.h"
#include "check/CheckCommand.h"
#include "platform/Locale.h"
#include "port/ResultField.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the command, the mode and the separator.
    const unsigned choice = data[0];
    tavrix::ResultField field;
    field.EntryText.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    field.FractionMode = (choice & 8) != 0;
    tavrix::DecimalSeparator = (choice & 16) != 0 ? ',' : '.';
    tavrix::ScopedWindowServices bound(field);
    void (*const commands[])() = {tavrix::RunMatrixAlgebraCommand, tavrix::RunInverseByComplementsCommand,
                                  tavrix::RunDeterminantByExpansionCommand, tavrix::RunCheckCommand};
    tavrix::fuzz::Guarded(commands[choice & 3]);
    return 0;
}
