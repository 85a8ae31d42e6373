// The 29-unknown system the number-mode Gauss benchmarks solve.
#pragma once

#include <string>
#include <string_view>

#include "matrix/Storage.h"
#include "shell/ResultField.h"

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

} // namespace tavrix::bench
