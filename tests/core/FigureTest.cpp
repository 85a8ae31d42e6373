// The figures of geometry runs: the pyramid's points where the oblique
// projection puts them and its hidden edges dashed (against an independent
// test of what lies in front of what), the plane's frame, axes and clipped
// lines, and what each face writes of a figure.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "geometry/Drawing.h"
#include "platform/Locale.h"
#include "worked/Renderers.h"
#include "worked/TextRenderer.h"

namespace tavrix::geometry {
namespace {

using worked::Figure;
using worked::StrokeStyle;

DrawnSpacePoint P3(int x, int y, int z, std::string name) {
    return {ExactRational(x), ExactRational(y), ExactRational(z), std::move(name), worked::PointMark::Dot};
}

// The cabinet projection written out: the x-axis drawn at 225° and halved.
void ExpectProjected(const worked::FigurePoint& p, double x, double y, double z) {
    const double half = 0.5 * std::cos(std::numbers::pi / 4);
    EXPECT_NEAR(p.X, y - half * x, 1e-5) << p.Label;
    EXPECT_NEAR(p.Y, z - half * x, 1e-5) << p.Label;
}

// The dashed segments of a figure as pairs of point indices.
std::set<std::pair<int, int>> DashedEdges(const Figure& f) {
    std::set<std::pair<int, int>> dashed;
    const auto index = [&](double x, double y) {
        for (std::size_t i = 0; i < f.Points.size(); ++i)
            if (std::abs(f.Points[i].X - x) < 1e-9 && std::abs(f.Points[i].Y - y) < 1e-9) return static_cast<int>(i);
        return -1;
    };
    for (const worked::FigureSegment& s : f.Segments)
        if (s.Style == StrokeStyle::Dashed) {
            const int a = index(s.X1, s.Y1);
            const int b = index(s.X2, s.Y2);
            dashed.insert({std::min(a, b), std::max(a, b)});
        }
    return dashed;
}

// The corner at the origin of the coordinate tetrahedron is behind the face
// x + y + z = 2: its three edges are hidden, the other three are not.
TEST(Figure, PyramidHidesTheCornerBehindItsFrontFace) {
    const Figure f =
        PyramidFigure(P3(0, 0, 0, "A"), P3(2, 0, 0, "B"), P3(0, 2, 0, "C"), P3(0, 0, 2, "D"), std::nullopt);
    ASSERT_EQ(f.Points.size(), 4U);
    EXPECT_EQ(f.Space, worked::FigureSpace::Space);
    EXPECT_FALSE(f.Axes);
    EXPECT_EQ(f.Segments.size(), 6U);
    const std::set<std::pair<int, int>> expected{{0, 1}, {0, 2}, {0, 3}};
    EXPECT_EQ(DashedEdges(f), expected);
    ExpectProjected(f.Points[1], 2, 0, 0);
    // The label of the hidden corner points away from the others.
    EXPECT_GT(f.Points[3].LabelDY, 0.9);
    EXPECT_GT(f.Points[2].LabelDX, 0.9);
}

// Points of space with the segments asked for, in their styles.
TEST(Figure, SpacePointsAreProjectedWithTheirSegments) {
    const Figure f = SpaceFigure({P3(4, -2, 6, "M"), P3(-3, 5, 1, "N")}, {{0, 1, StrokeStyle::Dashed}, {0, 2}});
    ASSERT_EQ(f.Points.size(), 2U);
    ExpectProjected(f.Points[0], 4, -2, 6);
    ExpectProjected(f.Points[1], -3, 5, 1);
    ASSERT_EQ(f.Segments.size(), 1U);
    EXPECT_EQ(f.Segments[0].Style, StrokeStyle::Dashed);
    EXPECT_EQ(f.Segments[0].X2, f.Points[1].X);
}

// Whether the point (x, y) of the drawing is strictly inside the triangle.
bool Inside(double x, double y, const std::array<std::array<double, 2>, 3>& t) {
    double sign = 0;
    for (int i = 0; i < 3; ++i) {
        const auto& p = t[static_cast<std::size_t>(i)];
        const auto& q = t[static_cast<std::size_t>((i + 1) % 3)];
        const double cross = (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0]);
        if (std::abs(cross) < 1e-7) return false;
        if (sign != 0 && (cross > 0) != (sign > 0)) return false;
        sign = cross;
    }
    return true;
}

// Random pyramids of small integers: an edge is dashed exactly when some face
// lies in front of a point of it, found by the depth along the direction of
// projection (1, √2/4, √2/4) where the face covers the midpoint in the drawing.
// Every vertex is where the projection puts it; the foot and the height are
// drawn, dashed and marked.
TEST(Figure, PyramidDashesExactlyTheEdgesBehindAFace) {
    std::mt19937 random(29);
    std::uniform_int_distribution<int> coordinate(-5, 5);
    const double k = std::sqrt(2.0) / 4;
    int checked = 0;
    for (int trial = 0; trial < 400; ++trial) {
        std::array<std::array<double, 3>, 4> v{};
        std::vector<DrawnSpacePoint> points;
        for (int i = 0; i < 4; ++i) {
            const int x = coordinate(random);
            const int y = coordinate(random);
            const int z = coordinate(random);
            v[static_cast<std::size_t>(i)] = {double(x), double(y), double(z)};
            points.push_back(P3(x, y, z, std::string(1, static_cast<char>('A' + i))));
        }
        const auto sub = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
            return std::array<double, 3>{a[0] - b[0], a[1] - b[1], a[2] - b[2]};
        };
        const auto cross = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
            return std::array<double, 3>{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                                         a[0] * b[1] - a[1] * b[0]};
        };
        const auto dot = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
            return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
        };
        const std::array<double, 3> d{1, k, k};
        // Skip flat pyramids and faces seen edge-on, where neither answer is wrong.
        if (std::abs(dot(cross(sub(v[1], v[0]), sub(v[2], v[0])), sub(v[3], v[0]))) < 0.5) continue;
        bool edgeOn = false;
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j)
                for (int l = j + 1; l < 4; ++l)
                    if (std::abs(dot(cross(sub(v[static_cast<std::size_t>(j)], v[static_cast<std::size_t>(i)]),
                                           sub(v[static_cast<std::size_t>(l)], v[static_cast<std::size_t>(i)])),
                                     d)) < 1e-6)
                        edgeOn = true;
        if (edgeOn) continue;
        const DrawnSpacePoint foot = P3(100, 100, 100, "H");
        const Figure f = PyramidFigure(points[0], points[1], points[2], points[3], foot);
        ASSERT_EQ(f.Points.size(), 5U);
        for (std::size_t i = 0; i < 4; ++i)
            ExpectProjected(f.Points[i], v[i][0], v[i][1], v[i][2]);
        EXPECT_EQ(f.Points[4].Mark, worked::PointMark::Foot);
        std::set<std::pair<int, int>> expected;
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j) {
                // Two places along the edge: a diagonal of the drawing may cross
                // the other at one of them, on a face's side.
                for (const double along : {1.0 / 3, 0.6}) {
                    std::array<double, 3> mid{};
                    for (int c = 0; c < 3; ++c)
                        mid[static_cast<std::size_t>(c)] =
                            v[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)] * (1 - along) +
                            v[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)] * along;
                    const double mu = mid[1] - k * mid[0];
                    const double mv = mid[2] - k * mid[0];
                    for (int face = 0; face < 4; ++face) {
                        if (face != i && face != j) continue; // the two faces at the edge cannot hide it
                        std::array<std::array<double, 3>, 3> t3{};
                        std::array<std::array<double, 2>, 3> t2{};
                        int n = 0;
                        for (int m = 0; m < 4; ++m)
                            if (m != face) {
                                t3[static_cast<std::size_t>(n)] = v[static_cast<std::size_t>(m)];
                                t2[static_cast<std::size_t>(n)] = {
                                    v[static_cast<std::size_t>(m)][1] - k * v[static_cast<std::size_t>(m)][0],
                                    v[static_cast<std::size_t>(m)][2] - k * v[static_cast<std::size_t>(m)][0]};
                                ++n;
                            }
                        if (!Inside(mu, mv, t2)) continue;
                        const auto normal = cross(sub(t3[1], t3[0]), sub(t3[2], t3[0]));
                        const double depth = dot(normal, sub(t3[0], mid)) / dot(normal, d);
                        if (depth > 1e-9) expected.insert({i, j});
                    }
                }
            }
        std::set<std::pair<int, int>> dashed = DashedEdges(f);
        EXPECT_EQ(dashed.erase({3, 4}), 1U) << "the height from D";
        EXPECT_EQ(dashed, expected) << "trial " << trial;
        ++checked;
    }
    EXPECT_GT(checked, 200);
}

