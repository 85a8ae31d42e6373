// The figure of a geometry run: what to draw of its points, segments and lines,
// decided once here and recorded as a worked::Figure that every face draws.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exact/ExactRational.h"
#include "worked/Figure.h"

namespace tavrix::geometry {

struct DrawnPlanePoint {
    ExactRational X;
    ExactRational Y;
    std::string Name;
    worked::PointMark Mark = worked::PointMark::Dot;
};

struct DrawnSpacePoint {
    ExactRational X;
    ExactRational Y;
    ExactRational Z;
    std::string Name;
    worked::PointMark Mark = worked::PointMark::Dot;
};

// A segment between two of the figure's points, by their indices in the list
// of points given with it (a side solid; a height or a median dashed).
struct DrawnSegment {
    int From = 0;
    int To = 1;
    worked::StrokeStyle Style = worked::StrokeStyle::Solid;
};

// A line of the plane A·x + B·y + C = 0 (A and B not both zero), drawn across
// the frame with its name (a height or a median dashed).
struct DrawnLine {
    ExactRational A;
    ExactRational B;
    ExactRational C;
    std::string Name;
    worked::StrokeStyle Style = worked::StrokeStyle::Solid;
};

// The line through two distinct points p and q: (y_q - y_p)·x - (x_q - x_p)·y + … = 0.
DrawnLine LineThrough(const DrawnPlanePoint& p, const DrawnPlanePoint& q, std::string name,
                      worked::StrokeStyle style = worked::StrokeStyle::Solid);

// The figure of the plane: its axes with unit marks (1, 2 or 5 times a power
// of ten, at most about ten to an axis), the points labelled away from their
// centre, the segments, and the lines clipped to the frame, each named at the
// end farther from the points and the axes; the frame holds every point and
// the origin with a margin of an eighth of its larger side. A line that misses
// the frame is not drawn; a segment with an index out of range is left out.
// Coordinates are the rationals rounded to millionths (then to a double), the
// clipped ends computed in doubles: only where a stroke goes depends on them,
// within a millionth of the frame's size, never what is drawn.
worked::Figure PlaneFigure(const std::vector<DrawnPlanePoint>& points, const std::vector<DrawnSegment>& segments,
                           const std::vector<DrawnLine>& lines);

// Where the oblique projection of school textbooks puts a point of space: y to
// the right, z up, x toward the viewer along the diagonal down and to the
// left, halved: (u, v) = (y - x·√2/4, z - x·√2/4), in doubles from the
// coordinates rounded to millionths (off by at most about 10^-6 of them).
struct Projected {
    double U = 0;
    double V = 0;
};
Projected ObliqueProjection(const ExactRational& x, const ExactRational& y, const ExactRational& z);

// The pyramid ABCD in the oblique projection: its six edges, those that faces
// nearer the viewer hide dashed (an edge is hidden when both faces at it turn
// away from the viewer, decided exactly on the rational coordinates), the
// vertices labelled away from the pyramid's centre, and, when `foot` is given,
// the height from D to it dashed and the foot marked. A flat pyramid (its four
// vertices in one plane) hides nothing.
worked::Figure PyramidFigure(const DrawnSpacePoint& a, const DrawnSpacePoint& b, const DrawnSpacePoint& c,
                             const DrawnSpacePoint& d, const std::optional<DrawnSpacePoint>& foot = std::nullopt);

// Any points of space and segments between them in the oblique projection, in
// the styles given (nothing hidden is decided here).
worked::Figure SpaceFigure(const std::vector<DrawnSpacePoint>& points, const std::vector<DrawnSegment>& segments);

// Number mode's coordinates: each Double is its exact rational (a non-finite
// one is 0), so the same figure as for those rationals.
ExactRational DrawnCoordinate(double value);

// Whether the face PQR of a tetrahedron with the fourth vertex S turns toward
// the viewer of the oblique projection: 1 toward, -1 away, 0 edge-on (or a
// degenerate face), decided exactly.
int FaceTowardViewer(const DrawnSpacePoint& p, const DrawnSpacePoint& q, const DrawnSpacePoint& r,
                     const DrawnSpacePoint& s);

} // namespace tavrix::geometry
