// The eigenvalue command's benchmark tasks as typed into the entry field.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tavrix::bench {

namespace detail {
inline std::string Rows(std::initializer_list<const char*> rows, std::string_view lineEnd) {
    std::string text;
    for (const char* row : rows)
        text.append(row).append(lineEnd);
    return text;
}
} // namespace detail

// Order 4 with the roots 4, 2, 1 and -1: four trials' worth of Horner, a
// quadratic, four eliminations, and the check P^-1*A*P = D with its inverse.
inline std::string EigenRationalTask(std::string_view lineEnd = "\r\n") {
    return detail::Rows({"1,3,-2,-3", "5,-1,-3,2", "-3,3,2,-3", "3,-3,-1,4"}, lineEnd);
}

// Order 4 whose quartic λ⁴ - 4λ² + 1 has no rational factor: the trials, the
// search for two rational quadratics, four roots to 4 correct decimals and
// four number-mode eliminations.
inline std::string EigenQuarticTask(std::string_view lineEnd = "\r\n") {
    return detail::Rows({"0,0,0,-1", "1,0,0,0", "0,1,0,4", "0,0,1,0"}, lineEnd);
}

} // namespace tavrix::bench
