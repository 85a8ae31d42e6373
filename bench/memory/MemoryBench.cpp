// Peak memory (maximum resident set) of 29-unknown Gauss runs in both modes
// through tavrix-cli, beside the floor program holding the text each run
// prints; the runs alternate and the figure is the worse ratio of medians.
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
#include "GaussSystem.h"
#include "matrix/Storage.h"

namespace {

constexpr int Repetitions = 5;

// Runs `argv` with standard input read from `input` and standard output
// written to `output`; returns its maximum resident set in KiB, or -1.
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
    // The Gauss command may end in an overflow (status 1); a failure to start is 127.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return -1;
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
    if (!WriteFile(entry, tavrix::bench::DominantSystem(tavrix::MaxUnknowns, "\n"))) return 1;

    struct Mode {
        const char* Name;
        const char* Option;
    };
    constexpr Mode Modes[] = {{"fractions", "--fractions"}, {"numbers", "--numbers"}};
    double worst = 0;
    bool complete = true;
    for (const Mode& mode : Modes) {
        const std::vector<std::string> run{TAVRIX_CLI, mode.Option, "gauss"};
        const std::vector<std::string> floor{TAVRIX_HOLD_TEXT};
        // The text the run prints, for the floor to hold.
        if (RunForPeak(run, entry, printed) < 0) complete = false;
        std::vector<double> runPeaks, floorPeaks;
        for (int i = 0; i < Repetitions; ++i) {
            const bool runFirst = i % 2 == 0;
            for (int side = 0; side < 2; ++side) {
                if ((side == 0) == runFirst)
                    runPeaks.push_back(static_cast<double>(RunForPeak(run, entry, "/dev/null")));
                else
                    floorPeaks.push_back(static_cast<double>(RunForPeak(floor, printed, "/dev/null")));
            }
        }
        const double runPeak = tavrix::bench::Median(runPeaks);
        const double floorPeak = tavrix::bench::Median(floorPeaks);
        if (runPeak <= 0 || floorPeak <= 0) complete = false;
        std::cout << "gauss29 " << mode.Name << ": prints " << FileSize(printed) << " bytes\n"
                  << tavrix::bench::PairLine(std::string("gauss29-memory ") + mode.Name, runPeak, floorPeak, "KiB", 0)
                  << '\n';
        if (floorPeak > 0) worst = std::max(worst, runPeak / floorPeak);
    }
    std::remove(entry.c_str());
    std::remove(printed.c_str());
    rmdir(directory);
    if (!complete) {
        std::cerr << "tavrix_memory_bench: a run failed to start or crashed\n";
        return 1;
    }
    std::cout << tavrix::bench::FigureLine("gauss29-memory", worst, "<= 1.5") << '\n';
    return 0;
}
