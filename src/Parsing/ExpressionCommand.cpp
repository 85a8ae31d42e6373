// The expression command (not yet built).
#include "Parsing/ExpressionCommand.h"

#include "platform/Exceptions.h"

namespace tavrix {

void RunExpressionCommand() {
    throw Exception("Вычисление выражений пока не реализовано");
}

} // namespace tavrix
