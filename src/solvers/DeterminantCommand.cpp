// The determinant command: size from the first line, routine by size and mode.
#include "matrix/Readers.h"
#include "matrix/Storage.h"
#include "port/EntryText.h"
#include "port/WindowServices.h"
#include "solvers/Commands.h"
#include "solvers/Determinant.h"
#include "solvers/SystemShape.h"

#include <string_view>

namespace tavrix {

void RunDeterminantCommand() {
    const auto text = PrepareEntryText();
    if (!text) return;
    MatrixSize = CountFirstLineFields(*text);
    if (MatrixSize > 3) {
        RecordLine(worked::LineKind::Message, "Только матрицы размера до 3х3");
        return;
    }
    // Every row of the entry counts: as many rows as the first has entries,
    // each as long as the first.
    CheckSquareRows(*text, MatrixSize);
    switch (MatrixSize) {
    case 1: {
        // Answered as typed, once it reads as a number of the mode.
        std::string_view entry = *text;
        while (entry.ends_with("\r\n"))
            entry.remove_suffix(2);
        if (IsFractionMode())
            FractionEntry(entry);
        else
            NumberEntry(entry);
        // The answer is the entry's own text, kept an answer: the original
        // reader takes an entry of any length, which the answers' renderers
        // break into lines and a formula's number would not.
        RecordAnswer("Det", "Ответ: ", *text);
        break;
    }
    case 2:
        if (IsFractionMode())
            FractionDet2(*text, false);
        else
            NumberDet2(*text, false);
        break;
    default:
        if (IsFractionMode())
            FractionDet3(*text, false);
        else
            NumberDet3(*text, false);
    }
}

} // namespace tavrix