// A triangle of the plane with a dashed height and a line: the frame holds the
// points and the origin, the unit marks are whole numbers at their places, and
// each line's ends lie on the frame and on the line.
TEST(Figure, PlaneHasAxesAndClipsLinesToTheFrame) {
    const std::vector<DrawnPlanePoint> points{
        {ExactRational(1), ExactRational(1), "A", worked::PointMark::Dot},
        {ExactRational(5), ExactRational(2), "B", worked::PointMark::Dot},
        {ExactRational(2), ExactRational(4), "C", worked::PointMark::Dot},
        {ExactRational(3, 2), ExactRational(-1, 3), "M0", worked::PointMark::Foot},
    };
    // The height from C to AB: 4x + y - 12 = 0; AB: x - 4y + 3 = 0.
    const std::vector<DrawnLine> lines{{4, 1, -12, "h", StrokeStyle::Dashed}, {1, -4, 3, "AB", StrokeStyle::Solid}};
    const Figure f = PlaneFigure(points, {{0, 1}, {1, 2}, {2, 0}, {0, 7}}, lines);
    EXPECT_TRUE(f.Axes);
    ASSERT_EQ(f.Points.size(), 4U);
    EXPECT_DOUBLE_EQ(f.Points[3].X, 1.5);
    EXPECT_NEAR(f.Points[3].Y, -1.0 / 3, 1e-6);
    EXPECT_EQ(f.Points[3].Mark, worked::PointMark::Foot);
    for (const auto& p : f.Points) {
        EXPECT_LT(f.MinX, p.X);
        EXPECT_GT(f.MaxX, p.X);
        EXPECT_LT(f.MinY, p.Y);
        EXPECT_GT(f.MaxY, p.Y);
    }
    EXPECT_LT(f.MinX, 0);
    EXPECT_LT(f.MinY, 0);
    EXPECT_EQ(f.Segments.size(), 3U) << "the segment to a point that does not exist is left out";
    std::vector<std::string> xTicks;
    for (const auto& tick : f.Ticks) {
        EXPECT_NE(tick.At, 0);
        EXPECT_EQ(tick.Label, std::to_string(static_cast<int>(tick.At)));
        if (tick.OnX) xTicks.push_back(tick.Label);
    }
    EXPECT_EQ(xTicks, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    ASSERT_EQ(f.Lines.size(), 2U);
    EXPECT_EQ(f.Lines[0].Style, StrokeStyle::Dashed);
    EXPECT_EQ(f.Lines[0].Label, "h");
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& s = f.Lines[i];
        const double a = i == 0 ? 4 : 1;
        const double b = i == 0 ? 1 : -4;
        const double c = i == 0 ? -12 : 3;
        for (const auto& [x, y] : {std::pair{s.X1, s.Y1}, std::pair{s.X2, s.Y2}}) {
            EXPECT_NEAR(a * x + b * y + c, 0, 1e-9);
            const bool onSide = std::abs(x - f.MinX) < 1e-9 || std::abs(x - f.MaxX) < 1e-9 ||
                                std::abs(y - f.MinY) < 1e-9 || std::abs(y - f.MaxY) < 1e-9;
            EXPECT_TRUE(onSide) << x << ' ' << y;
        }
    }
    // Each line is named at its end farther from the points and the axes.
    for (const auto& s : f.Lines) {
        const auto nearest = [&](double x, double y) {
            double least = std::min(std::abs(x), std::abs(y));
            for (const auto& p : f.Points)
                least = std::min(least, std::hypot(p.X - x, p.Y - y));
            return least;
        };
        EXPECT_GE(nearest(s.X2, s.Y2), nearest(s.X1, s.Y1)) << s.Label;
    }
    const DrawnLine ab = LineThrough(points[0], points[1], "AB");
    EXPECT_EQ(ab.A, 1);
    EXPECT_EQ(ab.B, -4);
    EXPECT_EQ(ab.C, 3);
    // A line that misses the frame is not drawn.
    EXPECT_TRUE(PlaneFigure(points, {}, {{1, 0, -100, "far", StrokeStyle::Solid}}).Lines.empty());
}

