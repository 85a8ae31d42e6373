// Where a line meets a plane or another line, and whether two planes or lines
// are parallel or perpendicular.
#include "geometry/Flats.h"

#include "geometry/FlatCommon.h"
#include "platform/Exceptions.h"

namespace tavrix::geometry {

using namespace flat;

// Finds the common point of two named objects and records the working on the way. IsPlaneArgument
// splits the work three ways: a line against a plane by substituting the parametric line, two
// lines in the plane by Cramer's rule, two lines in space by a triple product and then two of the
// coordinate equations. In each branch the degenerate cases are settled before the division they
// would spoil, and they answer with the line's name or "нет" instead of a point. Relation compares
// only normals and directions, so it needs no common point and shares no results with
// Intersection.
template <typename N>
void FlatWorker<N>::Intersection(const std::string& x, const std::string& y, const std::string& key) {
    const bool xPlane = IsPlaneArgument(x);
    const bool yPlane = IsPlaneArgument(y);
    // Two planes share a line or nothing, never a single point, so there is no answer of this
    // task's form; the message sends the user to a line defined by two planes.
    if (xPlane && yPlane)
        throw Exception("Две плоскости пересекаются по прямой: задайте её как прямую из двух плоскостей");
    // The arguments may come in either order; xPlane decides which one is read as the plane. The
    // loops below read three coordinates, so this branch needs vectors of space.
    if (xPlane || yPlane) {
        const Plane plane = Normalized(PlaneOf(xPlane ? x : y));
        const Line line = LineOf(xPlane ? y : x);
        // Putting M + s·t into the plane's equation gives a·t + b = 0 with a = n·s and b = n·M +
        // D. For x + y + z - 6 = 0 and the line through the origin along (1,1,1), a = 3 and b =
        // -6, so t = 2 and the point is (2,2,2).
        Value a(0);
        Value b = plane.D;
        for (std::size_t i = 0; i < 3; ++i) {
            a += plane.Normal[i] * line.Direction[i];
            b += plane.Normal[i] * line.Point[i];
        }
        Record(Parametric(line));
        Record(Substituted(plane, line));
        // Recorded before a is tested, so the working also shows the equation when t drops out of
        // it.
        Record(Equation({a}, b, true));
        const Value scale = Worker<N>::Scale(plane.Normal) * Worker<N>::Scale(line.Direction);
        // a = 0 means the direction is orthogonal to the normal, so b alone decides: zero puts
        // every point of the line in the plane, anything else puts none there. Returning here
        // keeps the division by a below from meeting zero.
        if (N::IsZero(a) || Zero(a, scale)) {
            const bool inside = N::IsZero(b) || Zero(b, scale * Worker<N>::Scale(line.Point));
            Verdict(inside ? "Прямая лежит в плоскости" : "Прямая параллельна плоскости");
            Answer(TaskName(key), inside ? worked::Named(xPlane ? y : x) : worked::Text("нет"));
            return;
        }
        const Value t = -b / a;
        Record(worked::Chain(worked::Named("t")).Equals(Leaf(t)));
        Vec point;
        for (std::size_t i = 0; i < 3; ++i)
            point.push_back(line.Point[i] + line.Direction[i] * t);
        Answer(TaskName(key), Point(point));
        return;
    }
    const Line l1 = LineOf(x);
    const Line l2 = LineOf(y);
    if (dimension_ == 2) {
        const Plane p = GeneralOf(l1);
        const Plane q = GeneralOf(l2);
        Record(worked::Series({Equation(p.Normal, p.D), Equation(q.Normal, q.D)}, ", "));
        // Cramer's rule: a*d - c*b with the values put in.
        const auto minor = [](const Value& a, const Value& d, const Value& c, const Value& b) {
            return worked::Sum(
                {{'+', worked::Product({Leaf(a), Leaf(d)})}, {'-', worked::Product({Leaf(c), Leaf(b)})}});
        };
        // The equations are read as Ax + By = -C, hence the negated D in dx and dy. For x + y - 3
        // = 0 and x - y - 1 = 0: det = -2, dx = 3·(-1) - 1·1 = -4, dy = 1·1 - 1·3 = -2, and the
        // point is (2,1).
        const Value det = p.Normal[0] * q.Normal[1] - q.Normal[0] * p.Normal[1];
        Record(worked::Chain(worked::Named("Δ"))
                   .Equals(minor(p.Normal[0], q.Normal[1], q.Normal[0], p.Normal[1]))
                   .Equals(Leaf(det)));
        if (N::IsZero(det) || Zero(det, Worker<N>::Scale(p.Normal) * Worker<N>::Scale(q.Normal))) {
            const Value cross = p.Normal[0] * q.D - q.Normal[0] * p.D;
            const bool same =
                N::IsZero(cross) || Zero(cross, Worker<N>::Scale(p.Normal) * (N::Sign(p.D) < 0 ? -p.D : p.D));
            Verdict(same ? "Прямые совпадают" : "Прямые параллельны: общей точки нет");
            Answer(TaskName(key), same ? worked::Named(x) : worked::Text("нет"));
            return;
        }
        // The factors stand in the same order as in the minor calls below; change both together,
        // or the recorded products will no longer give the recorded value.
        const Value dx = (-p.D) * q.Normal[1] - (-q.D) * p.Normal[1];
        const Value dy = p.Normal[0] * (-q.D) - q.Normal[0] * (-p.D);
        Record(worked::Series(
            {worked::Chain(worked::Named("Δx")).Equals(minor(-p.D, q.Normal[1], -q.D, p.Normal[1])).Equals(Leaf(dx)),
             worked::Chain(worked::Named("Δy")).Equals(minor(p.Normal[0], -q.D, q.Normal[0], -p.D)).Equals(Leaf(dy))},
            ", "));
        const Vec point{dx / det, dy / det};
        Record(worked::Series({worked::Chain(worked::Named("x"))
                                   .Equals(worked::Quotient(worked::Named("Δx"), worked::Named("Δ")))
                                   .Equals(Leaf(point[0])),
                               worked::Chain(worked::Named("y"))
                                   .Equals(worked::Quotient(worked::Named("Δy"), worked::Named("Δ")))
                                   .Equals(Leaf(point[1]))},
                              ", "));
        Answer(TaskName(key), Point(point));
        return;
    }
    // In space: M1 + s1·t = M2 + s2·u by two of the three equations, checked on the third.
    const Vec& s1 = l1.Direction;
    const Vec& s2 = l2.Direction;
    Vec d;
    for (std::size_t i = 0; i < 3; ++i)
        d.push_back(l2.Point[i] - l1.Point[i]);
    // c is the cross product s1 × s2, and mixed is its dot product with d, the vector from the
    // first line's point to the second's. Zero c means parallel directions; zero mixed means the
    // two lines lie in one plane.
    const Vec c{s1[1] * s2[2] - s1[2] * s2[1], s1[2] * s2[0] - s1[0] * s2[2], s1[0] * s2[1] - s1[1] * s2[0]};
    const Value mixed = d[0] * c[0] + d[1] * c[1] + d[2] * c[2];
    Record(worked::Series({worked::Text(x + ": "), Parametric(l1)}));
    // The second line gets its own parameter u, because the common point is generally reached at
    // different values on the two lines.
    Record(worked::Series({worked::Text(y + ": "), Parametric(l2, "u")}));
    const Value scale = Worker<N>::Scale(s1) * Worker<N>::Scale(s2);
    // Must come before the test of mixed: parallel directions make mixed zero too, and there would
    // be no unique t and u to solve for. The lines coincide when d is also collinear with s1,
    // which dc = d × s1 tests.
    if (ZeroVector(c)) {
        const Vec dc{d[1] * s1[2] - d[2] * s1[1], d[2] * s1[0] - d[0] * s1[2], d[0] * s1[1] - d[1] * s1[0]};
        const bool same = ZeroVector(dc);
        Verdict(same ? "Прямые совпадают" : "Прямые параллельны: общей точки нет");
        Answer(TaskName(key), same ? worked::Named(x) : worked::Text("нет"));
        return;
    }
    Record(worked::Chain(worked::Tuple({worked::VectorName("M1M2"), worked::VectorName("s1"), worked::VectorName("s2")},
                                       worked::ListKind::Arguments))
               .Equals(Leaf(mixed)));
    // The triple product grows with the length of each of its three vectors, so the tolerance
    // takes the scale of d as well as those of s1 and s2.
    if (!(N::IsZero(mixed) || Zero(mixed, scale * Worker<N>::Scale(d)))) {
        Verdict("Прямые скрещиваются: общей точки нет");
        Answer(TaskName(key), worked::Text("нет"));
        return;
    }
    std::size_t p = 0;
    std::size_t q = 1;
    // Each pair's determinant is, up to sign, one component of c, so a non-zero c leaves a pair to
    // solve by. With s1 = (1,0,0) and s2 = (0,0,1) the pair (0,1) gives 0 and is passed over,
    // while (0,2) gives -1.
    for (const auto& [i, j] : {std::pair<std::size_t, std::size_t>{0, 1}, {0, 2}, {1, 2}}) {
        const Value det = s2[i] * s1[j] - s1[i] * s2[j];
        if (!N::IsZero(det)) {
            p = i;
            q = j;
            break;
        }
    }
    const Value det = s2[p] * s1[q] - s1[p] * s2[q];
    // Cramer's rule for s1·t - s2·u = d on rows p and q. Continuing with d = (2,0,-3): t = (0·(-3)
    // - 2·1)/(-1) = 2 and u = (1·(-3) - 2·0)/(-1) = 3.
    const Value t = (s2[p] * d[q] - d[p] * s2[q]) / det;
    const Value u = (s1[p] * d[q] - d[p] * s1[q]) / det;
    for (const std::size_t i : {p, q})
        Record(
            worked::Chain(ParametricValue(l1.Point[i], s1[i], "t")).Equals(ParametricValue(l2.Point[i], s2[i], "u")));
    // The first line alone gives the point: the lines were found coplanar, so the equation left
    // out holds as well.
    Vec point;
    for (std::size_t i = 0; i < 3; ++i)
        point.push_back(l1.Point[i] + s1[i] * t);
    Record(worked::Series(
        {worked::Chain(worked::Named("t")).Equals(Leaf(t)), worked::Chain(worked::Named("u")).Equals(Leaf(u))}, ", "));
    Answer(TaskName(key), Point(point));
}

// Parallel or perpendicular, for two planes, two lines, or a line and a plane.
template <typename N> void FlatWorker<N>::Relation(const FlatTask& task, bool parallel) {
    // Both arguments are read without a size check, so the task must arrive with at least two.
    const std::string& x = task.Arguments[0];
    const std::string& y = task.Arguments[1];
    const bool xPlane = IsPlaneArgument(x);
    const bool yPlane = IsPlaneArgument(y);
    // A plane is represented by its normal and a line by its direction. Points and D take no part,
    // so coinciding lines, or a line lying in the plane, also count as parallel.
    const Vec a = xPlane ? PlaneOf(x).Normal : LineOf(x).Direction;
    const Vec b = yPlane ? PlaneOf(y).Normal : LineOf(y).Direction;
    const worked::Expr an = VectorOfName(xPlane, x);
    const worked::Expr bn = VectorOfName(yPlane, y);
    Record(
        worked::Series({worked::Chain(an).Equals(Point(a)), worked::Text(", "), worked::Chain(bn).Equals(Point(b))}));
    // Collinear vectors for two planes or two lines parallel, for a line and a plane perpendicular.
    const bool byCross = parallel == (xPlane == yPlane);
    // The four cases: two planes or two lines are parallel by the cross product and perpendicular
    // by the dot product; for a line and a plane it is the other way round, since a normal stands
    // at a right angle to its plane.
    bool yes = false;
    if (byCross) {
        Vec c;
        if (a.size() == 3)
            c = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        else
            c = {a[0] * b[1] - a[1] * b[0]};
        // In the plane c holds the single determinant, so the same ZeroVector test serves both
        // dimensions: (1,2) and (2,4) give 1·4 - 2·2 = 0, collinear.
        yes = ZeroVector(c);
        worked::Expr product =
            a.size() == 3
                ? worked::Chain(worked::Tuple({an, bn}, worked::ListKind::Brackets)).Equals(Point(c))
                : worked::Chain(worked::Tuple({an, bn}, worked::ListKind::Arguments, "det")).Equals(Leaf(c[0]));
        Record(worked::Series(
            {std::move(product), worked::Text(yes ? ": векторы коллинеарны" : ": векторы не коллинеарны")}));
    } else {
        Value dot(0);
        std::vector<std::pair<char, worked::Expr>> terms;
        for (std::size_t i = 0; i < a.size(); ++i) {
            dot += a[i] * b[i];
            terms.emplace_back('+', worked::Product({Leaf(a[i]), Leaf(b[i])}));
        }
        // For (1,2,-1) and (3,-1,1) the sum is 3 - 2 - 1 = 0, orthogonal.
        yes = N::IsZero(dot) || Zero(dot, Worker<N>::Scale(a) * Worker<N>::Scale(b));
        Record(worked::Series({worked::Chain(worked::Tuple({an, bn}, worked::ListKind::Arguments))
                                   .Equals(worked::Sum(std::move(terms)))
                                   .Equals(Leaf(dot)),
                               worked::Text(yes ? ": векторы ортогональны" : ": векторы не ортогональны")}));
    }
    Answer(TaskName(task.Text), worked::Text(yes ? "да" : "нет"));
}

// The class is instantiated with the tasks (FlatTasks.cpp); here only the members
// this file defines, once for each arithmetic.
#define TAVRIX_FLAT_INTERSECTION_MEMBERS(N)                                                                            \
    template void FlatWorker<N>::Intersection(const std::string&, const std::string&, const std::string&);             \
    template void FlatWorker<N>::Relation(const FlatTask&, bool);

// A member added to this file needs its line in the macro, with the same signature, or other files
// that call it will not link.
TAVRIX_FLAT_INTERSECTION_MEMBERS(ExactNumbers)
TAVRIX_FLAT_INTERSECTION_MEMBERS(FloatNumbers)
#undef TAVRIX_FLAT_INTERSECTION_MEMBERS

} // namespace tavrix::geometry
