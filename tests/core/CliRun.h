// Runs the built tavrix-cli in a shell with a given entry text on standard input.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#ifndef _WIN32
#include <sys/wait.h>
#endif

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

// Whether RunCli can give the program a locale of its own: on Windows the
// console program reads the user's regional settings, which a command line cannot
// change; a WebAssembly program sees none of node's environment, and its C
// library knows no locale whose separator is a comma.
inline bool CanSetCliLocale() {
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
    return false;
#else
    return true;
#endif
}

// A new folder for one run's files. Its name is random and creating it is the
// test of whether it is taken, so that test processes running side by side never
// share one, even where every process reports the same id (WebAssembly's is 42).
inline std::filesystem::path MakeRunFolder() {
    namespace fs = std::filesystem;
    std::random_device entropy;
    for (;;) {
        const fs::path dir = fs::temp_directory_path() /
                             ("tavrix-cli-run-" + std::to_string(entropy()) + "-" + std::to_string(entropy()));
        if (fs::create_directory(dir)) return dir;
    }
}

// Runs `tavrix-cli ARGS < input` with LC_ALL set to `locale`; `args` is read by
// the shell, so it comes only from the tests' own files. "@STDIN@" in `args`
// stands for the path of a file holding `input`. `streams`, when given, are the
// shell's redirections of standard input and output in place of `< input` and
// the captured output (standard error is captured always); "@STDIN@" works there too.
inline CliRun RunCli(std::string args, const std::string& input, const std::string& locale = "C",
                     std::string streams = "") {
    namespace fs = std::filesystem;
    CliRun run;
    if (!IsLocaleName(locale)) {
        ADD_FAILURE() << "not a locale name: " << locale;
        return run;
    }
    const fs::path dir = MakeRunFolder();
    const fs::path in = dir / "in", out = dir / "out", err = dir / "err";
    std::ofstream(in, std::ios::binary) << input;
    constexpr std::string_view StdinPlaceholder = "@STDIN@";
    for (std::string* text : {&args, &streams})
        if (const auto at = text->find(StdinPlaceholder); at != std::string::npos)
            text->replace(at, StdinPlaceholder.size(), in.string());
    if (streams.empty()) streams = "< \"" + in.string() + "\" > \"" + out.string() + "\"";
    const std::string redirects = " " + streams + " 2> \"" + err.string() + "\"";
#ifdef _WIN32
    const std::string command = std::string(TAVRIX_CLI) + " " + args + redirects;
    // std::system gives -1 when it cannot start the command interpreter, which
    // answers 9009 when it cannot find the program. Under wine either happens
    // now and then for a program that is there, and neither is one of
    // tavrix-cli's own statuses (0 to 2): the run is made again.
    constexpr int NotStarted = -1, NotFound = 9009;
    for (int attempt = 0; attempt < 5; ++attempt) {
        run.Status = std::system(command.c_str());
        if (run.Status != NotStarted && run.Status != NotFound) break;
    }
#else
    const std::string command = "LC_ALL=" + locale + " " + std::string(TAVRIX_CLI) + " " + args + redirects;
    const int raw = std::system(command.c_str());
    if (raw != -1 && WIFEXITED(raw)) run.Status = WEXITSTATUS(raw);
#endif
    run.Stdout = ReadFile(out);
    run.Stderr = ReadFile(err);
    fs::remove_all(dir);
    return run;
}

} // namespace tavrix::test
