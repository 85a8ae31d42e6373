// The Cramer command: the number of unknowns from the first line, the routine by mode.
#include "matrix/Readers.h"
#include "matrix/Storage.h"
#include "shell/EntryText.h"
#include "shell/WindowServices.h"
#include "solvers/Commands.h"
#include "solvers/Cramer.h"

namespace tavrix {

void RunCramerCommand() {
    const auto text = PrepareEntryText();
    if (!text) return;
    MatrixSize = CountFirstLineCommas(*text);
    if (IsFractionMode())
        FractionCramer(*text);
    else
        NumberCramer(*text);
}

} // namespace tavrix
