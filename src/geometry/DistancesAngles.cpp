// Distances from a point to a plane or a line, the foot of a perpendicular, and
// the angles between planes and lines.
#include "geometry/Flats.h"

#include "geometry/FlatCommon.h"
#include "platform/Exceptions.h"

namespace tavrix::geometry {

using namespace flat;

// |Ax0 + By0 + Cz0 + D|/√(A² + B² + C²) with the values put in.
template <typename N>
typename FlatWorker<N>::Root FlatWorker<N>::Distance(const Vec& m, const Plane& given, const std::string& key) {
    const Plane plane = Normalized(given);
    std::string put;
    Value sum = plane.D;
    Value square(0);
    std::string squares;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const Value& c = plane.Normal[i];
        sum += c * m[i];
        square += c * c;
        if (i != 0) squares += " + ";
        squares += Worker<N>::Squared(c);
        if (N::IsZero(c)) continue;
        const bool negative = N::Sign(c) < 0;
        const Value magnitude = negative ? -c : c;
        if (put.empty()) {
            if (magnitude == Value(1))
                put += negative ? "-" + Factor(m[i]) : Text(m[i]);
            else
                put += Text(c) + "*" + Factor(m[i]);
        } else {
            put += negative ? " - " : " + ";
            put += magnitude == Value(1) ? Factor(m[i]) : Text(magnitude) + "*" + Factor(m[i]);
        }
    }
    if (!N::IsZero(plane.D))
        put += (N::Sign(plane.D) < 0 ? " - " : " + ") + Text(N::Sign(plane.D) < 0 ? Value(-plane.D) : plane.D);
    const Value magnitude = N::Sign(sum) < 0 ? -sum : sum;
    NeedLength(square, "n(" + given.Name + ")", "расстояние не определено");
    const Root length = N::Sqrt(square);
    Root distance = N::Quotient(N::ToRoot(magnitude), length);
    if (FirstTime(key))
        Say(key + " = |" + put + "|/√(" + squares + ") = " + Text(magnitude) + "/" + RootOf(square) + " = " +
            Worker<N>::RootText(distance));
    return distance;
}

// In space: |[M1M, s]|/|s|, M1 the line's point.
template <typename N>
typename FlatWorker<N>::Root FlatWorker<N>::DistanceToLine(const Vec& m, const Line& line, const std::string& key) {
    if (dimension_ == 2) return Distance(m, GeneralOf(line), key);
    Vec d;
    for (std::size_t i = 0; i < 3; ++i)
        d.push_back(m[i] - line.Point[i]);
    const Vec& s = line.Direction;
    const Vec c{d[1] * s[2] - d[2] * s[1], d[2] * s[0] - d[0] * s[2], d[0] * s[1] - d[1] * s[0]};
    Value cc(0);
    Value ss(0);
    for (std::size_t i = 0; i < 3; ++i) {
        cc += c[i] * c[i];
        ss += s[i] * s[i];
    }
    NeedLength(ss, "s(" + line.Name + ")", "расстояние не определено");
    Root distance = N::Sqrt(cc / ss);
    if (FirstTime(key)) {
        Say("M1 = " + Tuple(line.Point) + " — точка прямой, s = " + Tuple(s) + ", M1M = " + Tuple(d));
        Say("[M1M,s] = " + Tuple(c));
        Say(key + " = |[M1M,s]|/|s| = " + RootOf(cc) + "/" + RootOf(ss) + " = " + Worker<N>::RootText(distance));
    }
    return distance;
}

