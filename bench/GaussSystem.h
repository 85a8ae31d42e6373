// The 29-unknown system the number-mode benchmarks solve, and the matrix the exact inverse benchmarks invert.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "matrix/Storage.h"
#include "port/ResultField.h"

namespace tavrix::bench {

// A well-conditioned (diagonally dominant) system of n unknowns of small
// integers, its rows joined by `lineEnd`.
inline std::string DominantSystem(int n, std::string_view lineEnd = "\r\n") {
    std::string text;
    for (int r = 1; r <= n; ++r) {
        if (r > 1) text += lineEnd;
        for (int c = 1; c <= n; ++c)
            text += std::to_string(r == c ? 4 * n : (r * 7 + c * 3) % 11 - 5) + ',';
        text += std::to_string(r % 5 + 1);
    }
    return text;
}

// An n by n matrix of one-digit integers from -9 to 9, from a fixed linear
// congruential sequence: no pattern that would make it singular or spare the
// exact arithmetic (the 29 by 29 one of the first seed is not singular), rows
// joined by `lineEnd`; another seed gives another matrix.
inline std::string SmallIntegerMatrix(int n, std::string_view lineEnd = "\r\n", std::uint32_t seed = 2026) {
    std::uint32_t state = seed;
    std::string text;
    for (int r = 1; r <= n; ++r) {
        if (r > 1) text += lineEnd;
        for (int c = 1; c <= n; ++c) {
            state = state * 1103515245U + 12345U;
            if (c > 1) text += ',';
            text += std::to_string(static_cast<int>((state >> 16) % 19) - 9);
        }
    }
    return text;
}

} // namespace tavrix::bench
