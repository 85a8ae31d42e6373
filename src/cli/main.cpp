// tavrix-cli: runs one Tavrix command on an entry text and prints the result field.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "cli/OutputField.h"
#include "cli/UserLocale.h"
#include "platform/Locale.h"
#include "shell/CommandRun.h"
#include "shell/CommandTable.h"
#include "shell/EntryText.h"

namespace {

constexpr const char* Usage = "usage: tavrix-cli [--numbers | --fractions] [--separator C] COMMAND [FILE]";

// The usage, then one line per command of the command table.
std::string HelpText() {
    std::string text = "\n"
                       "Runs one command on the entry text read from FILE (or standard input)\n"
                       "and prints the result field, one line per line.\n"
                       "Commands:\n";
    std::size_t width = 0;
    for (const tavrix::CommandEntry& entry : tavrix::CommandTable())
        width = std::max(width, entry.CliName.size());
    for (const tavrix::CommandEntry& entry : tavrix::CommandTable()) {
        text += "  ";
        text += entry.CliName;
        text.append(width + 2 - entry.CliName.size(), ' ');
        text += entry.CliSummary;
        text += '\n';
    }
    return text + "Fraction mode is the default; --numbers computes with Doubles.\n"
                  "--separator sets the decimal separator (the locale's by default).\n"
                  "--version prints the version of tavrix-cli.\n";
}

int UsageError() {
    std::cerr << Usage << '\n';
    return 2;
}

bool ReadAll(const std::string& path, std::string& out) {
    if (path == "-") {
        out.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        return !std::cin.bad();
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

} // namespace

int main(int argc, char** argv) {
    tavrix::DecimalSeparator = tavrix::cli::UserDecimalSeparator();
    tavrix::cli::UseBinaryStandardStreams();

    bool fractionMode = true;
    const tavrix::CommandEntry* command = nullptr;
    std::string path = "-";
    bool havePath = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage << HelpText();
            return 0;
        } else if (arg == "--version") {
            std::cout << "tavrix-cli " << TAVRIX_VERSION << '\n';
            return 0;
        } else if (arg == "--numbers") {
            fractionMode = false;
        } else if (arg == "--fractions") {
            fractionMode = true;
        } else if (arg == "--separator") {
            if (i + 1 >= argc || std::string_view(argv[i + 1]).size() != 1) return UsageError();
            tavrix::DecimalSeparator = argv[++i][0];
        } else if (arg.size() > 1 && arg[0] == '-') { // NOLINT(bugprone-branch-clone): each refusal is its own case
            return UsageError();
        } else if (command == nullptr) {
            command = tavrix::FindCliCommand(arg);
            if (command == nullptr) return UsageError();
        } else if (!havePath) {
            path = arg;
            havePath = true;
        } else {
            return UsageError();
        }
    }
    if (command == nullptr) return UsageError();

    std::string raw;
    if (!ReadAll(path, raw)) return UsageError();

    tavrix::OutputField field;
    field.EntryText = tavrix::EntryFromLfText(raw);
    field.FractionMode = fractionMode;
    // Whatever the command throws, the lines it printed before still come out.
    const std::optional<std::string> error = tavrix::RunGuardedCommand(field, command->Run);
    // The largest run prints megabytes, which the field holds only once.
    field.WriteTo(stdout);
    std::fflush(stdout);
    if (!error) return 0;
    std::cerr << *error << '\n';
    return 1;
}
