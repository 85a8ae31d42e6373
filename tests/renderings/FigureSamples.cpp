// Writes the LaTeX documents and the JSON of the two figures a geometry run
// draws, the pyramid with its height and the triangle with its height, median
// and a parallel, into the folder given, for check-figures.py to compile.
#include <fstream>
#include <iostream>
#include <string>

#include "geometry/Drawing.h"
#include "worked/Renderers.h"

namespace {

using tavrix::ExactRational;
using namespace tavrix::geometry;
using tavrix::worked::PointMark;
using tavrix::worked::StrokeStyle;

DrawnSpacePoint P3(const ExactRational& x, const ExactRational& y, const ExactRational& z, const char* name) {
    return {x, y, z, name, PointMark::Dot};
}

bool Write(const std::string& path, const tavrix::worked::Figure& figure, const char* heading) {
    tavrix::worked::Solution solution;
    solution.Items.push_back(tavrix::worked::Line{tavrix::worked::LineKind::Heading, heading});
    solution.Items.push_back(figure);
    std::ofstream out(path + ".tex", std::ios::binary);
    out << tavrix::worked::RenderLatex(solution);
    std::ofstream json(path + ".json", std::ios::binary);
    json << tavrix::worked::RenderJson(solution, {"geometry", true, false, "", std::nullopt});
    return out && json;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tavrix_figure_samples FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    // The pyramid A(7; 2; 4), B(7; -1; -2), C(3; 3; 1), D(-4; 2; 1) and the
    // foot of its height from D: D + 43/105·(5; 8; -4).
    const ExactRational t(43, 105);
    const auto pyramid =
        PyramidFigure(P3(7, 2, 4, "A"), P3(7, -1, -2, "B"), P3(3, 3, 1, "C"), P3(-4, 2, 1, "D"),
                      P3(ExactRational(-4) + 5 * t, ExactRational(2) + 8 * t, ExactRational(1) - 4 * t, "H"));
    // The triangle A(1; 1), B(5; 2), C(2; 4): the height from C (foot H on AB),
    // the median from A (to M, the midpoint of BC), the parallel to AB through C.
    const std::vector<DrawnPlanePoint> points{
        {1, 1, "A", PointMark::Dot},
        {5, 2, "B", PointMark::Dot},
        {2, 4, "C", PointMark::Dot},
        {ExactRational(45, 17), ExactRational(24, 17), "H", PointMark::Foot},
        {ExactRational(7, 2), 3, "M", PointMark::Dot},
    };
    const auto triangle =
        PlaneFigure(points, {{0, 1}, {1, 2}, {2, 0}, {2, 3, StrokeStyle::Dashed}, {0, 4, StrokeStyle::Dashed}},
                    {{4, 1, -12, "CH", StrokeStyle::Dashed},
                     {4, -5, 1, "AM", StrokeStyle::Dashed},
                     {1, -4, 14, "l", StrokeStyle::Solid}});
    const bool written = Write(folder + "/pyramid", pyramid, "Пирамида ABCD") &&
                         Write(folder + "/triangle", triangle, "Треугольник ABC");
    return written ? 0 : 1;
}
