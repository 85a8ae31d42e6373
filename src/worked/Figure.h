// A drawing of a run as data: what the geometry engine decided to draw, in the
// figure's own 2-D coordinates (x to the right, y up, one unit of the task's
// plane or of the projection), which every face (JSON, LaTeX, the window's and
// the page's SVG) only writes out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::worked {

// The space a figure shows: a task of the plane (its own axes) or of space (an
// oblique projection, no axes).
enum class FigureSpace : std::uint8_t { Plane, Space };

// How a stroke is drawn: solid, or dashed (an edge that a face hides, a height,
// a median).
enum class StrokeStyle : std::uint8_t { Solid, Dashed };

// How a point is marked: a dot, or the foot of a height (a small square).
enum class PointMark : std::uint8_t { Dot, Foot };

struct FigurePoint {
    double X = 0;
    double Y = 0;
    // The point's name as the entry wrote it ("A", "M0"; empty for none).
    std::string Label;
    PointMark Mark = PointMark::Dot;
    // Where the label goes from the point: a unit vector in figure coordinates;
    // a face puts the label's centre at the point plus this times its offset.
    double LabelDX = 1;
    double LabelDY = 1;
};

// A straight stroke from (X1, Y1) to (X2, Y2); a line of the task is one too,
// already clipped to the frame.
struct FigureSegment {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    StrokeStyle Style = StrokeStyle::Solid;
    // A line's name, written near its second end; empty for an edge or a side.
    std::string Label;
};

// A unit mark on an axis of the plane: at X on the x-axis (OnX) or at Y on the
// y-axis, with its number ("1", "-2", "10").
struct FigureTick {
    bool OnX = true;
    double At = 0;
    std::string Label;
};

struct Figure {
    FigureSpace Space = FigureSpace::Plane;
    // The frame that holds everything drawn, margin included.
    double MinX = 0;
    double MinY = 0;
    double MaxX = 1;
    double MaxY = 1;
    // The plane's two axes, through the origin across the frame with arrows at
    // their positive ends and their names «x», «y», and their unit marks.
    bool Axes = false;
    std::vector<FigureTick> Ticks;
    // Drawn in this order: segments (edges, sides, heights), lines, points.
    std::vector<FigureSegment> Segments;
    std::vector<FigureSegment> Lines;
    std::vector<FigurePoint> Points;
};

// A figure coordinate as every face writes it: rounded to hundredths, "." as
// the separator whatever the locale, no exponent, no "-0" ("3", "-1.5", "0.25").
std::string FigureNumber(double value);

// The figure as a complete SVG document (XML-escaped labels, y flipped to the
// screen's downward axis, about `width` pixels wide), for the window's
// «Формулы» tab and its printout.
std::string FigureSvg(const Figure& figure, int width = 420);

// The figure as a TikZ picture (\begin{tikzpicture} … \end{tikzpicture}), about
// `widthCm` centimetres wide, for the LaTeX document.
std::string FigureTikz(const Figure& figure, double widthCm = 9);

// The one line the result field gets for a figure.
inline constexpr std::string_view FigureTextLine = "Чертёж: на вкладке «Формулы»";

} // namespace tavrix::worked