// Small fractions get fractional marks, written with the locale's separator.
TEST(Figure, PlaneMarksFractionsWithTheSeparator) {
    const ScopedDecimalSeparator comma(',');
    const Figure f = PlaneFigure({{ExactRational(1, 2), ExactRational(1, 4), "A", worked::PointMark::Dot}}, {}, {});
    std::vector<std::string> labels;
    for (const auto& tick : f.Ticks)
        if (tick.OnX) labels.push_back(tick.Label);
    EXPECT_EQ(labels, (std::vector<std::string>{"0,1", "0,2", "0,3", "0,4", "0,5"}));
}

TEST(Figure, NumbersAreHundredthsWithAPoint) {
    const ScopedDecimalSeparator comma(',');
    const std::vector<std::pair<double, std::string>> cases{
        {3, "3"},   {-1.5, "-1.5"}, {0.254, "0.25"},     {-0.004, "0"},   {1e300, "1000000000000000"},
        {NAN, "0"}, {0.1, "0.1"},   {-12.345, "-12.35"}, {99.999, "100"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(worked::FigureNumber(value), text) << value;
    EXPECT_EQ(DrawnCoordinate(0.5), ExactRational(1, 2));
    EXPECT_EQ(DrawnCoordinate(INFINITY), ExactRational(0));
}

// A number of the SVG ("-12.5"), read with its point whatever the C library's
// locale, and by hand: not every target's library reads doubles with from_chars.
double Number(const std::string& text) {
    double value = 0;
    double scale = 0;
    bool negative = false;
    for (const char c : text) {
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            scale = 1;
        } else if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            scale *= 10;
        }
    }
    if (scale > 0) value /= scale;
    return negative ? -value : value;
}

