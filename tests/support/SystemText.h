// Entry texts of linear systems of any size whose solution is known, for the
// solver tests and the benchmarks.
#pragma once

#include <string>
#include <string_view>

namespace tavrix::test {

// A system of n unknowns whose solution is 1, 2, ..., n, its rows joined by
// `lineEnd`. Dense, it is diagonally dominant; otherwise it has only the
// diagonal and the entries just above it, so that exact fractions stay small
// and a fraction-mode Gauss run of the largest size completes.
inline std::string SystemOfSize(int n, bool dense, std::string_view lineEnd = "\r\n") {
    std::string text;
    for (int r = 1; r <= n; ++r) {
        if (r > 1) text += lineEnd;
        long rhs = 0;
        for (int c = 1; c <= n; ++c) {
            const int a = r == c ? 2 * n : dense ? (r + c) % 3 - 1 : c == r + 1 ? 1 : 0;
            rhs += static_cast<long>(a) * c;
            text += std::to_string(a) + ',';
        }
        text += std::to_string(rhs);
    }
    return text;
}

} // namespace tavrix::test
