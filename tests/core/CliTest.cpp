// tavrix-cli behaviour that transcripts cannot pin down exactly: the help text
// (which grows with the options), line ends in the input, and standard streams
// that cannot be read or written.
#include <gtest/gtest.h>

#include <string>

#include "CliRun.h"
#include "shell/CommandRun.h"
#include "shell/CommandTable.h"

using tavrix::test::CliRun;
using tavrix::test::RunCli;

namespace {

TEST(Cli, HelpPrintsTheUsageAndEveryCommandAndSucceeds) {
    for (const char* option : {"--help", "-h", "det --help"}) {
        const CliRun run = RunCli(option, "");
        EXPECT_EQ(run.Status, 0) << option;
        EXPECT_EQ(run.Stderr, "") << option;
        EXPECT_EQ(run.Stdout.rfind("usage: tavrix-cli ", 0), 0u) << option;
        for (const tavrix::CommandEntry& entry : tavrix::CommandTable())
            EXPECT_NE(run.Stdout.find("\n  " + std::string(entry.CliName) + " "), std::string::npos)
                << option << entry.CliName;
    }
}

// A file saved with CR LF line ends gives the same result field as one with LF.
TEST(Cli, ReadsCrLfLineEndsAsLineBreaks) {
    const struct {
        const char* Args;
        std::string Lf, CrLf;
    } cases[] = {
        {"det", "1,2\n3,4", "1,2\r\n3,4"},
        {"det", "1,2\n3,4\n", "1,2\r\n3,4\r\n"},
        {"--numbers gauss", "2,1,5\n1,3,10\n", "2,1,5\r\n1,3,10\r\n"},
        {"cramer", "2,1,5\n1,3,10", "2,1,5\r\n1,3,10"},
        {"det", "1,2\n3,4", "1,2\r\n3,4\n"}, // mixed line ends
    };
    for (const auto& c : cases) {
        const CliRun lf = RunCli(c.Args, c.Lf), crlf = RunCli(c.Args, c.CrLf);
        EXPECT_EQ(lf.Status, 0) << c.Args << ": " << lf.Stderr;
        EXPECT_EQ(crlf.Stdout, lf.Stdout) << c.Args;
        EXPECT_EQ(crlf.Stderr, lf.Stderr) << c.Args;
        EXPECT_EQ(crlf.Status, lf.Status) << c.Args;
    }
}

// A decimal separator that a number or a row could hold is a usage error; the
// comma, the locale separator of Russian, stays allowed.
TEST(Cli, SeparatorIsOneCharacterThatNoNumberOrRowHolds) {
    const struct {
        const char* Separator;
        int Status;
    } cases[] = {
        {"1", 2},     {"0", 2},     {"+", 2},  {"-", 2}, {"E", 2}, {"e", 2},     {"x", 2},
        {"\";\"", 2}, {"\" \"", 2}, {"ab", 2}, {",", 0}, {".", 0}, {"\"#\"", 0}, {"\"'\"", 0},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(std::string("--numbers --separator ") + c.Separator + " det", "1,2\n3,4");
        EXPECT_EQ(run.Status, c.Status) << c.Separator << ": " << run.Stderr;
        if (c.Status == 2) {
            EXPECT_EQ(run.Stdout, "") << c.Separator;
            EXPECT_EQ(run.Stderr.rfind("usage: tavrix-cli ", 0), 0u) << c.Separator;
        }
    }
}

// An entry past the limit is refused with a message and status 1, nothing
// printed: the program reads one byte past the limit and no further.
TEST(Cli, RefusesAnEntryLongerThanTheLimit) {
    const CliRun run = RunCli("det", std::string(tavrix::MaxEntryTextBytes + 1, '1'));
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Stdout, "");
    EXPECT_EQ(run.Stderr, std::string(tavrix::MsgEntryTooLarge) + ".\n");
}

#ifndef _WIN32
// A directory as standard input is no empty entry, and output lost to a full
// disk or a closed stream is no success: each is named on standard error.
TEST(Cli, ReportsStandardStreamsThatFail) {
    const std::string unreadable = "tavrix-cli: не удаётся прочитать стандартный ввод: это каталог\n";
    const std::string diskFull = "tavrix-cli: не удаётся записать результат: нет места на устройстве\n";
    const std::string closed = "tavrix-cli: не удаётся записать результат: поток закрыт\n";
    const struct {
        const char *Args, *Streams;
        std::string Stderr;
    } cases[] = {
        {"det", "< . > /dev/null", unreadable},     {"det -", "< /", unreadable},
        {"det", "< @STDIN@ > /dev/full", diskFull}, {"det", "< @STDIN@ >&-", closed},
        {"--help", "> /dev/full", diskFull},        {"--version", ">&-", closed},
    };
    for (const auto& c : cases) {
#ifdef __EMSCRIPTEN__
        // Under Node.js the runtime, not the program, owns standard output: a
        // closed descriptor swallows the writes without an error to report.
        if (c.Stderr == closed) continue;
#endif
        const CliRun run = tavrix::test::RunCli(c.Args, "1,2\n3,4", "C", c.Streams);
        EXPECT_EQ(run.Status, 2) << c.Args << " " << c.Streams;
        EXPECT_EQ(run.Stderr, c.Stderr) << c.Args << " " << c.Streams;
    }
    // A failed command's error still comes first; the lost result makes the status 2.
    const CliRun failed =
        tavrix::test::RunCli("det", "1/12,1/12,1/12\n1/12,1/12,1/12\n1/12,1/12,1/12", "C", "< @STDIN@ > /dev/full");
    EXPECT_EQ(failed.Status, 2);
    EXPECT_EQ(failed.Stderr, "Integer overflow.\n" + diskFull);
}
#endif

} // namespace
