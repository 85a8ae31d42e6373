// The matrix algebra and check tasks at their largest, as typed into the entry field: a product and a polynomial
// of 29 by 29 matrices, and a whole 29-unknown Gauss–Jordan elimination written out as a chain of 30 matrices.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "GaussSystem.h"
#include "exact/ExactRational.h"

namespace tavrix::bench {

// `A =` and `B =`, two different 29 by 29 matrices of one-digit integers, and their product `AB`.
inline std::string ProductTask(std::string_view lineEnd = "\r\n") {
    std::string text = "A =";
    text.append(lineEnd).append(SmallIntegerMatrix(MaxUnknowns, lineEnd)).append(lineEnd);
    text.append("B =").append(lineEnd).append(SmallIntegerMatrix(MaxUnknowns, lineEnd, 1703)).append(lineEnd);
    return text.append("AB");
}

// `A =`, a 29 by 29 matrix of one-digit integers, and the polynomial `A^2-3A+2E`.
inline std::string PolynomialTask(std::string_view lineEnd = "\r\n") {
    std::string text = "A =";
    text.append(lineEnd).append(SmallIntegerMatrix(MaxUnknowns, lineEnd)).append(lineEnd);
    return text.append("A^2-3A+2E");
}

// A student's Gauss–Jordan elimination of a 29-unknown system: the augmented 29 by 30 matrix, then the matrix after
// each pivot column (the pivot row divided by its pivot, its multiples taken from every other row), 30 matrices
// separated by empty lines, then the answer `x1 = ...`. The task is L·[U | c] with L unit lower triangular of -1, 0
// and 1 and U upper triangular of small integers, so that the pivots are U's diagonal, no rows need exchanging and
// every entry stays within the digits a typed entry may have (at most 8 here), while the division by the pivots
// leaves fractions in the rows above each pivot.
inline std::string EliminationChain(std::string_view lineEnd = "\r\n") {
    using Q = ExactRational;
    constexpr int n = MaxUnknowns;
    constexpr int columns = n + 1;
    constexpr int Diagonal[] = {2, 3, -1, 2, 1, -3, 5, 1};
    std::uint32_t state = 2026;
    const auto next = [&] {
        state = state * 1103515245U + 12345U;
        return static_cast<int>(state >> 16);
    };
    std::vector<std::vector<Q>> lower(n, std::vector<Q>(n)), upper(n, std::vector<Q>(columns));
    for (int i = 0; i < n; ++i) {
        lower[i][i] = 1;
        for (int j = 0; j < i; ++j)
            lower[i][j] = next() % 3 - 1;
        upper[i][i] = Diagonal[i % std::size(Diagonal)];
        for (int j = i + 1; j < columns; ++j)
            upper[i][j] = next() % 5 - 2;
    }
    std::vector<std::vector<Q>> m(n, std::vector<Q>(columns));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < columns; ++j)
            for (int k = 0; k <= i; ++k)
                m[i][j] += lower[i][k] * upper[k][j];

    std::string text;
    const auto append = [&] {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < columns; ++j) {
                if (j > 0) text += ',';
                AppendRational(text, m[i][j]);
            }
            text.append(lineEnd);
        }
    };
    append();
    for (int c = 0; c < n; ++c) {
        const Q pivot = m[c][c];
        for (Q& value : m[c])
            value /= pivot;
        for (int r = 0; r < n; ++r) {
            if (r == c || m[r][c].is_zero()) continue;
            const Q factor = m[r][c];
            for (int j = 0; j < columns; ++j)
                m[r][j] -= factor * m[c][j];
        }
        text.append(lineEnd);
        append();
    }
    for (int i = 0; i < n; ++i) {
        text.append(lineEnd).append("x").append(std::to_string(i + 1)).append(" = ");
        AppendRational(text, m[i][n]);
    }
    return text;
}

} // namespace tavrix::bench