// The foot of the perpendicular from M to a plane (in the plane, to a line) or to a line in space.
template <typename N>
typename FlatWorker<N>::Vec FlatWorker<N>::Projection(const Vec& m, const std::string& mName, const std::string& target,
                                                      const std::string& key) {
    const bool show = FirstTime(key);
    if (IsPlaneArgument(target) || (dimension_ == 2)) {
        const Plane plane = dimension_ == 3 ? Normalized(PlaneOf(target)) : GeneralOf(LineOf(target));
        const Line normal{m, plane.Normal, {}};
        Value a(0);
        Value b = plane.D;
        for (std::size_t i = 0; i < m.size(); ++i) {
            a += plane.Normal[i] * plane.Normal[i];
            b += plane.Normal[i] * m[i];
        }
        NeedLength(a, "n(" + target + ")", "основание перпендикуляра не определено");
        const Value t = -b / a;
        Vec foot;
        for (std::size_t i = 0; i < m.size(); ++i)
            foot.push_back(m[i] + plane.Normal[i] * t);
        if (show) {
            Say("Перпендикуляр из " + mName + ": " + ParametricText(normal));
            Say(std::string(dimension_ == 3 ? "Подставим в уравнение плоскости " : "Подставим в уравнение прямой ") +
                target + ": " + Substituted(plane, normal));
            Say(InT(a, b));
            Say("t = " + Text(t));
        }
        return foot;
    }
    const Line line = LineOf(target);
    const Vec& s = line.Direction;
    Value ss(0);
    Value sd(0);
    for (std::size_t i = 0; i < 3; ++i) {
        ss += s[i] * s[i];
        sd += s[i] * (m[i] - line.Point[i]);
    }
    NeedLength(ss, "s(" + target + ")", "основание перпендикуляра не определено");
    const Value t = sd / ss;
    Vec foot;
    for (std::size_t i = 0; i < 3; ++i)
        foot.push_back(line.Point[i] + s[i] * t);
    if (show) {
        const Plane across = Normalized(Plane{s, -(s[0] * m[0] + s[1] * m[1] + s[2] * m[2]), {}});
        Say("Плоскость через " + mName + " перпендикулярно " + target + ": " + EquationText(across.Normal, across.D));
        Say("Подставим " + ParametricText(line) + ": " + Substituted(across, line));
        Say(InT(ss, -sd));
        Say("t = " + Text(t));
    }
    return foot;
}

template <typename N> std::string FlatWorker<N>::Angle(const std::string& x, const std::string& y) {
    const bool xPlane = IsPlaneArgument(x);
    const bool yPlane = IsPlaneArgument(y);
    const Vec a = xPlane ? Normalized(PlaneOf(x)).Normal : LineOf(x).Direction;
    const Vec b = yPlane ? Normalized(PlaneOf(y)).Normal : LineOf(y).Direction;
    const std::string an = (xPlane ? "n(" : "s(") + x + ")";
    const std::string bn = (yPlane ? "n(" : "s(") + y + ")";
    Value dot(0);
    Value aa(0);
    Value bb(0);
    std::string terms;
    for (std::size_t i = 0; i < a.size(); ++i) {
        dot += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
        terms += (i == 0 ? "" : " + ") + Bracketed(a[i]) + "*" + Bracketed(b[i]);
    }
    const Value magnitude = N::Sign(dot) < 0 ? -dot : dot;
    NeedLength(aa, an, "угол не определён");
    NeedLength(bb, bn, "угол не определён");
    NeedLength(aa * bb, an + "*" + bn, "угол не определён");
    const Root value = N::Quotient(N::ToRoot(magnitude), N::Sqrt(aa * bb));
    const bool sine = xPlane != yPlane;
    Say(an + " = " + Tuple(a) + ", " + bn + " = " + Tuple(b));
    Say(std::string(sine ? "sin φ" : "cos φ") + " = |(" + an + "," + bn + ")|/(|" + an + "|*|" + bn + "|) = |" + terms +
        "|/(" + RootOf(aa) + "*" + RootOf(bb) + ") = " + Worker<N>::RootText(value));
    std::string angle;
    if (sine)
        AppendArcsine(angle, value);
    else
        N::AppendAngle(angle, value);
    return angle;
}

// The class is instantiated with the tasks (FlatTasks.cpp); here only the members
// this file defines, once for each arithmetic.
#define TAVRIX_FLAT_DISTANCE_MEMBERS(N)                                                                                \
    template FlatWorker<N>::Root FlatWorker<N>::Distance(const Vec&, const Plane&, const std::string&);                \
    template FlatWorker<N>::Root FlatWorker<N>::DistanceToLine(const Vec&, const Line&, const std::string&);           \
    template FlatWorker<N>::Vec FlatWorker<N>::Projection(const Vec&, const std::string&, const std::string&,          \
                                                          const std::string&);                                         \
    template std::string FlatWorker<N>::Angle(const std::string&, const std::string&);

TAVRIX_FLAT_DISTANCE_MEMBERS(ExactNumbers)
TAVRIX_FLAT_DISTANCE_MEMBERS(FloatNumbers)
#undef TAVRIX_FLAT_DISTANCE_MEMBERS

} // namespace tavrix::geometry
