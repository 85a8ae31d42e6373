// The bodies of the three matrix commands, called by every front end.
#pragma once

namespace tavrix {

// Determinant: a single entry that reads as a number of the mode is answered
// as typed, 2 by 2 and 3 by 3 are expanded, a first line of more entries is
// refused with a line, and rows that are not as many as the columns (or not as
// long as the first) with a message.
void RunDeterminantCommand();
// Gauss elimination with a row exchange at a zero pivot, in the current mode.
void RunGaussCommand();
// Cramer's rule for 2 or 3 unknowns, in the current mode.
void RunCramerCommand();

} // namespace tavrix
