// The figure a geometry run records after its working: the pyramid with its
// height's foot, the triangle with the lines its tasks asked for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/Drawing.h"
#include "geometry/GeometryCommand.h"
#include "port/ResultField.h"
#include "shell/CommandRun.h"

namespace tavrix {
namespace {

// Runs geometry entries through the guarded command and inspects the figure left among the
// working's items. FigureOf prepares the field, runs the command and hands back the figure with a
// count; Labelled then finds points in it by name. The expectations in FigureOf are not fatal, so
// after a failed run the caller goes on with an empty figure, and the tests assert that a point
// was found before they read it. The last test runs the command itself, since FigureOf expects a
// figure to be there.
worked::Figure FigureOf(const std::string& entry, bool fractions, int& figures) {
    ResultField field;
    field.EntryText = entry;
    field.FractionMode = fractions;
    field.KeepWorking = true;
    EXPECT_FALSE(RunGuardedCommand(field, RunGeometryCommand).has_value()) << entry;
    figures = 0;
    worked::Figure figure;
    for (const worked::Item& item : field.Working.Items)
        if (const auto* f = std::get_if<worked::Figure>(&item)) {
            // The last figure wins if there are several; the count lets the caller insist on
            // exactly one.
            figure = *f;
            ++figures;
        }
    // The figure is the working's last item.
    EXPECT_TRUE(!field.Working.Items.empty() && std::holds_alternative<worked::Figure>(field.Working.Items.back()));
    return figure;
}

// Returns the first point with that label, or null. The pointer leads into the caller's figure, so
// the figure must outlive it and keep its points unchanged.
const worked::FigurePoint* Labelled(const worked::Figure& figure, const std::string& label) {
    for (const worked::FigurePoint& point : figure.Points)
        if (point.Label == label) return &point;
    return nullptr;
}

TEST(FlatFigure, ThePyramidWithItsHeightsFootInBothModes) {
    // The base normal is AB x AC = (3; -4; 2) x (2; -3; 1) = (2; 1; -1), with square 6. Its
    // product with AD = (1; -2; 5) is -5, so the foot is D + 5/6 n = (11/3; 11/6; 25/6).
    const std::string entry = "A(1; 3; 0)\r\nB(4; -1; 2)\r\nC(3; 0; 1)\r\nD(2; 1; 5)";
    for (const bool fractions : {true, false}) {
        int figures = 0;
        const worked::Figure figure = FigureOf(entry, fractions, figures);
        EXPECT_EQ(figures, 1);
        EXPECT_EQ(figure.Space, worked::FigureSpace::Space);
        // Each vertex where the oblique projection puts it; the foot (11/3; 11/6; 25/6) marked.
        const struct {
            const char* Label;
            // Numerators over one shared denominator, so the foot stays exact: A = (1; 3; 0)
            // becomes 6, 18, 0 over 6.
            int X, Y, Z, Denominator;
        } expected[] = {
            {"A", 6, 18, 0, 6}, {"B", 24, -6, 12, 6}, {"C", 18, 0, 6, 6}, {"D", 12, 6, 30, 6}, {"H", 22, 11, 25, 6}};
        for (const auto& e : expected) {
            const worked::FigurePoint* point = Labelled(figure, e.Label);
            ASSERT_NE(point, nullptr) << e.Label;
            // The expected place goes through the same projection as the drawing, from exact
            // coordinates; the tolerance only absorbs floating-point rounding.
            const geometry::Projected at =
                geometry::ObliqueProjection(ExactRational(e.X, e.Denominator), ExactRational(e.Y, e.Denominator),
                                            ExactRational(e.Z, e.Denominator));
            EXPECT_NEAR(point->X, at.U, 1e-9) << e.Label;
            EXPECT_NEAR(point->Y, at.V, 1e-9) << e.Label;
            // The label is wrapped in a string so that the text is compared, not two pointers.
            EXPECT_EQ(point->Mark, std::string(e.Label) == "H" ? worked::PointMark::Foot : worked::PointMark::Dot);
        }
        // Six edges and the height, which is dashed.
        ASSERT_EQ(figure.Segments.size(), 7u);
        // Neither pointer can be null here: the loop above has asserted both labels.
        const worked::FigurePoint* d = Labelled(figure, "D");
        const worked::FigurePoint* h = Labelled(figure, "H");
        bool height = false;
        for (const worked::FigureSegment& s : figure.Segments)
            if (std::abs(s.X1 - d->X) + std::abs(s.Y1 - d->Y) + std::abs(s.X2 - h->X) + std::abs(s.Y2 - h->Y) < 1e-9) {
                height = true;
                EXPECT_EQ(s.Style, worked::StrokeStyle::Dashed);
            }
        EXPECT_TRUE(height);
    }
}

TEST(FlatFigure, TheTriangleWithItsSidesAndTheLinesAskedFor) {
    int figures = 0;
    const worked::Figure figure = FigureOf("A(1; 2)\r\nB(5; -1)\r\nC(3; 4)", true, figures);
    EXPECT_EQ(figures, 1);
    EXPECT_EQ(figure.Space, worked::FigureSpace::Plane);
    EXPECT_TRUE(figure.Axes);
    // The first element names the tuple type, which the braced ones after it then take.
    for (const auto& [label, x, y] : {std::tuple{"A", 1, 2}, {"B", 5, -1}, {"C", 3, 4}}) {
        const worked::FigurePoint* point = Labelled(figure, label);
        ASSERT_NE(point, nullptr) << label;
        // Plane points carry the entered coordinates without projection, so small integers compare
        // exactly.
        EXPECT_EQ(point->X, x);
        EXPECT_EQ(point->Y, y);
    }
    // Sides are kept in Segments, while the height, median and parallel are in Lines, so the two
    // counts are separate.
    EXPECT_EQ(figure.Segments.size(), 3u);
    // Besides the sides, the height h and the median m (dashed) and the parallel l through C.
    int dashed = 0;
    for (const worked::FigureSegment& line : figure.Lines)
        if (line.Style == worked::StrokeStyle::Dashed) {
            ++dashed;
            EXPECT_TRUE(line.Label == "h" || line.Label == "m") << line.Label;
        }
    // Three lines with two of them dashed leave one that is not, the parallel.
    EXPECT_EQ(figure.Lines.size(), 3u);
    EXPECT_EQ(dashed, 2);
}

TEST(FlatFigure, VectorsAloneDrawNothing) {
    ResultField field;
    field.EntryText = "a = (1; 2; 3)\r\nb = (0; 1; 1)";
    field.FractionMode = true;
    field.KeepWorking = true;
    // The run must succeed, so the absence of a figure cannot come from an entry that was refused.
    EXPECT_FALSE(RunGuardedCommand(field, RunGeometryCommand).has_value());
    for (const worked::Item& item : field.Working.Items)
        EXPECT_FALSE(std::holds_alternative<worked::Figure>(item));
}

} // namespace
} // namespace tavrix
