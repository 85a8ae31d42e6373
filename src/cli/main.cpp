// tavrix-cli: runs one Tavrix command on an entry text and prints the result field.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cli/EntryFile.h"
#include "cli/UserLocale.h"
#include "platform/Exceptions.h"
#include "platform/Locale.h"
#include "port/EntryText.h"
#include "port/ResultField.h"
#include "shell/CommandRun.h"
#include "shell/CommandTable.h"
#include "worked/Renderers.h"

namespace {

constexpr const char* Usage =
    "usage: tavrix-cli [--numbers | --fractions] [--separator C] [--format text|json|latex] COMMAND [FILE]";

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
                  "--separator sets the decimal separator (the locale's by default): one character,\n"
                  "not a digit, sign, letter, semicolon or space.\n"
                  "An entry longer than 16 MB is refused.\n"
                  "--format json prints the worked solution as one JSON object, --format latex\n"
                  "as a LaTeX document; text, the result field's lines, is the default.\n"
                  "--version prints the version of tavrix-cli.\n";
}

int UsageError() {
    std::cerr << Usage << '\n';
    return 2;
}

// Everything written to standard output must have reached it: a full disk or
// a closed stream is reported, and the status is not success.
// errno still holds the reason the failed write gave.
int Finish(int status) {
    std::cout.flush();
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return status;
    const int error = errno != 0 ? errno : EIO;
    std::cerr << "tavrix-cli: не удаётся записать результат: " << tavrix::cli::StreamErrorReason(error) << '\n';
    return 2;
}

// A decimal separator must not be read as part of a number or of a row: no
// digit, sign, letter (the exponent's E among them), semicolon, space or other
// control character. The comma is allowed, as the Russian locales write it.
bool IsSeparatorAllowed(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= ' ' || u >= 0x80) return false;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return false;
    return c != '+' && c != '-' && c != ';';
}

enum class Format { Text, Json, Latex };

std::optional<Format> FormatNamed(std::string_view name) {
    if (name == "text") return Format::Text;
    if (name == "json") return Format::Json;
    if (name == "latex") return Format::Latex;
    return std::nullopt;
}

} // namespace

namespace {

int Run(int argc, char** argv) {
    tavrix::DecimalSeparator = tavrix::cli::UserDecimalSeparator();
    tavrix::cli::UseBinaryStandardStreams();

    bool fractionMode = true;
    const tavrix::CommandEntry* command = nullptr;
    std::string path = "-";
    bool havePath = false;
    Format format = Format::Text;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage << HelpText();
            return Finish(0);
        } else if (arg == "--version") {
            std::cout << "tavrix-cli " << TAVRIX_VERSION << '\n';
            return Finish(0);
        } else if (arg == "--numbers") {
            fractionMode = false;
        } else if (arg == "--fractions") {
            fractionMode = true;
        } else if (arg == "--separator") {
            if (i + 1 >= argc || std::string_view(argv[i + 1]).size() != 1 || !IsSeparatorAllowed(argv[i + 1][0]))
                return UsageError();
            tavrix::DecimalSeparator = argv[++i][0];
        } else if (arg == "--format") {
            const std::optional<Format> named = i + 1 < argc ? FormatNamed(argv[i + 1]) : std::nullopt;
            if (!named) return UsageError();
            format = *named;
            ++i;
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

    std::string raw, problem;
    // One byte past the longest entry is enough to refuse it, without holding the rest.
    if (!tavrix::cli::ReadEntryFile(path, raw, problem, tavrix::MaxEntryTextBytes + 1)) {
        std::cerr << problem << '\n';
        return 2;
    }

    tavrix::ResultField field;
    field.EntryText = raw.size() > tavrix::MaxEntryTextBytes ? std::move(raw) : tavrix::EntryFromLfText(raw);
    field.FractionMode = fractionMode;
    // The text alone needs no items kept: the largest run prints megabytes,
    // which the field then holds only once.
    field.KeepWorking = format != Format::Text;
    // Whatever the command throws, the lines it printed before still come out.
    const std::optional<std::string> error = tavrix::RunGuardedCommand(field, command->Run);
    if (format == Format::Json) {
        std::cout << tavrix::RenderRunJson(field, command->CliName, error) << '\n';
    } else if (format == Format::Latex) {
        std::cout << tavrix::worked::RenderLatex(field.Working,
                                                 error ? std::optional<std::string_view>(*error) : std::nullopt);
    } else {
        field.WriteTo(stdout);
    }
    if (error) std::cerr << *error << '\n';
    return Finish(error ? 1 : 0);
}

} // namespace

int main(int argc, char** argv) {
    // Memory may run out outside a command too (reading the entry, rendering
    // the result): a message and a failure status, never an abort.
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << tavrix::ErrorBoxText(tavrix::MsgOutOfMemory) << '\n';
        return 1;
    }
}
