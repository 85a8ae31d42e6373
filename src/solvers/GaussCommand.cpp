// The Gauss command (not yet built).
#include "platform/Exceptions.h"
#include "solvers/Commands.h"

namespace tavrix {

void RunGaussCommand() {
    throw Exception("Метод Гаусса пока не реализован");
}

} // namespace tavrix
