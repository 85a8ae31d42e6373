// The user's decimal separator and byte-exact standard streams, per platform.
#include "cli/UserLocale.h"

#include <clocale>
#include <cstdio>
#include <string_view>

#include "platform/Locale.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <langinfo.h>
#endif

namespace tavrix::cli {

char UserDecimalSeparator() {
    std::setlocale(LC_ALL, "");
#ifdef _WIN32
    // LOCALE_SDECIMAL holds up to three characters plus the terminator.
    wchar_t radix[4] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, radix, 4);
    // The length counts the terminator, so 1 means an empty separator and 0 a failed call; both
    // pass on an empty radix.
    if (length <= 1) return SeparatorFromRadix({});
    char utf8[16] = {};
    // Leaving out the terminator keeps it out of the byte count: for "," length is 2 and bytes is
    // 1. Three UTF-16 units take at most nine UTF-8 bytes, so the buffer suffices.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, radix, length - 1, utf8, sizeof utf8, nullptr, nullptr);
    return SeparatorFromRadix(std::string_view(utf8, bytes > 0 ? static_cast<std::size_t>(bytes) : 0));
#else
    // Reads the locale set above, so setlocale must come first.
    return SeparatorFromRadix(nl_langinfo(RADIXCHAR));
#endif
}

void UseBinaryStandardStreams() {
#ifdef _WIN32
    // The mode affects only later transfers, so this must run before any input or output.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

} // namespace tavrix::cli
