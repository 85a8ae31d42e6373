// The check of a student's own working: the first wrong step, the wrong entry, and what it should be.
#pragma once

namespace tavrix {

// Checks the chain of matrices in the entry field, step by step, in the current mode.
void RunCheckCommand();

} // namespace tavrix
