// The determinant command: size from the first line, routine by size and mode.
#include "matrix/Readers.h"
#include "matrix/Storage.h"
#include "port/EntryText.h"
#include "port/WindowServices.h"
#include "solvers/Commands.h"
#include "solvers/Determinant.h"

namespace tavrix {

void RunDeterminantCommand() {
    const auto text = PrepareEntryText();
    if (!text) return;
    MatrixSize = CountFirstLineFields(*text);
    switch (MatrixSize) {
    case 1:
        RecordAnswer("Det", "Ответ: ", *text);
        break;
    case 2:
        if (IsFractionMode())
            FractionDet2(*text, false);
        else
            NumberDet2(*text, false);
        break;
    case 3:
        if (IsFractionMode())
            FractionDet3(*text, false);
        else
            NumberDet3(*text, false);
        break;
    default:
        RecordLine(worked::LineKind::Message, "Только матрицы размера до 3х3");
    }
}

} // namespace tavrix
