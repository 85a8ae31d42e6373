// The Gauss and Cramer commands: the number of unknowns from the first line, the routine by mode.
#include "matrix/Readers.h"
#include "matrix/Storage.h"
#include "port/EntryText.h"
#include "port/WindowServices.h"
#include "solvers/Commands.h"
#include "solvers/Cramer.h"
#include "solvers/Gauss.h"

namespace tavrix {

namespace {

// The first line of an augmented matrix holds one comma per unknown.
void RunSystemCommand(void (*fractionRoutine)(const std::string&), void (*numberRoutine)(const std::string&)) {
    const auto text = PrepareEntryText();
    if (!text) return;
    MatrixSize = CountFirstLineCommas(*text);
    if (IsFractionMode())
        fractionRoutine(*text);
    else
        numberRoutine(*text);
}

} // namespace

void RunGaussCommand() {
    RunSystemCommand(FractionGauss, NumberGauss);
}

void RunCramerCommand() {
    RunSystemCommand(FractionCramer, NumberCramer);
}

} // namespace tavrix
