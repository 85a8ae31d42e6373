// The core benchmarks' main: every benchmark repeated with the repetitions of
// all of them interleaved, and the figures computed from the medians of pairs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>
#include <tuple>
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
    const char* Peer;
};

// Ours beside muparser: the throughput ratio is the peer's time over ours.
constexpr Pair ExpressionPairs[] = {
    {"Tavrix/Short", "MuParser/Short"},
    {"Tavrix/Medium", "MuParser/Medium"},
    {"Tavrix/Long", "MuParser/Long"},
};

// Ours, parsing each time, beside muparser evaluating its compiled expression: for information only.
constexpr Pair CompiledPairs[] = {
    {"Tavrix/Short", "MuParserCompiled/Short"},
    {"Tavrix/Medium", "MuParserCompiled/Medium"},
    {"Tavrix/Long", "MuParserCompiled/Long"},
};

// Reading 400 literals of 12,000 digits may cost at most this many times
// preparing the same text with each literal cut to its leading 40 digits and
// the rest in spaces. The preparation copies a digit but drops a space, the
// scanner and the decimal reading pass over each digit once more: a few times
// the floor (3 to 5.5 on a shared 2-core machine), whatever the literal's
// length. A reading quadratic in the length was over a thousand times it.
constexpr double LongLiteralsGoal = 6;

// The correctly rounded functions beside the C library's x87 ones: the time ratio, ours over theirs.
struct ElementaryPair {
    const char* Figure;
    const char* Measured;
    const char* Peer;
};

constexpr ElementaryPair ElementaryPairs[] = {
    {"elementary-sin", "Tavrix_Sin", "Library_Sin"},
    {"elementary-cos", "Tavrix_Cos", "Library_Cos"},
    {"elementary-arctan", "Tavrix_ArcTan", "Library_ArcTan"},
    {"elementary-exp2", "Tavrix_Exp2", "Library_Exp2"},
    {"elementary-ln", "Tavrix_Ln", "Library_Ln"},
};

