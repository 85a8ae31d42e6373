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
    Line line;
    line.Point = p;
    for (std::size_t i = 0; i < p.size(); ++i)
        line.Direction.push_back(q[i] - p[i]);
    if (ZeroVector(line.Direction))
        throw Exception("Точки " + a + " и " + b + " совпадают: прямая через них не единственна");
    const Vec raw = line.Direction;
    line.Direction = Reduced(raw);
    const std::string_view prefix = "прямая(";
    line.Name = key.rfind(prefix, 0) == 0 ? key.substr(prefix.size(), key.size() - prefix.size() - 1) : key;
    if (FirstTime(key)) {
        std::string form;
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (i != 0) form += " = ";
            Line one{{p[i]}, {Value(1)}, {}};
            std::string numerator = CanonicalText(one);
            numerator = numerator.substr(0, numerator.rfind('/'));
            numerator.replace(numerator.find('x'), 1, Axes[i]);
            form += numerator + "/(" + Text(q[i]) + " - " + Bracketed(p[i]) + ")";
        }
        Say(form);
        Line unreduced{p, raw, {}};
        Say(CanonicalText(unreduced));
        if (!(raw == line.Direction)) Say(CanonicalText(line));
        if (dimension_ == 2) {
            const Plane general = GeneralOf(line);
            Say(EquationText(general.Normal, general.D));
        }
    }
    return line;
}

// A line's answer lines: in space canonical, then parametric; in the plane its
// general equation, then y = kx + b.
template <typename N> void FlatWorker<N>::LineAnswer(const std::string& name, const Line& line) {
    if (dimension_ == 3) {
        AnswerLine(name + ": ", CanonicalText(line), name);
        Say(ParametricText(line));
        return;
    }
    const Plane general = GeneralOf(line);
    AnswerLine(name + ": ", EquationText(general.Normal, general.D), name);
    // On the figure a height is h, a median m, a parallel l, a line by its name or points.
    const bool height = name.rfind("высота(", 0) == 0;
    const bool median = name.rfind("медиана(", 0) == 0;
    std::string label = height ? "h" : median ? "m" : name.rfind("параллельная(", 0) == 0 ? "l" : name;
    const std::string_view prefix = "прямая(";
    if (label.rfind(prefix, 0) == 0) label = label.substr(prefix.size(), label.size() - prefix.size() - 1);
    w_.Figure.Lines.push_back({general.Normal[0], general.Normal[1], general.D, label, height || median});
    if (!N::IsZero(general.Normal[1])) Say(SlopeText(general));
}

template <typename N> typename FlatWorker<N>::Vec FlatWorker<N>::Midpoint(const std::string& a, const std::string& b) {
    const Vec p = w_.Point(a);
    const Vec q = w_.Point(b);
    Vec m;
    std::string put;
    for (std::size_t i = 0; i < p.size(); ++i) {
        m.push_back((p[i] + q[i]) / Value(2));
        put += (i == 0 ? "(" : "; ") + std::string("(") + Text(p[i]) + " + " + Bracketed(q[i]) + ")/2";
    }
    const std::string key = "середина(" + a + b + ")";
    if (FirstTime(key)) Say(key + " = " + put + ") = " + Tuple(m));
    return m;
}

// The height from C in the triangle of the plane: through C with AB as its normal.
template <typename N>
typename FlatWorker<N>::Line FlatWorker<N>::HeightLine(const std::string& c, const std::string& ab) {
    if (dimension_ != 2) throw Exception("высота(C,AB) — на плоскости; в пространстве — высота(D,ABC)");
    const Vec m = PointOf(c);
    const Line side = LineOf(ab);
    const Plane height = PlaneByNormal("высота(" + c + "," + ab + ")", m, side.Direction, "s(" + ab + ")");
    return Line{m, {-height.Normal[1], height.Normal[0]}, "высота(" + c + "," + ab + ")"};
}

template <typename N> typename FlatWorker<N>::Line FlatWorker<N>::Median(const std::string& a, const std::string& bc) {
    std::vector<std::string> names;
    if (!IsPointName(bc, 2, &names)) throw Exception("медиана(A,BC): сторона — две точки, а не «" + bc + "»");
    const Vec m = Midpoint(names[0], names[1]);
    const Vec p = PointOf(a);
    return LineThrough("медиана(" + a + "," + bc + ")", a, p, "середина(" + bc + ")", m);
}

template <typename N>
typename FlatWorker<N>::Line FlatWorker<N>::ParallelLine(const std::string& c, const std::string& given) {
    const Vec m = PointOf(c);
    const Line line = LineOf(given);
    Line parallel{m, line.Direction, "параллельная(" + c + "," + given + ")"};
    if (FirstTime(parallel.Name))
        Say("s = s(" + given + ") = " + Tuple(line.Direction) + ", через " + c + Tuple(m) + ": " +
            CanonicalText(parallel));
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

TAVRIX_FLAT_LINE_MEMBERS(ExactNumbers)
TAVRIX_FLAT_LINE_MEMBERS(FloatNumbers)
#undef TAVRIX_FLAT_LINE_MEMBERS

} // namespace tavrix::geometry
