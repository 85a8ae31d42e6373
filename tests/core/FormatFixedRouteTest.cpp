// FormatFixed's quick route against the route through 18 significant digits, on values chosen to sit near rounding
// points.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "matrix/FormatFixed.h"

namespace tavrix {
namespace {

std::string ByDigits(double value, int precision, int decimals) {
    std::string text;
    AppendFormatFixedByDigits(text, value, precision, decimals);
    return text;
}

// Decimals with few digits, the halves between them, and their neighbouring
// Doubles; values of every decade; and arbitrary bit patterns.
std::vector<double> TrickyValues() {
    std::mt19937_64 rng(5150);
    std::vector<double> values = {0.0, -0.0, 0.005, 1.005, 1.125, 2.675, 0.125, 99999.995, 9999999.5, 1e-17, -5.6e-17};
    const auto withNeighbours = [&](double v) {
        for (double w = v, k = 0; k < 3; ++k, w = std::nextafter(w, 0.0))
            values.push_back(w), values.push_back(-w);
        for (double w = v, k = 0; k < 3; ++k, w = std::nextafter(w, HUGE_VAL))
            values.push_back(w);
    };
    for (int i = 0; i < 10000; ++i) {
        // (2m + 1) / (2 * 10^k): a half unit at k decimals.
        const int k = static_cast<int>(rng() % 10);
        const double m = static_cast<double>(rng() % 100000000);
        withNeighbours((2 * m + 1) / (2 * std::pow(10.0, k)));
        // An arbitrary value of a random decade between 1e-12 and 1e9.
        const double mantissa = std::uniform_real_distribution<double>(0.1, 1.0)(rng);
        values.push_back(mantissa * std::pow(10.0, static_cast<int>(rng() % 22) - 12));
    }
    for (int i = 0; i < 5000; ++i) {
        const std::uint64_t bits = rng();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
    }
    return values;
}

TEST(FormatFixedRoute, QuickRouteWritesWhatTheDigitsWrite) {
    const std::vector<double> values = TrickyValues();
    int mismatches = 0;
    for (int precision = 2; precision <= 9; ++precision)
        for (int decimals = 0; decimals <= 5; ++decimals)
            for (const double v : values) {
                const std::string quick = FormatFixed(v, precision, decimals);
                const std::string reference = ByDigits(v, precision, decimals);
                if (quick != reference && ++mismatches <= 10)
                    ADD_FAILURE() << std::hexfloat << v << " (" << precision << ", " << decimals << "): " << quick
                                  << " instead of " << reference;
            }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
} // namespace tavrix
