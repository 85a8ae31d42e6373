// The expression command: evaluate the entry text and show the answer.
#include "Parsing/ExpressionCommand.h"

#include <string>

#include "Parsing/GeneralFormat.h"
#include "Parsing/Parsing.h"
#include "port/WindowServices.h"

namespace tavrix {

void RunExpressionCommand() {
    const std::string text = GetEntryText();
    const double value = RoundToDouble(EvaluateExpression(text));
    // The field is replaced only now, so a failed evaluation leaves it as it was.
    ClearResults();
    RecordAnswer("Ответ", "Ответ: ", FormatGeneral(value, AnswerDigits));
}

} // namespace tavrix
