// The body of the vectors and geometry command, called through the command table.
#pragma once

namespace tavrix {

// Points and vectors by name, then tasks on them (or the standard tasks for
// what is defined), worked in the current mode.
void RunGeometryCommand();

} // namespace tavrix
