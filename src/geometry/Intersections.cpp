// Where a line meets a plane or another line, and whether two planes or lines
// are parallel or perpendicular.
#include "geometry/Flats.h"

#include "geometry/FlatCommon.h"
#include "platform/Exceptions.h"

namespace tavrix::geometry {

using namespace flat;

template <typename N>
void FlatWorker<N>::Intersection(const std::string& x, const std::string& y, const std::string& key) {
    const bool xPlane = IsPlaneArgument(x);
    const bool yPlane = IsPlaneArgument(y);
    if (xPlane && yPlane)
        throw Exception("Две плоскости пересекаются по прямой: задайте её как прямую из двух плоскостей");
    if (xPlane || yPlane) {
        const Plane plane = Normalized(PlaneOf(xPlane ? x : y));
        const Line line = LineOf(xPlane ? y : x);
        Value a(0);
        Value b = plane.D;
        for (std::size_t i = 0; i < 3; ++i) {
            a += plane.Normal[i] * line.Direction[i];
            b += plane.Normal[i] * line.Point[i];
        }
        Say(ParametricText(line));
        Say(Substituted(plane, line));
        Say(InT(a, b));
        const Value scale = Worker<N>::Scale(plane.Normal) * Worker<N>::Scale(line.Direction);
        if (N::IsZero(a) || Zero(a, scale)) {
            const bool inside = N::IsZero(b) || Zero(b, scale * Worker<N>::Scale(line.Point));
            Verdict(inside ? "Прямая лежит в плоскости" : "Прямая параллельна плоскости");
            AnswerLine(key + " = ", inside ? (xPlane ? y : x) : "нет", key);
            return;
        }
        const Value t = -b / a;
        Say("t = " + Text(t));
        Vec point;
        for (std::size_t i = 0; i < 3; ++i)
            point.push_back(line.Point[i] + line.Direction[i] * t);
        AnswerLine(key + " = ", Tuple(point), key);
        return;
    }
    const Line l1 = LineOf(x);
    const Line l2 = LineOf(y);
    if (dimension_ == 2) {
        const Plane p = GeneralOf(l1);
        const Plane q = GeneralOf(l2);
        Say(EquationText(p.Normal, p.D) + ", " + EquationText(q.Normal, q.D));
        const Value det = p.Normal[0] * q.Normal[1] - q.Normal[0] * p.Normal[1];
        Say("Δ = " + Bracketed(p.Normal[0]) + "*" + Bracketed(q.Normal[1]) + " - " + Bracketed(q.Normal[0]) + "*" +
            Bracketed(p.Normal[1]) + " = " + Text(det));
        if (N::IsZero(det) || Zero(det, Worker<N>::Scale(p.Normal) * Worker<N>::Scale(q.Normal))) {
            const Value cross = p.Normal[0] * q.D - q.Normal[0] * p.D;
            const bool same =
                N::IsZero(cross) || Zero(cross, Worker<N>::Scale(p.Normal) * (N::Sign(p.D) < 0 ? -p.D : p.D));
            Verdict(same ? "Прямые совпадают" : "Прямые параллельны: общей точки нет");
            AnswerLine(key + " = ", same ? x : "нет", key);
            return;
        }
        const Value dx = (-p.D) * q.Normal[1] - (-q.D) * p.Normal[1];
        const Value dy = p.Normal[0] * (-q.D) - q.Normal[0] * (-p.D);
        Say("Δx = " + Bracketed(-p.D) + "*" + Bracketed(q.Normal[1]) + " - " + Bracketed(-q.D) + "*" +
            Bracketed(p.Normal[1]) + " = " + Text(dx) + ", Δy = " + Bracketed(p.Normal[0]) + "*" + Bracketed(-q.D) +
            " - " + Bracketed(q.Normal[0]) + "*" + Bracketed(-p.D) + " = " + Text(dy));
        const Vec point{dx / det, dy / det};
        Say("x = Δx/Δ = " + Text(point[0]) + ", y = Δy/Δ = " + Text(point[1]));
        AnswerLine(key + " = ", Tuple(point), key);
        return;
    }
    // In space: M1 + s1·t = M2 + s2·u by two of the three equations, checked on the third.
    const Vec& s1 = l1.Direction;
    const Vec& s2 = l2.Direction;
    Vec d;
    for (std::size_t i = 0; i < 3; ++i)
        d.push_back(l2.Point[i] - l1.Point[i]);
    const Vec c{s1[1] * s2[2] - s1[2] * s2[1], s1[2] * s2[0] - s1[0] * s2[2], s1[0] * s2[1] - s1[1] * s2[0]};
    const Value mixed = d[0] * c[0] + d[1] * c[1] + d[2] * c[2];
    Say(x + ": " + ParametricText(l1));
    Say(y + ": " + ParametricText(l2, "u"));
    const Value scale = Worker<N>::Scale(s1) * Worker<N>::Scale(s2);
    if (ZeroVector(c)) {
        const Vec dc{d[1] * s1[2] - d[2] * s1[1], d[2] * s1[0] - d[0] * s1[2], d[0] * s1[1] - d[1] * s1[0]};
        const bool same = ZeroVector(dc);
        Verdict(same ? "Прямые совпадают" : "Прямые параллельны: общей точки нет");
        AnswerLine(key + " = ", same ? x : "нет", key);
        return;
    }
    Say("(M1M2,s1,s2) = " + Text(mixed));
    if (!(N::IsZero(mixed) || Zero(mixed, scale * Worker<N>::Scale(d)))) {
        Verdict("Прямые скрещиваются: общей точки нет");
        AnswerLine(key + " = ", "нет", key);
        return;
    }
    std::size_t p = 0;
    std::size_t q = 1;
    for (const auto& [i, j] : {std::pair<std::size_t, std::size_t>{0, 1}, {0, 2}, {1, 2}}) {
        const Value det = s2[i] * s1[j] - s1[i] * s2[j];
        if (!N::IsZero(det)) {
            p = i;
            q = j;
            break;
        }
    }
    const Value det = s2[p] * s1[q] - s1[p] * s2[q];
    const Value t = (s2[p] * d[q] - d[p] * s2[q]) / det;
    const Value u = (s1[p] * d[q] - d[p] * s1[q]) / det;
    for (const std::size_t i : {p, q}) {
        const Line a1{{l1.Point[i]}, {s1[i]}, {}};
        const Line a2{{l2.Point[i]}, {s2[i]}, {}};
        Say(ParametricText(a1).substr(4) + " = " + ParametricText(a2, "u").substr(4));
    }
    Vec point;
    for (std::size_t i = 0; i < 3; ++i)
        point.push_back(l1.Point[i] + s1[i] * t);
    Say("t = " + Text(t) + ", u = " + Text(u));
    AnswerLine(key + " = ", Tuple(point), key);
}

// Parallel or perpendicular, for two planes, two lines, or a line and a plane.
template <typename N> void FlatWorker<N>::Relation(const FlatTask& task, bool parallel) {
    const std::string& x = task.Arguments[0];
    const std::string& y = task.Arguments[1];
    const bool xPlane = IsPlaneArgument(x);
    const bool yPlane = IsPlaneArgument(y);
    const Vec a = xPlane ? PlaneOf(x).Normal : LineOf(x).Direction;
    const Vec b = yPlane ? PlaneOf(y).Normal : LineOf(y).Direction;
    const std::string an = (xPlane ? "n(" : "s(") + x + ")";
    const std::string bn = (yPlane ? "n(" : "s(") + y + ")";
    Say(an + " = " + Tuple(a) + ", " + bn + " = " + Tuple(b));
    // Collinear vectors for two planes or two lines parallel, for a line and a plane perpendicular.
    const bool byCross = parallel == (xPlane == yPlane);
    bool yes = false;
    if (byCross) {
        Vec c;
        if (a.size() == 3)
            c = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        else
            c = {a[0] * b[1] - a[1] * b[0]};
        yes = ZeroVector(c);
        Say((a.size() == 3 ? "[" + an + "," + bn + "] = " + Tuple(c) : "det(" + an + "," + bn + ") = " + Text(c[0])) +
            (yes ? ": векторы коллинеарны" : ": векторы не коллинеарны"));
    } else {
        Value dot(0);
        std::string terms;
        for (std::size_t i = 0; i < a.size(); ++i) {
            dot += a[i] * b[i];
            terms += (i == 0 ? "" : " + ") + Bracketed(a[i]) + "*" + Bracketed(b[i]);
        }
        yes = N::IsZero(dot) || Zero(dot, Worker<N>::Scale(a) * Worker<N>::Scale(b));
        Say("(" + an + "," + bn + ") = " + terms + " = " + Text(dot) +
            (yes ? ": векторы ортогональны" : ": векторы не ортогональны"));
    }
    AnswerLine(task.Text + " = ", yes ? "да" : "нет", task.Text);
}

// The class is instantiated with the tasks (FlatTasks.cpp); here only the members
// this file defines, once for each arithmetic.
#define TAVRIX_FLAT_INTERSECTION_MEMBERS(N)                                                                            \
    template void FlatWorker<N>::Intersection(const std::string&, const std::string&, const std::string&);             \
    template void FlatWorker<N>::Relation(const FlatTask&, bool);

TAVRIX_FLAT_INTERSECTION_MEMBERS(ExactNumbers)
TAVRIX_FLAT_INTERSECTION_MEMBERS(FloatNumbers)
#undef TAVRIX_FLAT_INTERSECTION_MEMBERS

} // namespace tavrix::geometry
