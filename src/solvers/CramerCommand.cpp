// The Cramer command (not yet built).
#include "platform/Exceptions.h"
#include "solvers/Commands.h"

namespace tavrix {

void RunCramerCommand() {
    throw Exception("Правило Крамера пока не реализовано");
}

} // namespace tavrix
