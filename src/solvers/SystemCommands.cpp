// The Gauss and Cramer commands: the number of unknowns from the first line, the routine by mode.
#include "matrix/Readers.h"
#include "matrix/Storage.h"
#include "port/EntryText.h"
#include "port/WindowServices.h"
#include "solvers/Commands.h"
#include "solvers/Cramer.h"
#include "solvers/Gauss.h"
#include "solvers/SystemShape.h"

namespace tavrix {

namespace {

// The first line of an augmented matrix holds one comma per unknown; every
// row of the entry is an equation, and there are as many as unknowns.
void RunSystemCommand(void (*fractionRoutine)(const std::string&), void (*numberRoutine)(const std::string&)) {
    const auto text = PrepareEntryText();
    if (!text) return;
    MatrixSize = CountFirstLineCommas(*text);
    CheckSystemSize(MatrixSize);
    CheckSystemRows(*text, MatrixSize);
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
