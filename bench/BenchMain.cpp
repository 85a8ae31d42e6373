// The core benchmarks' main: every benchmark repeated with the repetitions of
// all of them interleaved, and the figures computed from the medians of pairs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "Figures.h"

namespace {

// Prints the usual table and keeps the median real time of every benchmark.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Without colours: the log is searched for the figure lines.
    MedianReporter() : ConsoleReporter(OO_Tabular) {}

    std::map<std::string, double> Medians;

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                Medians[run.run_name.str()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(reports);
    }
};

struct Pair {
    const char* Measured;
    const char* Floor;
};

// Ours beside muparser: the throughput ratio is the peer's time over ours.
constexpr Pair ExpressionPairs[] = {
    {"Tavrix/Short", "MuParser/Short"},
    {"Tavrix/Medium", "MuParser/Medium"},
    {"Tavrix/Long", "MuParser/Long"},
};

} // namespace

int main(int argc, char** argv) {
    // Defaults that the command line may override: the machine is shared, so
    // each pair is measured side by side and compared by medians.
    std::vector<char*> args{argv[0]};
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.end(), {repetitions.data(), interleave.data(), aggregates.data()});
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& medians = reporter.Medians;
    auto has = [&](const char* name) { return medians.count(name) != 0; };
    if (has("GaussNumbers29") && has("ToCharsFloor29"))
        std::cout << tavrix::bench::PairLine("gauss29-core", medians.at("GaussNumbers29"), medians.at("ToCharsFloor29"),
                                             "ms", 2)
                  << '\n';

    double worst = 0;
    bool any = false;
    for (const Pair& pair : ExpressionPairs) {
        if (!has(pair.Measured) || !has(pair.Floor)) continue;
        const double ours = medians.at(pair.Measured);
        const double peer = medians.at(pair.Floor);
        std::cout << "pair expression " << pair.Measured << ": " << tavrix::bench::FormatNumber(ours, 1)
                  << " ns vs muparser " << tavrix::bench::FormatNumber(peer, 1) << " ns, throughput ratio "
                  << tavrix::bench::FormatRatio(peer / ours) << '\n';
        worst = any ? std::min(worst, peer / ours) : peer / ours;
        any = true;
    }
    if (any) std::cout << tavrix::bench::FigureLine("expression", worst, ">= 30") << '\n';
    return 0;
}
