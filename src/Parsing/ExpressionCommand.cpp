// The expression command: evaluate the entry text and show the answer.
#include "Parsing/ExpressionCommand.h"

#include <string>
#include <utility>

#include "Parsing/GeneralFormat.h"
#include "Parsing/Parsing.h"
#include "port/WindowServices.h"

namespace tavrix {

void RunExpressionCommand() {
    const std::string text = GetEntryText();
    const double value = RoundToDouble(EvaluateExpression(text));
    // The field is replaced only now, so a failed evaluation leaves it as it was.
    ClearResults();
    // The answer as a value of the record: 1E-20 is 1·10⁻²⁰ in the typeset faces.
    worked::Formula answer(worked::Series(
        {worked::Text("Ответ: "), worked::Num(worked::Number::Decimal(FormatGeneral(value, AnswerDigits), value))}));
    answer.Result = true;
    Record(std::move(answer));
}

} // namespace tavrix
