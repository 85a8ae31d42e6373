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
    // The distance is taken from the normalized equation, so the coefficients in the written
    // working are those of the normalized plane and not of the one passed in.
    const Plane plane = Normalized(given);
    // The point's coordinates put into the equation, a first one with
    // coefficient 1 bare, the others bracketed when negative or fractions.
    std::vector<std::pair<char, worked::Expr>> put;
    // Starting from D, sum becomes the left side of the equation at m, and square becomes |n|².
    // For normal (3, 4), D = -5 and m = (1, 2), sum = -5 + 3 + 8 = 6 and square = 25, so the
    // distance is 6/5.
    Value sum = plane.D;
    Value square(0);
    for (std::size_t i = 0; i < m.size(); ++i) {
        const Value& c = plane.Normal[i];
        sum += c * m[i];
        square += c * c;
        // A zero coefficient adds nothing to either total and is only left out of the written sum.
        // The first term written may therefore belong to y or z, which is why the test below asks
        // put.empty() and not i == 0.
        if (N::IsZero(c)) continue;
        const bool negative = N::Sign(c) < 0;
        const Value magnitude = negative ? -c : c;
        const bool bare = put.empty() && !negative && magnitude == Value(1);
        worked::Expr value = bare ? Leaf(m[i]) : FactorOf(m[i]);
        put.emplace_back(negative ? '-' : '+', magnitude == Value(1)
                                                   ? std::move(value)
                                                   : worked::Product({Leaf(magnitude), std::move(value)}));
    }
    // D joins only the written terms here; the numeric sum has held it from the start.
    AddTerm(put, plane.D, {});
    const Value magnitude = N::Sign(sum) < 0 ? -sum : sum;
    // This check has to stay ahead of the root and the quotient: with a zero normal the length
    // would be 0 and the division meaningless.
    NeedLength(square, "n(" + given.Name + ")", "расстояние не определено");
    const Root length = N::Sqrt(square);
    Root distance = N::Quotient(N::ToRoot(magnitude), length);
    // Only the written steps depend on the key. The distance itself is computed on every call.
    if (FirstTime(key))
        Record(Worker<N>::Valued(
            worked::Chain(TaskName(key))
                .Equals(worked::Quotient(worked::Abs(SumOf(std::move(put))), Worker<N>::SquaresRoot(plane.Normal)))
                .Equals(worked::Quotient(Leaf(magnitude), RootOf(square))),
            distance));
    return distance;
}

// In space: |[M1M, s]|/|s|, M1 the line's point.
template <typename N>
typename FlatWorker<N>::Root FlatWorker<N>::DistanceToLine(const Vec& m, const Line& line, const std::string& key) {
    // In the plane a line has an equation of its own, so the task reduces to Distance under the
    // same key. The code below indexes three coordinates and must not be reached with two.
    if (dimension_ == 2) return Distance(m, GeneralOf(line), key);
    Vec d;
    for (std::size_t i = 0; i < 3; ++i)
        d.push_back(m[i] - line.Point[i]);
    const Vec& s = line.Direction;
    // The cross product [d, s]; its length is |d|·|s|·sin of the angle between them, so dividing
    // by |s| leaves the height above the line. For d = (3, 4, 7) and s = (0, 0, 1), c = (4, -3,
    // 0), cc = 25, ss = 1 and the distance is 5.
    const Vec c{d[1] * s[2] - d[2] * s[1], d[2] * s[0] - d[0] * s[2], d[0] * s[1] - d[1] * s[0]};
    Value cc(0);
    Value ss(0);
    for (std::size_t i = 0; i < 3; ++i) {
        cc += c[i] * c[i];
        ss += s[i] * s[i];
    }
    NeedLength(ss, "s(" + line.Name + ")", "расстояние не определено");
    // One root of the quotient equals the quotient of the two roots shown in the working. Dividing
    // first can also shrink the radicand: cc = 50 and ss = 2 give √25 = 5.
    Root distance = N::Sqrt(cc / ss);
    if (FirstTime(key)) {
        const worked::Expr m1m = worked::VectorName("M1M");
        const worked::Expr sv = worked::VectorName("s");
        Record(worked::Series({worked::Chain(worked::Named("M", {1})).Equals(Point(line.Point)),
                               worked::Text(" — точка прямой, "), worked::Chain(sv).Equals(Point(s)),
                               worked::Text(", "), worked::Chain(m1m).Equals(Point(d))}));
        Record(worked::Chain(worked::Tuple({m1m, sv}, worked::ListKind::Brackets)).Equals(Point(c)));
        Record(Worker<N>::Valued(
            worked::Chain(TaskName(key))
                .Equals(worked::Quotient(worked::Abs(worked::Tuple({m1m, sv}, worked::ListKind::Brackets)),
                                         worked::Abs(sv)))
                .Equals(worked::Quotient(RootOf(cc), RootOf(ss))),
            distance));
    }
    return distance;
}

