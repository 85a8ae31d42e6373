// The bodies of the course commands, called by every front end through the command table.
#pragma once

namespace tavrix {

// The inverse of a square matrix by Gauss–Jordan, in the current mode.
void RunInverseCommand();
// The determinant of a square matrix of any order by elimination below the diagonal.
void RunDeterminantAnyOrderCommand();
// The rank of any matrix by Gauss–Jordan.
void RunRankCommand();
// The investigation of a system by its two ranks, with its unique or general solution.
void RunInvestigationCommand();
// A square system solved as the inverse matrix times the right-hand sides.
void RunMatrixMethodCommand();

} // namespace tavrix
