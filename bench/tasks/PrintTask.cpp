// Prints one of the benchmarks' largest tasks as typed into the entry field,
// lines ended by LF, so that the page's benchmark types the very same ones:
//   tavrix_bench_task product | polynomial | chain | pyramid | geometry50 | triangle | flats50 | eigen-rational |
//   eigen-quartic
#include <cstdio>
#include <string>
#include <string_view>

#include "AlgebraTasks.h"
#include "EigenTasks.h"
#include "GeometryTasks.h"

int main(int argc, char** argv) {
    using namespace tavrix::bench;
    const std::string_view name = argc == 2 ? argv[1] : "";
    std::string task;
    if (name == "product")
        task = ProductTask("\n");
    else if (name == "polynomial")
        task = PolynomialTask("\n");
    else if (name == "chain")
        task = EliminationChain("\n");
    else if (name == "pyramid")
        task = PyramidTask("\n");
    else if (name == "geometry50")
        task = FiftyLineTask("\n");
    else if (name == "triangle")
        task = TriangleTask("\n");
    else if (name == "flats50")
        task = FlatFiftyLineTask("\n");
    else if (name == "eigen-rational")
        task = EigenRationalTask("\n");
    else if (name == "eigen-quartic")
        task = EigenQuarticTask("\n");
    else {
        std::fputs(
            "usage: tavrix_bench_task product | polynomial | chain | pyramid | geometry50 | triangle | flats50 | "
            "eigen-rational | eigen-quartic\n",
            stderr);
        return 2;
    }
    return std::fwrite(task.data(), 1, task.size(), stdout) == task.size() && std::fflush(stdout) == 0 ? 0 : 2;
}
