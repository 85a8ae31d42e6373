// Lines through two points, the answer lines of a line, and the lines of a
// triangle: its heights, medians and parallels.
#include "geometry/Flats.h"

#include "geometry/FlatCommon.h"
#include "platform/Exceptions.h"

namespace tavrix::geometry {

using namespace flat;

// The two-point form (x - x1)/(x2 - x1) = ..., then the line's forms.
template <typename N>
typename FlatWorker<N>::Line FlatWorker<N>::LineThrough(const std::string& key, const std::string& a, const Vec& p,
                                                        const std::string& b, const Vec& q) {
    // The names a and b serve only the error message; the geometry comes from p and q, so a caller
    // may pass a computed point such as a midpoint.
    Line line;
    line.Point = p;
    for (std::size_t i = 0; i < p.size(); ++i)
        line.Direction.push_back(q[i] - p[i]);
    // Has to precede both Reduced and the fractions below: equal points give a zero direction,
    // which fixes no line.
    if (ZeroVector(line.Direction))
        throw Exception("Точки " + a + " и " + b + " совпадают: прямая через них не единственна");
    // The unreduced difference is kept for the working, while the returned line carries the
    // reduced direction.
    const Vec raw = line.Direction;
    line.Direction = Reduced(raw);
    const std::string_view prefix = "прямая(";
    // Strips the wrapper and its closing bracket, so прямая(AB) is named AB. Any other key, such
    // as медиана(A,BC), becomes the name whole.
    line.Name = key.rfind(prefix, 0) == 0 ? key.substr(prefix.size(), key.size() - prefix.size() - 1) : key;
    // Only the recording depends on the key; the line is built and returned on every call.
    if (FirstTime(key)) {
        // (x - x1)/(x2 - x1) = (y - y1)/(y2 - y1) = …
        std::vector<worked::Expr> parts;
        for (std::size_t i = 0; i < p.size(); ++i)
            parts.push_back(worked::Quotient(
                ShiftedAxis(i, p[i]),
                worked::Sum({{'+', Leaf(q[i])}, {'-', N::Sign(p[i]) < 0 ? worked::Fence(Leaf(p[i])) : Leaf(p[i])}})));
        // The first fraction opens the chain and the others are joined by equals signs, so p needs
        // at least one coordinate.
        worked::ChainBuilder form = worked::Chain(std::move(parts[0]));
        for (std::size_t i = 1; i < parts.size(); ++i)
            form = std::move(form).Equals(std::move(parts[i]));
        Record(std::move(form));
        Record(Canonical(Line{p, raw, {}}));
        // The second canonical form is left out when reduction changed nothing, or the same line
        // would appear twice.
        if (!(raw == line.Direction)) Record(Canonical(line));
        if (dimension_ == 2) {
            const Plane general = GeneralOf(line);
            Record(Equation(general.Normal, general.D));
        }
    }
    return line;
}

// A line's answer lines: in space canonical, then parametric; in the plane its
// general equation, then y = kx + b.
template <typename N> void FlatWorker<N>::LineAnswer(const std::string& name, const Line& line) {
    // Lines in space return here, so only lines of the plane reach the figure below.
    if (dimension_ == 3) {
        EquationAnswer(TaskName(name), Canonical(line));
        Record(Parametric(line));
        return;
    }
    const Plane general = GeneralOf(line);
    EquationAnswer(TaskName(name), Equation(general.Normal, general.D));
    // On the figure a height is h, a median m, a parallel l, a line by its name or points.
    const bool height = name.rfind("высота(", 0) == 0;
    const bool median = name.rfind("медиана(", 0) == 0;
    // The prefixes tested here are those that HeightLine, Median and ParallelLine put into their
    // names; renaming one there without changing it here would lose the short label.
    std::string label = height ? "h" : median ? "m" : name.rfind("параллельная(", 0) == 0 ? "l" : name;
    const std::string_view prefix = "прямая(";
    if (label.rfind(prefix, 0) == 0) label = label.substr(prefix.size(), label.size() - prefix.size() - 1);
    // The last field is true for heights and medians and false for parallels and ordinary lines.
    w_.Figure.Lines.push_back({general.Normal[0], general.Normal[1], general.D, label, height || median});
    // A vertical line such as x - 3 = 0 has no y term, so it cannot be written as y = kx + b and
    // gets no slope form.
    if (!N::IsZero(general.Normal[1])) Record(Slope(general));
}

// Averages the two named points coordinate by coordinate: (1,-2) and (4,6) give (5/2, 2). The
// working goes in on the first request for this key, but the point is computed each time. Only the
// second addend is fenced when negative, since the first opens the sum and needs no brackets.
template <typename N> typename FlatWorker<N>::Vec FlatWorker<N>::Midpoint(const std::string& a, const std::string& b) {
    const Vec p = w_.Point(a);
    const Vec q = w_.Point(b);
    Vec m;
    std::vector<worked::Expr> put;
    for (std::size_t i = 0; i < p.size(); ++i) {
        m.push_back((p[i] + q[i]) / Value(2));
        put.push_back(worked::Quotient(
            worked::Sum({{'+', Leaf(p[i])}, {'+', N::Sign(q[i]) < 0 ? worked::Fence(Leaf(q[i])) : Leaf(q[i])}}),
            worked::Int(2)));
    }
    const std::string key = "середина(" + a + b + ")";
    if (FirstTime(key)) Record(worked::Chain(TaskName(key)).Equals(worked::Tuple(std::move(put))).Equals(Point(m)));
    return m;
}

// The height from C in the triangle of the plane: through C with AB as its normal.
template <typename N>
typename FlatWorker<N>::Line FlatWorker<N>::HeightLine(const std::string& c, const std::string& ab) {
    if (dimension_ != 2) throw Exception("высота(C,AB) — на плоскости; в пространстве — высота(D,ABC)");
    const Vec m = PointOf(c);
    const Line side = LineOf(ab);
    // In the plane PlaneByNormal yields a line's general equation. The side's direction serves as
    // the normal, which is what makes the result perpendicular to AB.
    const Plane height = PlaneByNormal("высота(" + c + "," + ab + ")", m, side.Direction, "s(" + ab + ")");
    // Turning the normal (A,B) by a right angle gives a direction along the line: for (3,4) it is
    // (-4,3), and 3·(-4) + 4·3 = 0.
    return Line{m, {-height.Normal[1], height.Normal[0]}, "высота(" + c + "," + ab + ")"};
}

// Joins A to the midpoint of BC, so Midpoint's working comes before the line's own. The side must
// parse as exactly two point names. If A is itself that midpoint, LineThrough throws, as the two
// points coincide.
template <typename N> typename FlatWorker<N>::Line FlatWorker<N>::Median(const std::string& a, const std::string& bc) {
    std::vector<std::string> names;
    if (!IsPointName(bc, 2, &names)) throw Exception("медиана(A,BC): сторона — две точки, а не «" + bc + "»");
    const Vec m = Midpoint(names[0], names[1]);
    const Vec p = PointOf(a);
    return LineThrough("медиана(" + a + "," + bc + ")", a, p, "середина(" + bc + ")", m);
}

// Takes the direction of the given line unchanged and moves it to C, so no new direction is
// computed or reduced. There is no test for C lying on the given line; the result then coincides
// with it. The working is recorded once under the line's full name, which is also its key.
template <typename N>
typename FlatWorker<N>::Line FlatWorker<N>::ParallelLine(const std::string& c, const std::string& given) {
    const Vec m = PointOf(c);
    const Line line = LineOf(given);
    Line parallel{m, line.Direction, "параллельная(" + c + "," + given + ")"};
    if (FirstTime(parallel.Name)) {
        std::vector<worked::Expr> coordinates;
        for (const Value& x : m)
            coordinates.push_back(Leaf(x));
        Record(worked::Series(
            {worked::Chain(worked::VectorName("s")).Equals(VectorOfName(false, given)).Equals(Point(line.Direction)),
             worked::Text(", через "), worked::Tuple(std::move(coordinates), worked::ListKind::Coordinates, c),
             worked::Text(": "), Canonical(parallel)}));
    }
    return parallel;
}

// The class is instantiated with the tasks (FlatTasks.cpp); here only the members
// this file defines, once for each arithmetic.
#define TAVRIX_FLAT_LINE_MEMBERS(N)                                                                                    \
    template FlatWorker<N>::Line FlatWorker<N>::LineThrough(const std::string&, const std::string&, const Vec&,        \
                                                            const std::string&, const Vec&);                           \
    template void FlatWorker<N>::LineAnswer(const std::string&, const Line&);                                          \
    template FlatWorker<N>::Vec FlatWorker<N>::Midpoint(const std::string&, const std::string&);                       \
    template FlatWorker<N>::Line FlatWorker<N>::HeightLine(const std::string&, const std::string&);                    \
    template FlatWorker<N>::Line FlatWorker<N>::Median(const std::string&, const std::string&);                        \
    template FlatWorker<N>::Line FlatWorker<N>::ParallelLine(const std::string&, const std::string&);

// The macro lists signatures by hand, so changing a parameter of a member above means changing its
// line there too.
TAVRIX_FLAT_LINE_MEMBERS(ExactNumbers)
TAVRIX_FLAT_LINE_MEMBERS(FloatNumbers)
#undef TAVRIX_FLAT_LINE_MEMBERS

} // namespace tavrix::geometry