// The foot of the perpendicular from M to a plane (in the plane, to a line) or to a line in space.
template <typename N>
typename FlatWorker<N>::Vec FlatWorker<N>::Projection(const Vec& m, const std::string& mName, const std::string& target,
                                                      const std::string& key) {
    const bool show = FirstTime(key);
    // In the plane every target takes this branch, since a line there has a normal and can be
    // handled like a plane in space.
    if (IsPlaneArgument(target) || (dimension_ == 2)) {
        const Plane plane = dimension_ == 3 ? Normalized(PlaneOf(target)) : GeneralOf(LineOf(target));
        const Line normal{m, plane.Normal, {}};
        // Putting m + n·t into the equation gives a·t + b = 0 with a = |n|² and b = n·m + D. For n
        // = (1, 1, 1), D = -6 and m = (1, 1, 1), a = 3, b = -3, t = 1 and the foot is (2, 2, 2).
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
            Record(worked::Series({worked::Text("Перпендикуляр из " + mName + ": "), Parametric(normal)}));
            Record(worked::Series({worked::Text(std::string(dimension_ == 3 ? "Подставим в уравнение плоскости "
                                                                            : "Подставим в уравнение прямой ") +
                                                target + ": "),
                                   Substituted(plane, normal)}));
            Record(Equation({a}, b, true));
            Record(worked::Chain(worked::Named("t")).Equals(Leaf(t)));
        }
        return foot;
    }
    // Only a line in space is left here. The foot is M1 + s·t, where t makes M minus the foot
    // perpendicular to s, hence t = s·(M - M1)/|s|². For M1 = (0, 0, 0), s = (1, 2, 2) and M = (3,
    // 0, 3), sd = 9, ss = 9 and the foot is (1, 2, 2).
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
        // The plane through M with normal s serves the written solution alone. Putting the line
        // into it leads to ss·t - sd = 0, the same t as computed above.
        const Plane across = Normalized(Plane{s, -(s[0] * m[0] + s[1] * m[1] + s[2] * m[2]), {}});
        Record(worked::Series({worked::Text("Плоскость через " + mName + " перпендикулярно " + target + ": "),
                               Equation(across.Normal, across.D)}));
        Record(worked::Series(
            {worked::Text("Подставим "), Parametric(line), worked::Text(": "), Substituted(across, line)}));
        Record(Equation({ss}, -sd, true));
        Record(worked::Chain(worked::Named("t")).Equals(Leaf(t)));
    }
    return foot;
}

