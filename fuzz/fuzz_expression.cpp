// The expression evaluator on arbitrary text: a value or one of Tavrix's messages.
#include <cstdint>
#include <string_view>

#include "FuzzGuard.h"
#include "Parsing/Parsing.h"
#include "platform/Locale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the decimal separator, as a locale might.
    tavrix::DecimalSeparator = data[0] % 2 == 0 ? '.' : ',';
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    tavrix::fuzz::Guarded([&] { tavrix::EvaluateExpression(text); });
    return 0;
}
