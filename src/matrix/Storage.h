// The working storage shared by every matrix command, counted from 1.
#pragma once

#include <cstdint>

#include "fraction/Fraction.h"

namespace tavrix {

inline constexpr int MatrixCapacity = 30;
// A system needs one column more than it has unknowns.
inline constexpr int MaxUnknowns = MatrixCapacity - 1;

// Row and column 0 are never used, so the routines index exactly as they count.
inline double NumberMatrix[MatrixCapacity + 1][MatrixCapacity + 1]{};
inline double NumberRhs[MatrixCapacity + 1]{};
inline Fraction FractionMatrix[MatrixCapacity + 1][MatrixCapacity + 1]{};
inline Fraction FractionRhs[MatrixCapacity + 1]{};
inline std::int32_t MatrixSize = 0;

} // namespace tavrix
