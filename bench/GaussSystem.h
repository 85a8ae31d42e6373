// The 29-unknown system the Gauss benchmarks solve, and a result field that
// keeps the values behind every printed row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// Keeps every value of every printed row, in printing order: a row line is
// the one kind of line that holds the bar before the right-hand side.
class RecordingField : public ResultField {
public:
    std::vector<double> Values;

    void AppendResultLine(std::string_view line) override {
        if (line.find(" | ") != std::string_view::npos) {
            const int r = rows_++ % MatrixSize + 1;
            for (int c = 1; c <= MatrixSize; ++c)
                Values.push_back(NumberMatrix[r][c]);
            Values.push_back(NumberRhs[r]);
        }
        ResultField::AppendResultLine(line);
    }

private:
    int rows_ = 0;
};

} // namespace tavrix::bench
