// The elementary functions' two precisions, for the functions themselves and for the
// tests that prove them: each Try function gives the correctly rounded value at the
// given precision, or false when its rounding test cannot decide there.
#pragma once

#include "platform/Extended.h"
#include "platform/ExtendedParts.h"
#include "platform/FixedPoint.h"
#include "platform/ForceInline.h"

namespace tavrix::elementary {

// Fast: 128-bit fixed point. Accurate: 256-bit, for the rare arguments whose value
// lies too close to a midpoint between two Extended values for the fast one to tell.
enum class Precision { Fast, Accurate };

bool TryExp2(Extended x, Precision precision, Extended& result);
bool TryLn(Extended x, Precision precision, Extended& result);
bool TryArcTan(Extended x, Precision precision, Extended& result);
bool TrySin(Extended x, Precision precision, Extended& result);
bool TryCos(Extended x, Precision precision, Extended& result);

// The fast precision's answer when it decides, the accurate one's otherwise. A build
// with TAVRIX_ELEMENTARY_ACCURATE_ONLY takes the accurate one always. `Fast` is the
// function inlined into its caller, `Accurate` the same function called: the rare
// accurate precision then keeps its large frame out of the common call.
template <bool (*Fast)(Extended, Precision, Extended&), bool (*Accurate)(Extended, Precision, Extended&)>
Extended CorrectlyRounded(Extended x) {
    Extended result;
#ifndef TAVRIX_ELEMENTARY_ACCURATE_ONLY
    if (Fast(x, Precision::Fast, result)) return result;
#endif
    Accurate(x, Precision::Accurate, result); // undecided even there, it is the nearest to the 256-bit value
    return result;
}

// The rounded value of x and true; false when undecided, with the value nearest to
// x itself all the same (the accurate precision's last word).
template <int N> TAVRIX_ALWAYS_INLINE bool Deliver(bool negative, const fixed::Float<N>& x, Extended& result) {
    const fixed::Rounded r = fixed::RoundToGrid(x);
    if (N == 2 && !r.Decided) return false;
    result = JoinExtended(negative, r.Significand, r.Exponent);
    return r.Decided;
}

} // namespace tavrix::elementary
