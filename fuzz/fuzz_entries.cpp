// Number and fraction entries: any text converts or is refused with a conversion error.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "FuzzGuard.h"
#include "course/RationalEntry.h"
#include "matrix/Readers.h"
#include "platform/Locale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the decimal separator, as a locale might.
    tavrix::DecimalSeparator = data[0] % 2 == 0 ? '.' : ',';
    const std::string_view entry(reinterpret_cast<const char*>(data) + 1, size - 1);
    tavrix::fuzz::Guarded([&] {
        const double value = tavrix::NumberEntry(entry);
        if (std::isnan(value) || std::isinf(value)) std::abort();
    });
    tavrix::fuzz::Guarded([&] {
        const tavrix::Fraction f = tavrix::FractionEntry(entry);
        // No part is -2^63, and an entry without a slash has a positive denominator.
        constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
        if (f.Num == Lowest || f.Den == Lowest) std::abort();
        if (entry.find('/') == std::string_view::npos && f.Den < 1) std::abort();
    });
    tavrix::fuzz::Guarded([&] {
        // Within the entry limits: at most 30 digits of mantissa and 30 decimals, an exponent within 30.
        static const tavrix::ExactRational Bound = boost::multiprecision::pow(boost::multiprecision::cpp_int(10), 122);
        const tavrix::ExactRational value = tavrix::RationalEntry(entry);
        if (abs(numerator(value)) >= numerator(Bound) || denominator(value) >= numerator(Bound)) std::abort();
    });
    return 0;
}
