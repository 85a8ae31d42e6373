// The bodies of the three matrix commands, called by every front end.
#pragma once

namespace tavrix {

// Determinant: a single entry is answered unchanged, 2 by 2 and 3 by 3 are
// expanded, other sizes are refused with a line.
void RunDeterminantCommand();
// Gauss elimination without row exchanges, in the current mode.
void RunGaussCommand();
// Cramer's rule for 2 or 3 unknowns, in the current mode.
void RunCramerCommand();

} // namespace tavrix
