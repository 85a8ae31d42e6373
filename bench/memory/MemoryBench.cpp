// Peak memory (maximum resident set) of complete 29-unknown Gauss runs in both
// modes through tavrix-cli, beside the floor program holding the text each run
// prints; the runs alternate and the figure is the worse ratio of medians. A run
// that does not end with status 0 spoils the figure: a run cut short by a fault
// holds less than the largest system needs.
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "Figures.h"
#include "matrix/Storage.h"
#include "support/SystemText.h"

namespace {

constexpr int Repetitions = 5;

// Runs `argv` with standard input read from `input` and standard output
// written to `output`; returns its maximum resident set in KiB, or -1 when it
// did not end with status 0.
long RunForPeak(const std::vector<std::string>& argv, const std::string& input, const std::string& output) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int null = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || null < 0) _exit(127);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;
}

bool WriteFile(const std::string& path, const std::string& text) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

long FileSize(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return -1;
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fclose(file);
    return size;
}

} // namespace

int main() {
    char directory[] = "/tmp/tavrix-memory-XXXXXX";
    if (mkdtemp(directory) == nullptr) {
        std::cerr << "tavrix_memory_bench: cannot make a temporary directory\n";
        return 1;
    }
    const std::string entry = std::string(directory) + "/system.txt";
    const std::string printed = std::string(directory) + "/printed.txt";

    // Dense in number mode; in fraction mode only the diagonal and the entries
    // above it, whose exact fractions stay small enough for the run to complete.
    struct Mode {
        const char* Name;
        const char* Option;
        bool Dense;
    };
    constexpr Mode Modes[] = {{"fractions", "--fractions", false}, {"numbers", "--numbers", true}};
    std::vector<double> ratios;
    bool complete = true;
    for (const Mode& mode : Modes) {
        if (!WriteFile(entry, tavrix::test::SystemOfSize(tavrix::MaxUnknowns, mode.Dense, "\n"))) return 1;
        const std::vector<std::string> run{TAVRIX_CLI, mode.Option, "gauss"};
        const std::vector<std::string> floor{TAVRIX_HOLD_TEXT};
        // The text the run prints, for the floor to hold.
        if (RunForPeak(run, entry, printed) < 0) complete = false;
        std::vector<double> runPeaks, floorPeaks;
        for (int i = 0; i < Repetitions; ++i) {
            const bool runFirst = i % 2 == 0;
            for (int side = 0; side < 2; ++side) {
                const bool isRun = (side == 0) == runFirst;
                const long peak = isRun ? RunForPeak(run, entry, "/dev/null") : RunForPeak(floor, printed, "/dev/null");
                if (peak <= 0) complete = false;
                (isRun ? runPeaks : floorPeaks).push_back(static_cast<double>(peak));
            }
        }
        const double runPeak = tavrix::bench::Median(runPeaks);
        const double floorPeak = tavrix::bench::Median(floorPeaks);
        std::cout << "gauss29 " << mode.Name << ": prints " << FileSize(printed) << " bytes\n"
                  << tavrix::bench::PairLine(std::string("gauss29-memory ") + mode.Name, runPeak, floorPeak, "KiB", 0)
                  << '\n';
        if (floorPeak > 0) ratios.push_back(runPeak / floorPeak);
    }
    std::remove(entry.c_str());
    std::remove(printed.c_str());
    rmdir(directory);
    if (!complete) {
        std::cerr << "tavrix_memory_bench: a run did not complete with status 0\n";
        return 1;
    }
    const tavrix::bench::Figure figure = tavrix::bench::FloorFigure("gauss29-memory", ratios, 1.3);
    std::cout << figure.Line << '\n';
    return figure.Failed ? 1 : 0;
}
