// Medians of alternating measurements, and the one line in which `make bench` reports a figure.
#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::bench {

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Two decimals for ratios near one, one decimal for large ones. Written with
// to_chars: the window benchmark runs under the user's C locale.
inline std::string FormatRatio(double ratio) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, ratio, std::chars_format::fixed, ratio < 10 ? 2 : 1).ptr;
    return std::string(text, end);
}

inline std::string FormatNumber(double value, int decimals) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

// `goal` reads like "<= 1.2" or ">= 30".
inline std::string FigureLine(std::string_view name, double ratio, std::string_view goal) {
    return "figure " + std::string(name) + ": ratio " + FormatRatio(ratio) + " (goal " + std::string(goal) + ")";
}

// A detail line above the figures: both medians of a pair and their ratio.
inline std::string PairLine(std::string_view name, double measured, double floor, std::string_view unit, int decimals) {
    return "pair " + std::string(name) + ": " + FormatNumber(measured, decimals) + " " + std::string(unit) +
           " vs floor " + FormatNumber(floor, decimals) + " " + std::string(unit) + ", ratio " +
           FormatRatio(floor > 0 ? measured / floor : 0);
}

} // namespace tavrix::bench
