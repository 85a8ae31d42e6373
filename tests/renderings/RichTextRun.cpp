// Runs one command as tavrix-cli does and writes the window's rich text of its
// working (what the «Формулы» tab shows), for check-faces.mjs:
//     tavrix_rich_text [--numbers | --fractions] [--separator C] COMMAND < ENTRY
// Exits with status 2 on arguments that name no command; a failed command's
// error is part of the rich text, as in the window.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Locale.h"
#include "port/EntryText.h"
#include "port/ResultField.h"
#include "shell/CommandRun.h"
#include "shell/CommandTable.h"
#include "worked/Renderers.h"

int main(int argc, char** argv) {
    bool fractionMode = true;
    const tavrix::CommandEntry* command = nullptr;
    tavrix::DecimalSeparator = '.';
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--numbers" || arg == "--fractions") {
            fractionMode = arg == "--fractions";
        } else if (arg == "--separator" && i + 1 < argc && std::string_view(argv[i + 1]).size() == 1) {
            tavrix::DecimalSeparator = argv[++i][0];
        } else if (command == nullptr) {
            command = tavrix::FindCliCommand(arg);
        } else {
            command = nullptr;
            break;
        }
    }
    if (command == nullptr) {
        std::cerr << "usage: tavrix_rich_text [--numbers | --fractions] [--separator C] COMMAND < ENTRY\n";
        return 2;
    }
    const std::string raw{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    tavrix::ResultField field;
    field.EntryText = tavrix::EntryFromLfText(raw);
    field.FractionMode = fractionMode;
    field.KeepWorking = true;
    const std::optional<std::string> error = tavrix::RunGuardedCommand(field, command->Run);
    const std::string html =
        tavrix::worked::RenderHtml(field.Working, error ? std::optional<std::string_view>(*error) : std::nullopt);
    std::fwrite(html.data(), 1, html.size(), stdout);
    return 0;
}
