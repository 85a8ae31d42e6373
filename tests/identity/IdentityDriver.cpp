// Runs a batch of commands in one process, for comparing the worked text that
// different processors and systems print for the same entries: under an
// emulator, starting a program costs more than most commands take.
//
// The batch file holds cases, each a header line
//     @@ COMMAND MODE SEPARATOR
// (COMMAND gauss | cramer | det | expr, MODE fractions | numbers, SEPARATOR one
// byte) followed by the entry text, whose lines are joined by CR LF as the
// entry field holds them. For each case the driver writes "@@ N", the result
// lines, and "! " with the error box text when the command failed.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "CommandRun.h"
#include "Parsing/ExpressionCommand.h"
#include "platform/Locale.h"
#include "solvers/Commands.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

struct Case {
    std::string Command, Mode;
    char Separator = '.';
    std::string Entry;
};

void (*CommandNamed(std::string_view name))() {
    if (name == "gauss") return tavrix::RunGaussCommand;
    if (name == "cramer") return tavrix::RunCramerCommand;
    if (name == "det") return tavrix::RunDeterminantCommand;
    if (name == "expr") return tavrix::RunExpressionCommand;
    return nullptr;
}

void Write(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// Runs one case and writes what it printed; false when the case is malformed.
bool RunCase(std::size_t number, const Case& c) {
    void (*command)() = CommandNamed(c.Command);
    if (command == nullptr || (c.Mode != "fractions" && c.Mode != "numbers")) return false;
    tavrix::DecimalSeparator = c.Separator;
    const tavrix::test::Outcome run = tavrix::test::RunCommand(command, c.Entry, c.Mode == "fractions");
    Write("@@ " + std::to_string(number) + "\n");
    for (const std::string& line : run.Lines) {
        Write(line);
        Write("\n");
    }
    if (!run.Error.empty()) Write("! " + run.Error + "\n");
    return true;
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (argc != 2) {
        std::fputs("usage: tavrix_identity_driver BATCH\n", stderr);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

    std::size_t number = 0, start = 0;
    Case current;
    bool open = false, firstLine = true;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.rfind("@@ ", 0) == 0) {
            if (open && !RunCase(++number, current)) return 2;
            current = Case{};
            const std::size_t a = line.find(' ', 3), b = line.find(' ', a + 1);
            if (a == std::string_view::npos || b == std::string_view::npos || line.size() != b + 2) return 2;
            current.Command = line.substr(3, a - 3);
            current.Mode = line.substr(a + 1, b - a - 1);
            current.Separator = line[b + 1];
            open = true;
            firstLine = true;
        } else if (open) {
            if (!firstLine) current.Entry += "\r\n";
            current.Entry += line;
            firstLine = false;
        }
    }
    if (open && !RunCase(++number, current)) return 2;
    std::fflush(stdout);
    return 0;
}
