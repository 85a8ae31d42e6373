// Runs the built tavrix-cli in a shell with a given entry text on standard input.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrix::test {

struct CliRun {
    std::string Stdout, Stderr;
    int Status = -1; // the exit status, -1 when the program did not exit normally
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A locale name safe to put into the shell command line unquoted.
inline bool IsLocaleName(const std::string& name) {
    if (name.empty()) return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '-' && c != '@') return false;
    return true;
}

// Runs `tavrix-cli ARGS < input` with LC_ALL set to `locale`; `args` is read by
// the shell, so it comes only from the tests' own files.
inline CliRun RunCli(const std::string& args, const std::string& input, const std::string& locale = "C") {
    namespace fs = std::filesystem;
    CliRun run;
    if (!IsLocaleName(locale)) {
        ADD_FAILURE() << "not a locale name: " << locale;
        return run;
    }
    const fs::path dir = fs::temp_directory_path() / ("tavrix-cli-run-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path in = dir / "in", out = dir / "out", err = dir / "err";
    std::ofstream(in, std::ios::binary) << input;
    const std::string command = "LC_ALL=" + locale + " " + std::string(TAVRIX_CLI) + " " + args + " < '" + in.string() +
                                "' > '" + out.string() + "' 2> '" + err.string() + "'";
    const int raw = std::system(command.c_str());
    if (raw != -1 && WIFEXITED(raw)) run.Status = WEXITSTATUS(raw);
    run.Stdout = ReadFile(out);
    run.Stderr = ReadFile(err);
    fs::remove_all(dir);
    return run;
}

} // namespace tavrix::test
