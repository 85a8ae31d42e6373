// The core tests run in the user's C locale, as the window program does, to show
// that no conversion depends on it. `--require-locale=NAME` makes a run that is
// meant for one locale fail when that locale cannot be set, instead of passing
// in the C locale without testing anything.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view Option = "--require-locale=";
    const char* required = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(Option)) required = argv[i] + Option.size();
    }
    if (required != nullptr) {
        if (std::setlocale(LC_ALL, required) == nullptr) {
            std::fprintf(stderr, "the locale %s cannot be set: generate it (tools/install-deps.sh does)\n", required);
            return 1;
        }
    } else {
        std::setlocale(LC_ALL, "");
    }
    return RUN_ALL_TESTS();
}
