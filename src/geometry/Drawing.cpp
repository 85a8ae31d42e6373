#include "geometry/Drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "platform/Locale.h"

namespace tavrix::geometry {

using worked::Figure;
using worked::FigurePoint;
using worked::FigureSegment;
using worked::StrokeStyle;

namespace {

// √2/4, the factor of the receding axis: the double nearest to it.
constexpr double Recession = 0.35355339059327376220;

// A rational as a double for drawing: rounded to a millionth through integers
// (error at most 5·10^-7 plus one rounding of the double), and clamped to ±10^15
// so that no coordinate of a figure is infinite. Only the place of a stroke
// depends on it, never a decision.
double Approximate(const ExactRational& value) {
    using boost::multiprecision::cpp_int;
    const cpp_int scaled = numerator(value) * 1000000;
    const cpp_int& den = denominator(value);
    cpp_int q = scaled / den;
    const cpp_int r = scaled % den;
    if (abs(r) * 2 >= den) q += value.sign() < 0 ? -1 : 1;
    const cpp_int limit = cpp_int(1000000000000000LL) * 1000000;
    if (q > limit) q = limit;
    if (q < -limit) q = -limit;
    return static_cast<double>(q.convert_to<long long>()) / 1e6;
}

// The frame around the given points' extent: a margin of an eighth of the
// larger side on every side, and neither side under a third of the other.
void FrameAround(Figure& figure, double minX, double minY, double maxX, double maxY) {
    double span = std::max(maxX - minX, maxY - minY);
    if (!(span > 1e-9)) span = 2;
    const double least = span / 3;
    if (maxX - minX < least) {
        const double mid = (minX + maxX) / 2;
        minX = mid - least / 2;
        maxX = mid + least / 2;
    }
    if (maxY - minY < least) {
        const double mid = (minY + maxY) / 2;
        minY = mid - least / 2;
        maxY = mid + least / 2;
    }
    const double margin = span / 8;
    figure.MinX = minX - margin;
    figure.MinY = minY - margin;
    figure.MaxX = maxX + margin;
    figure.MaxY = maxY + margin;
}

// The labels point away from the centre of the points; a point at the centre
// has its label above and to the right.
void DirectLabels(Figure& figure) {
    if (figure.Points.empty()) return;
    double cx = 0;
    double cy = 0;
    for (const FigurePoint& p : figure.Points) {
        cx += p.X;
        cy += p.Y;
    }
    cx /= static_cast<double>(figure.Points.size());
    cy /= static_cast<double>(figure.Points.size());
    const double scale = std::max(figure.MaxX - figure.MinX, figure.MaxY - figure.MinY);
    for (FigurePoint& p : figure.Points) {
        const double dx = p.X - cx;
        const double dy = p.Y - cy;
        const double length = std::hypot(dx, dy);
        if (length <= scale * 1e-6) {
            p.LabelDX = std::sqrt(0.5);
            p.LabelDY = std::sqrt(0.5);
        } else {
            p.LabelDX = dx / length;
            p.LabelDY = dy / length;
        }
    }
}

// The number m·10^e·i as the axes write it, with the locale's separator.
std::string TickLabel(long long units, int exponent) {
    const bool negative = units < 0;
    std::string digits = std::to_string(negative ? -units : units);
    if (exponent >= 0) {
        digits.append(static_cast<std::size_t>(exponent), '0');
    } else {
        const auto decimals = static_cast<std::size_t>(-exponent);
        if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
        digits.insert(digits.size() - decimals, 1, DecimalSeparator);
        while (digits.back() == '0')
            digits.pop_back();
        if (digits.back() == DecimalSeparator) digits.pop_back();
    }
    return negative ? "-" + digits : digits;
}

// Unit marks at the multiples of the step 1, 2 or 5 times 10^e that gives at
// most ten to the larger side, none at 0 nor within half a step of an arrow.
void AddTicks(Figure& figure) {
    const double span = std::max(figure.MaxX - figure.MinX, figure.MaxY - figure.MinY);
    // The powers of ten as the compiler rounds their literals, the same on every target.
    constexpr std::array<double, 22> powers{1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,
                                            1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    int exponent = 15;
    int mantissa = 5;
    double step = 5e15;
    const std::array<int, 3> mantissas{1, 2, 5};
    for (std::size_t power = 0; power < powers.size(); ++power) {
        const int e = static_cast<int>(power) - 6;
        bool found = false;
        for (int m : mantissas) {
            const double s = m * powers[power];
            if (span / s <= 10) {
                exponent = e;
                mantissa = m;
                step = s;
                found = true;
                break;
            }
        }
        if (found) break;
    }
    const auto mark = [&](bool onX, double low, double high) {
        const auto first = static_cast<long long>(std::ceil(low / step));
        const auto last = static_cast<long long>(std::floor((high - step / 2) / step));
        for (long long i = first; i <= last; ++i) {
            if (i == 0) continue;
            figure.Ticks.push_back({onX, static_cast<double>(i) * step, TickLabel(i * mantissa, exponent)});
        }
    };
    mark(true, figure.MinX, figure.MaxX);
    mark(false, figure.MinY, figure.MaxY);
}

// The part of the line a·x + b·y + c = 0 inside the frame (its ends on the
// frame's sides), or nothing when it misses the frame.
std::optional<FigureSegment> ClipLine(const Figure& f, double a, double b, double c) {
    std::vector<std::array<double, 2>> ends;
    const auto keep = [&](double x, double y) {
        const double tolerance = 1e-9 * std::max(f.MaxX - f.MinX, f.MaxY - f.MinY);
        if (x < f.MinX - tolerance || x > f.MaxX + tolerance || y < f.MinY - tolerance || y > f.MaxY + tolerance)
            return;
        ends.push_back({std::clamp(x, f.MinX, f.MaxX), std::clamp(y, f.MinY, f.MaxY)});
    };
    if (b != 0) {
        keep(f.MinX, -(a * f.MinX + c) / b);
        keep(f.MaxX, -(a * f.MaxX + c) / b);
    }
    if (a != 0) {
        keep(-(b * f.MinY + c) / a, f.MinY);
        keep(-(b * f.MaxY + c) / a, f.MaxY);
    }
    if (ends.size() < 2) return std::nullopt;
    // The two ends farthest apart along the line's direction (-b, a).
    const auto along = [&](const std::array<double, 2>& p) { return -b * p[0] + a * p[1]; };
    const auto [low, high] = std::minmax_element(ends.begin(), ends.end(),
                                                 [&](const auto& p, const auto& q) { return along(p) < along(q); });
    if (along(*high) - along(*low) <= 0) return std::nullopt;
    FigureSegment s;
    s.X1 = (*low)[0];
    s.Y1 = (*low)[1];
    s.X2 = (*high)[0];
    s.Y2 = (*high)[1];
    return s;
}

void AddSegments(Figure& figure, const std::vector<DrawnSegment>& segments) {
    const int count = static_cast<int>(figure.Points.size());
    for (const DrawnSegment& s : segments) {
        if (s.From < 0 || s.From >= count || s.To < 0 || s.To >= count) continue;
        const FigurePoint& p = figure.Points[static_cast<std::size_t>(s.From)];
        const FigurePoint& q = figure.Points[static_cast<std::size_t>(s.To)];
        figure.Segments.push_back({p.X, p.Y, q.X, q.Y, s.Style, {}});
    }
}

void FrameAroundPoints(Figure& figure) {
    if (figure.Points.empty()) {
        FrameAround(figure, -1, -1, 1, 1);
        return;
    }
    double minX = figure.Points.front().X;
    double maxX = minX;
    double minY = figure.Points.front().Y;
    double maxY = minY;
    for (const FigurePoint& p : figure.Points) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    FrameAround(figure, minX, minY, maxX, maxY);
}

FigurePoint SpacePoint(const DrawnSpacePoint& p) {
    const Projected at = ObliqueProjection(p.X, p.Y, p.Z);
    FigurePoint out;
    out.X = at.U;
    out.Y = at.V;
    out.Label = p.Name;
    out.Mark = p.Mark;
    return out;
}

struct Vector3 {
    ExactRational X, Y, Z;
};

Vector3 Minus(const DrawnSpacePoint& p, const DrawnSpacePoint& q) {
    return {p.X - q.X, p.Y - q.Y, p.Z - q.Z};
}

Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

ExactRational Dot(const Vector3& a, const Vector3& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

// The sign of a + b·√2, exactly: by the signs alone when they agree, else by
// comparing a² with 2b².
int SignWithRootTwo(const ExactRational& a, const ExactRational& b) {
    const int sa = a.sign();
    const int sb = b.sign();
    if (sa >= 0 && sb >= 0) return sa + sb > 0 ? 1 : 0;
    if (sa <= 0 && sb <= 0) return -1;
    const ExactRational difference = a * a - 2 * b * b;
    const int bigger = difference.sign();
    return sa > 0 ? bigger : -bigger;
}

} // namespace

Projected ObliqueProjection(const ExactRational& x, const ExactRational& y, const ExactRational& z) {
    const double dx = Approximate(x);
    return {Approximate(y) - Recession * dx, Approximate(z) - Recession * dx};
}

ExactRational DrawnCoordinate(double value) {
    if (!std::isfinite(value)) return 0;
    return ExactRational(value);
}

// The projection runs along d = (1, √2/4, √2/4): points along d meet at one
// place of the drawing, and the larger x the nearer the viewer. A face with
// outward normal n is seen from the front when n·d > 0, that is when
// n_x + √2·(n_y + n_z)/4 > 0; this is also the orientation of its projected
// triangle, taken counter-clockwise as seen from outside.
int FaceTowardViewer(const DrawnSpacePoint& p, const DrawnSpacePoint& q, const DrawnSpacePoint& r,
                     const DrawnSpacePoint& s) {
    Vector3 n = Cross(Minus(q, p), Minus(r, p));
    const int inward = Dot(n, Minus(s, p)).sign();
    if (inward > 0) n = {-n.X, -n.Y, -n.Z};
    if (inward == 0) return 0;
    return SignWithRootTwo(n.X, (n.Y + n.Z) / 4);
}

DrawnLine LineThrough(const DrawnPlanePoint& p, const DrawnPlanePoint& q, std::string name, StrokeStyle style) {
    DrawnLine line;
    line.A = q.Y - p.Y;
    line.B = p.X - q.X;
    line.C = -(line.A * p.X + line.B * p.Y);
    line.Name = std::move(name);
    line.Style = style;
    return line;
}

worked::Figure PlaneFigure(const std::vector<DrawnPlanePoint>& points, const std::vector<DrawnSegment>& segments,
                           const std::vector<DrawnLine>& lines) {
    Figure figure;
    figure.Space = worked::FigureSpace::Plane;
    figure.Axes = true;
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
    for (const DrawnPlanePoint& p : points) {
        FigurePoint out;
        out.X = Approximate(p.X);
        out.Y = Approximate(p.Y);
        out.Label = p.Name;
        out.Mark = p.Mark;
        minX = std::min(minX, out.X);
        maxX = std::max(maxX, out.X);
        minY = std::min(minY, out.Y);
        maxY = std::max(maxY, out.Y);
        figure.Points.push_back(std::move(out));
    }
    FrameAround(figure, minX, minY, maxX, maxY);
    AddTicks(figure);
    AddSegments(figure, segments);
    for (const DrawnLine& line : lines) {
        if (line.A.is_zero() && line.B.is_zero()) continue;
        std::optional<FigureSegment> s =
            ClipLine(figure, Approximate(line.A), Approximate(line.B), Approximate(line.C));
        if (!s) continue;
        s->Style = line.Style;
        s->Label = line.Name;
        // The name goes at the second end: the one farther from every point and the axes.
        const auto nearest = [&](double x, double y) {
            double least = std::min(std::abs(x), std::abs(y));
            for (const FigurePoint& p : figure.Points)
                least = std::min(least, std::hypot(p.X - x, p.Y - y));
            return least;
        };
        if (nearest(s->X2, s->Y2) < nearest(s->X1, s->Y1)) {
            std::swap(s->X1, s->X2);
            std::swap(s->Y1, s->Y2);
        }
        figure.Lines.push_back(std::move(*s));
    }
    DirectLabels(figure);
    return figure;
}

worked::Figure PyramidFigure(const DrawnSpacePoint& a, const DrawnSpacePoint& b, const DrawnSpacePoint& c,
                             const DrawnSpacePoint& d, const std::optional<DrawnSpacePoint>& foot) {
    const std::array<const DrawnSpacePoint*, 4> v{&a, &b, &c, &d};
    // Face i is the one without vertex i.
    std::array<int, 4> toward{};
    for (int i = 0; i < 4; ++i) {
        std::array<const DrawnSpacePoint*, 3> face{};
        int k = 0;
        for (int j = 0; j < 4; ++j)
            if (j != i) face[static_cast<std::size_t>(k++)] = v[static_cast<std::size_t>(j)];
        toward[static_cast<std::size_t>(i)] =
            FaceTowardViewer(*face[0], *face[1], *face[2], *v[static_cast<std::size_t>(i)]);
    }
    Figure figure;
    figure.Space = worked::FigureSpace::Space;
    for (const DrawnSpacePoint* p : v)
        figure.Points.push_back(SpacePoint(*p));
    // The edge ij lies on the two faces without k and without l, the other two vertices.
    std::vector<DrawnSegment> edges;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            int others[2];
            int k = 0;
            for (int m = 0; m < 4; ++m)
                if (m != i && m != j) others[k++] = m;
            const bool hidden =
                toward[static_cast<std::size_t>(others[0])] < 0 && toward[static_cast<std::size_t>(others[1])] < 0;
            edges.push_back({i, j, hidden ? StrokeStyle::Dashed : StrokeStyle::Solid});
        }
    if (foot) {
        DrawnSpacePoint marked = *foot;
        marked.Mark = worked::PointMark::Foot;
        figure.Points.push_back(SpacePoint(marked));
        edges.push_back({3, 4, StrokeStyle::Dashed});
    }
    FrameAroundPoints(figure);
    AddSegments(figure, edges);
    DirectLabels(figure);
    return figure;
}

worked::Figure SpaceFigure(const std::vector<DrawnSpacePoint>& points, const std::vector<DrawnSegment>& segments) {
    Figure figure;
    figure.Space = worked::FigureSpace::Space;
    for (const DrawnSpacePoint& p : points)
        figure.Points.push_back(SpacePoint(p));
    FrameAroundPoints(figure);
    AddSegments(figure, segments);
    DirectLabels(figure);
    return figure;
}

} // namespace tavrix::geometry
