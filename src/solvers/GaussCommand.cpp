// The Gauss command: the number of unknowns from the first line, the routine by mode.
#include "matrix/Readers.h"
#include "matrix/Storage.h"
#include "shell/EntryText.h"
#include "shell/WindowServices.h"
#include "solvers/Commands.h"
#include "solvers/Gauss.h"

namespace tavrix {

void RunGaussCommand() {
    const auto text = PrepareEntryText();
    if (!text) return;
    MatrixSize = CountFirstLineCommas(*text);
    if (IsFractionMode())
        FractionGauss(*text);
    else
        NumberGauss(*text);
}

} // namespace tavrix
