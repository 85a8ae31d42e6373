// Medians of alternating measurements, and the one line in which `make bench` reports a figure.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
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

// The ratio as FormatRatio writes it, on which goals are judged, so that a
// line never reads "ratio 1.10 (goal <= 1.1) goal missed".
inline double ShownRatio(double ratio) {
    const double scale = ratio < 10 ? 100 : 10;
    return std::round(ratio * scale) / scale;
}

inline std::string FormatNumber(double value, int decimals) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    return std::string(text, end);
}

// Below this ratio the product does less than its floor, which is then not
// the least work that gives the user the same thing: the floor is wrong, and
// the figure fails. The margin is the noise of a shared machine.
inline constexpr double FloorBeaten = 0.95;

// A figure's line and whether it failed.
struct Figure {
    std::string Line;
    bool Failed = false;
};

// The ratios of the product to its floor, one a case, whose figure is the
// worst and whose goal is at most `goal`. A missed goal is reported; a floor
// beaten in any case fails.
inline Figure FloorFigure(std::string_view name, const std::vector<double>& ratios, double goal) {
    const double worst = ratios.empty() ? 0 : *std::max_element(ratios.begin(), ratios.end());
    const double best = ratios.empty() ? 0 : *std::min_element(ratios.begin(), ratios.end());
    Figure figure;
    figure.Line =
        "figure " + std::string(name) + ": ratio " + FormatRatio(worst) + " (goal <= " + FormatNumber(goal, 1) + ")";
    if (ShownRatio(best) < FloorBeaten) {
        figure.Line += " FAILS: " + FormatRatio(best) + " is below " + FormatRatio(FloorBeaten) +
                       ", so the floor does more than the product and is not its floor";
        figure.Failed = true;
    } else if (ShownRatio(worst) > goal) {
        figure.Line += " goal missed";
    }
    return figure;
}

// A throughput ratio to a peer program, whose goal is at least `goal`.
inline Figure PeerFigure(std::string_view name, double ratio, double goal) {
    Figure figure;
    figure.Line =
        "figure " + std::string(name) + ": ratio " + FormatRatio(ratio) + " (goal >= " + FormatNumber(goal, 0) + ")";
    if (ShownRatio(ratio) < goal) figure.Line += " goal missed";
    return figure;
}

// A time ratio to a peer function, whose goal is at most `goal`.
inline Figure TimeFigure(std::string_view name, double ratio, double goal) {
    Figure figure;
    figure.Line =
        "figure " + std::string(name) + ": ratio " + FormatRatio(ratio) + " (goal <= " + FormatNumber(goal, 1) + ")";
    if (ShownRatio(ratio) > goal) figure.Line += " goal missed";
    return figure;
}

// A detail line above the figures: both medians of a pair and their ratio.
inline std::string PairLine(std::string_view name, double measured, double floor, std::string_view unit, int decimals) {
    return "pair " + std::string(name) + ": " + FormatNumber(measured, decimals) + " " + std::string(unit) +
           " vs floor " + FormatNumber(floor, decimals) + " " + std::string(unit) + ", ratio " +
           FormatRatio(floor > 0 ? measured / floor : 0);
}

} // namespace tavrix::bench