// The goal of each: at most this many times the x87 library function's time.
constexpr double ElementaryGoal = 1.5;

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

    using namespace tavrix::bench;
    const auto& medians = reporter.Medians;
    auto has = [&](const char* name) { return medians.count(name) != 0; };
    bool failed = false;
    if (has("GaussNumbers29") && has("LinesFloor29")) {
        const double ratio = medians.at("GaussNumbers29") / medians.at("LinesFloor29");
        std::cout << PairLine("gauss29-core", medians.at("GaussNumbers29"), medians.at("LinesFloor29"), "ms", 2);
        if (ratio < FloorBeaten) {
            std::cout << " FAILS: the floor does more than the product";
            failed = true;
        }
        std::cout << '\n';
    }

    // Long literals: their reading against the same text with the literals cut to their leading digits.
    if (has("LongLiterals") && has("LongLiteralsFloor")) {
        const double literals = medians.at("LongLiterals"), floor = medians.at("LongLiteralsFloor");
        std::cout << PairLine("long-literals", literals, floor, "ms", 1) << '\n';
        if (has("LongLiteralsHalfway"))
            std::cout << PairLine("long-literals-halfway (informative)", medians.at("LongLiteralsHalfway"), floor, "ms",
                                  1)
                      << '\n';
        const Figure figure = FloorFigure("long-literals", {literals / floor}, LongLiteralsGoal);
        std::cout << figure.Line << '\n';
        failed = failed || figure.Failed;
    }

    // The course and algebra commands at their largest, beside the same lines put into the field, and the check
    // beside reading its entries and putting its lines into the field.
    for (const auto& [measured, floor, name] :
         {std::tuple{"InverseFractions29", "InverseFractionsFloor29", "inverse29-fractions"},
          std::tuple{"InvestigationNumbers29", "InvestigationNumbersFloor29", "solve29-numbers"},
          std::tuple{"ProductFractions29", "ProductFractionsFloor29", "product29-fractions"},
          std::tuple{"PolynomialNumbers29", "PolynomialNumbersFloor29", "poly29-numbers"},
          std::tuple{"CheckFractions30", "CheckFractionsFloor30", "check30-fractions"}}) {
        if (!has(measured) || !has(floor)) continue;
        std::cout << PairLine(name, medians.at(measured), medians.at(floor), "ms", 2);
        if (medians.at(measured) / medians.at(floor) < FloorBeaten) {
            std::cout << " FAILS: the floor does more than the product";
            failed = true;
        }
        std::cout << '\n';
    }

    // The eigenvalues of order 4, measured in microseconds, beside the same lines put into the field.
    for (const auto& [measured, floor, name] :
         {std::tuple{"EigenRational4", "EigenRationalFloor4", "eigen4-rational-fractions"},
          std::tuple{"EigenQuartic4", "EigenQuarticFloor4", "eigen4-quartic-fractions"}}) {
        if (!has(measured) || !has(floor)) continue;
        std::cout << PairLine(name, medians.at(measured), medians.at(floor), "us", 2);
        if (medians.at(measured) / medians.at(floor) < FloorBeaten) {
            std::cout << " FAILS: the floor does more than the product";
            failed = true;
        }
        std::cout << '\n';
    }

    // The geometry command's standard tasks and its entries of 50 lines, in microseconds, beside the same lines
    // put into the field.
    for (const auto& [measured, floor, name] :
         {std::tuple{"PyramidFractions", "PyramidFractionsFloor", "pyramid-fractions"},
          std::tuple{"PyramidNumbers", "PyramidNumbersFloor", "pyramid-numbers"},
          std::tuple{"TriangleFractions", "TriangleFractionsFloor", "triangle-fractions"},
          std::tuple{"TriangleNumbers", "TriangleNumbersFloor", "triangle-numbers"},
          std::tuple{"FiftyLinesFractions", "FiftyLinesFractionsFloor", "geometry50-fractions"},
          std::tuple{"FiftyLinesNumbers", "FiftyLinesNumbersFloor", "geometry50-numbers"},
          std::tuple{"FlatFiftyLinesFractions", "FlatFiftyLinesFractionsFloor", "flats50-fractions"},
          std::tuple{"FlatFiftyLinesNumbers", "FlatFiftyLinesNumbersFloor", "flats50-numbers"}}) {
        if (!has(measured) || !has(floor)) continue;
        std::cout << PairLine(name, medians.at(measured), medians.at(floor), "us", 2);
        if (medians.at(measured) / medians.at(floor) < FloorBeaten) {
            std::cout << " FAILS: the floor does more than the product";
            failed = true;
        }
        std::cout << '\n';
    }

    std::vector<double> ratios;
    for (const Pair& pair : ExpressionPairs) {
        if (!has(pair.Measured) || !has(pair.Peer)) continue;
        const double ours = medians.at(pair.Measured);
        const double peer = medians.at(pair.Peer);
        std::cout << "pair expression " << pair.Measured << ": " << FormatNumber(ours, 1) << " ns vs muparser "
                  << FormatNumber(peer, 1) << " ns, throughput ratio " << FormatRatio(peer / ours) << '\n';
        ratios.push_back(peer / ours);
    }
    for (const Pair& pair : CompiledPairs) {
        if (!has(pair.Measured) || !has(pair.Peer)) continue;
        const double ours = medians.at(pair.Measured);
        const double peer = medians.at(pair.Peer);
        std::cout << "pair expression " << pair.Measured << " (informative): " << FormatNumber(ours, 1)
                  << " ns parsing and evaluating vs muparser " << FormatNumber(peer, 1)
                  << " ns evaluating its compiled expression, time ratio " << FormatRatio(ours / peer) << '\n';
    }
    for (const ElementaryPair& pair : ElementaryPairs) {
        if (!has(pair.Measured) || !has(pair.Peer)) continue;
        const double ours = medians.at(pair.Measured);
        const double peer = medians.at(pair.Peer);
        std::cout << "pair " << pair.Figure << ": " << FormatNumber(ours, 1) << " ns vs the C library's x87 function "
                  << FormatNumber(peer, 1) << " ns\n";
    }
    for (const ElementaryPair& pair : ElementaryPairs)
        if (has(pair.Measured) && has(pair.Peer))
            std::cout << TimeFigure(pair.Figure, medians.at(pair.Measured) / medians.at(pair.Peer), ElementaryGoal).Line
                      << '\n';
    if (!ratios.empty())
        std::cout << PeerFigure("expression", *std::min_element(ratios.begin(), ratios.end()), 40).Line << '\n';
    return failed ? 1 : 0;
}
