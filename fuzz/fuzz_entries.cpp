// Number and fraction entries: any text converts or is refused with a conversion error.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzGuard.h"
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
        // Both parts come from signed 32-bit integers.
        if (f.Num < INT32_MIN || f.Num > INT32_MAX || f.Den < INT32_MIN || f.Den > INT32_MAX) std::abort();
    });
    return 0;
}