// Every face writes the one figure: the text its line, the JSON the figure's
// fields, the LaTeX a TikZ picture with TikZ loaded only then, the rich text an
// image by name, and the SVG each point's dot where the frame puts it and each
// label escaped.
TEST(Figure, EveryFaceWritesTheFigure) {
    Figure f = PyramidFigure(P3(0, 0, 0, "A"), P3(2, 0, 0, "B"), P3(0, 2, 0, "C"), P3(0, 0, 2, "D"), P3(0, 0, 0, "H"));
    f.Points[2].Label = "C<&\"";
    worked::Solution solution;
    solution.Items.push_back(worked::Line{worked::LineKind::Text, "before"});
    solution.Items.push_back(f);

    EXPECT_EQ(worked::ItemText(solution.Items[1]), "Чертёж: на вкладке «Формулы»");

    const std::string json = worked::RenderJson(solution, {"geometry", true, false, "", std::nullopt});
    EXPECT_NE(json.find("{\"type\":\"figure\",\"space\":\"space\",\"frame\":["), std::string::npos) << json;
    EXPECT_NE(json.find("{\"at\":[-0.71,-0.71],\"label\":\"B\",\"mark\":\"dot\",\"labelDirection\":["),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"label\":\"C<&\\\"\""), std::string::npos);
    EXPECT_NE(json.find("\"mark\":\"foot\""), std::string::npos);

    const std::string latex = worked::RenderLatex(solution);
    EXPECT_NE(latex.find("\\usepackage{tikz}"), std::string::npos);
    EXPECT_NE(latex.find("\\begin{tikzpicture}"), std::string::npos);
    // The three hidden edges and the height.
    std::size_t dashed = 0;
    for (std::size_t at = latex.find(",dashed]"); at != std::string::npos; at = latex.find(",dashed]", at + 1))
        ++dashed;
    EXPECT_EQ(dashed, 4U);
    EXPECT_NE(latex.find("node{$\\text{C\\ensuremath{<}"), std::string::npos) << latex;
    worked::Solution plain;
    plain.Items.push_back(worked::Line{worked::LineKind::Text, "x"});
    EXPECT_EQ(worked::RenderLatex(plain).find("tikz"), std::string::npos);

    const std::string html = worked::RenderHtml(solution);
    EXPECT_NE(html.find("<img src=\"tavrix-figure:1\">"), std::string::npos);

    const std::string svg = worked::FigureSvg(f, 400);
    const double scale = 400 / (f.MaxX - f.MinX);
    const std::regex circle("<circle cx=\"([-0-9.]+)\" cy=\"([-0-9.]+)\"");
    std::vector<std::pair<double, double>> dots;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), circle); it != std::sregex_iterator(); ++it)
        dots.emplace_back(Number((*it)[1]), Number((*it)[2]));
    ASSERT_EQ(dots.size(), f.Points.size());
    for (std::size_t i = 0; i < dots.size(); ++i) {
        EXPECT_NEAR(dots[i].first, (f.Points[i].X - f.MinX) * std::min(scale, 480 / (f.MaxY - f.MinY)), 0.01);
        EXPECT_NEAR(dots[i].second, (f.MaxY - f.Points[i].Y) * std::min(scale, 480 / (f.MaxY - f.MinY)), 0.01);
    }
    EXPECT_NE(svg.find(">C&lt;&amp;&quot;</text>"), std::string::npos);
    EXPECT_EQ(svg.find("C<"), std::string::npos);
    EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);
}

} // namespace
} // namespace tavrix::geometry
