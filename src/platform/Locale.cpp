// Choosing the decimal separator from a locale's radix text.
#include "platform/Locale.h"

namespace tavrix {

char SeparatorFromRadix(std::string_view radix) {
    return radix.size() == 1 ? radix[0] : '.';
}

} // namespace tavrix
