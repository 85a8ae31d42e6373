// The state of the floating-point unit that every command run starts from.
#pragma once

namespace tavrix {

// Puts the floating-point unit into the state Tavrix computes in: the x87
// unit at its full 64-bit precision, rounding to nearest (ties to even), every
// exception masked (faults are found by checks on the results, see
// Extended.h), and the SSE unit that computes Doubles on x86-64 likewise, with
// subnormals kept. A library loaded into the process (a printer driver, a
// plug-in of the window toolkit) may have changed either, which would change
// the digits silently. The emulated Extended on x86-64 takes its rounding from
// the SSE unit too. Nothing to do off x86.
void ResetFloatingPointUnit();

} // namespace tavrix