// Each argument is reduced to one vector, a plane to its normal and a line to its direction, and
// the angle follows from their scalar product. Its absolute value is used, so reversing a vector
// changes nothing and the result is never obtuse.
template <typename N> worked::Expr FlatWorker<N>::Angle(const std::string& x, const std::string& y) {
    const bool xPlane = IsPlaneArgument(x);
    const bool yPlane = IsPlaneArgument(y);
    const Vec a = xPlane ? Normalized(PlaneOf(x)).Normal : LineOf(x).Direction;
    const Vec b = yPlane ? Normalized(PlaneOf(y)).Normal : LineOf(y).Direction;
    const std::string an = (xPlane ? "n(" : "s(") + x + ")";
    const std::string bn = (yPlane ? "n(" : "s(") + y + ")";
    Value dot(0);
    Value aa(0);
    Value bb(0);
    std::vector<std::pair<char, worked::Expr>> terms;
    for (std::size_t i = 0; i < a.size(); ++i) {
        dot += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
        // Unlike in Distance, zero products are kept, so the written sum has one term for each
        // coordinate.
        terms.emplace_back('+', worked::Product({Leaf(a[i]), Leaf(b[i])}));
    }
    const Value magnitude = N::Sign(dot) < 0 ? -dot : dot;
    NeedLength(aa, an, "угол не определён");
    NeedLength(bb, bn, "угол не определён");
    // The product is checked as well as its factors: in floating point two tiny non-zero squares
    // can multiply to zero, and the quotient below divides by its root.
    NeedLength(aa * bb, an + "*" + bn, "угол не определён");
    // A single root of the product keeps one radicand. For (1, 0, 0) and (1, 1, 0), dot = 1, aa =
    // 1 and bb = 2, so the value is 1/√2, an angle of 45°.
    const Root value = N::Quotient(N::ToRoot(magnitude), N::Sqrt(aa * bb));
    // A line's angle with a plane complements its angle with the normal, so for a mixed pair the
    // same quotient is the sine.
    const bool sine = xPlane != yPlane;
    const worked::Expr na = VectorOfName(xPlane, x);
    const worked::Expr nb = VectorOfName(yPlane, y);
    Record(
        worked::Series({worked::Chain(na).Equals(Point(a)), worked::Text(", "), worked::Chain(nb).Equals(Point(b))}));
    // cos φ = |(n1,n2)|/(|n1|*|n2|), sin φ for a line and a plane, the values put in.
    Record(Worker<N>::Valued(
        worked::Chain(worked::Series({worked::Text(sine ? "sin" : "cos"), worked::Named("φ")}, " "))
            .Equals(worked::Quotient(worked::Abs(worked::Tuple({na, nb}, worked::ListKind::Arguments)),
                                     worked::Product({worked::Abs(na), worked::Abs(nb)})))
            .Equals(worked::Quotient(worked::Abs(worked::Sum(std::move(terms))),
                                     worked::Product({RootOf(aa), RootOf(bb)}))),
        value));
    return sine ? Arcsine(value) : N::Angle(value);
}

// The class is instantiated with the tasks (FlatTasks.cpp); here only the members
// this file defines, once for each arithmetic.
#define TAVRIX_FLAT_DISTANCE_MEMBERS(N)                                                                                \
    template FlatWorker<N>::Root FlatWorker<N>::Distance(const Vec&, const Plane&, const std::string&);                \
    template FlatWorker<N>::Root FlatWorker<N>::DistanceToLine(const Vec&, const Line&, const std::string&);           \
    template FlatWorker<N>::Vec FlatWorker<N>::Projection(const Vec&, const std::string&, const std::string&,          \
                                                          const std::string&);                                         \
    template worked::Expr FlatWorker<N>::Angle(const std::string&, const std::string&);

// The template bodies are visible only in this source file, so a member added here needs its line
// in the macro, and a further arithmetic needs its own use of it, or callers elsewhere fail to
// link.
TAVRIX_FLAT_DISTANCE_MEMBERS(ExactNumbers)
TAVRIX_FLAT_DISTANCE_MEMBERS(FloatNumbers)
#undef TAVRIX_FLAT_DISTANCE_MEMBERS

} // namespace tavrix::geometry
