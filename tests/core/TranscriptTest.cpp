// Runs tavrix-cli on every transcript under tests/transcripts and compares what it prints.
//
// A transcript (*.t) holds, in this order:
//   locale: optionally, the value of LC_ALL for the run (C when absent)
//   args: the command line after "tavrix-cli"
//   stdin:   then the entry text; its lines are joined by LF, no LF after the last
//   stdout:  then the expected standard output, one line per line
//   stderr:  then the expected standard error, one line per line
//   status: the expected exit status
// Lines starting with "#" before "args:" are comments. "@VERSION@" in the
// expected standard output stands for the project's version; "@STDIN@" in the
// arguments for the path of a file holding the entry text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"

namespace fs = std::filesystem;

namespace {

using tavrix::test::ReadFile;

struct Transcript {
    std::string Locale = "C", Args, Stdin, Stdout, Stderr;
    int Status = 0;
};

Transcript Parse(const std::string& text) {
    Transcript t;
    std::string* section = nullptr;
    std::istringstream lines(text);
    std::string line;
    bool firstStdinLine = true;
    while (std::getline(lines, line)) {
        if (line.rfind("locale:", 0) == 0) {
            t.Locale = line.substr(line.find_first_not_of(' ', 7));
        } else if (line.rfind("args:", 0) == 0) {
            t.Args = line.substr(line.find_first_not_of(' ', 5));
            section = nullptr;
        } else if (line == "stdin:") {
            section = &t.Stdin;
        } else if (line == "stdout:") {
            section = &t.Stdout;
        } else if (line == "stderr:") {
            section = &t.Stderr;
        } else if (line.rfind("status:", 0) == 0) {
            t.Status = std::stoi(line.substr(7));
            section = nullptr;
        } else if (section == &t.Stdin) {
            if (!firstStdinLine) t.Stdin += '\n';
            t.Stdin += line;
            firstStdinLine = false;
        } else if (section != nullptr) {
            *section += line + '\n';
        }
    }
    // The version is set once, in CMake's project(); a transcript names it by placeholder.
    const std::string placeholder = "@VERSION@";
    for (std::size_t at = t.Stdout.find(placeholder); at != std::string::npos; at = t.Stdout.find(placeholder, at + 1))
        t.Stdout.replace(at, placeholder.size(), TAVRIX_VERSION);
    return t;
}

std::vector<std::string> TranscriptNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(TAVRIX_TRANSCRIPTS))
        if (entry.path().extension() == ".t")
            names.push_back(fs::relative(entry.path(), TAVRIX_TRANSCRIPTS).replace_extension().generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

class TranscriptTest : public testing::TestWithParam<std::string> {};

TEST_P(TranscriptTest, PrintsTheExpectedResultField) {
    const Transcript t = Parse(ReadFile(fs::path(TAVRIX_TRANSCRIPTS) / (GetParam() + ".t")));
    // LC_ALL=C keeps the point as separator unless the transcript names a locale.
    if (t.Locale != "C" && !tavrix::test::CanSetCliLocale())
        GTEST_SKIP() << "the locale comes from the user's settings";
    const tavrix::test::CliRun run = tavrix::test::RunCli(t.Args, t.Stdin, t.Locale);
    EXPECT_EQ(t.Stdout, run.Stdout);
    EXPECT_EQ(t.Stderr, run.Stderr);
    EXPECT_EQ(t.Status, run.Status);
}

INSTANTIATE_TEST_SUITE_P(Cli, TranscriptTest, testing::ValuesIn(TranscriptNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

} // namespace
