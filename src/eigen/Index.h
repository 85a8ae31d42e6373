// Indices into the row-after-row storage of a square matrix, formed in std::size_t.
#pragma once

#include <cstddef>

namespace tavrix::eigen {

inline std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

// Row r, column c (both from 0) of an n by n matrix.
inline std::size_t Cell(int r, int c, int n) {
    return Index(r) * Index(n) + Index(c);
}

} // namespace tavrix::eigen
