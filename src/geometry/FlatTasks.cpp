// The tasks on lines and planes: each task's working and answer lines.
#include "geometry/Flats.h"

#include "geometry/FlatCommon.h"
#include "platform/Exceptions.h"

namespace tavrix::geometry {

using namespace flat;

// The normal of the normalised plane serves as the direction of the height, so one plane feeds the
// line, the foot from Projection and the length from Distance. Both calls put their working ahead
// of the three answers: the line, its foot and its length. The foot is also left in w_.Figure for
// RecordFigure.
template <typename N>
void FlatWorker<N>::PyramidHeight(const std::string& d, const std::string& abc, const std::string& key) {
    const Vec m = PointOf(d);
    const Plane plane = Normalized(PlaneOf(abc));
    const Line height{m, plane.Normal, key};
    Record(worked::Series({worked::Text("Высота из " + d + " — прямая с направляющим вектором "),
                           worked::Chain(VectorOfName(true, abc)).Equals(Point(plane.Normal))}));
    const Vec foot = Projection(m, d, abc, "проекция(" + d + "," + abc + ")");
    const Root h = Distance(m, plane, "h(" + d + "," + abc + ")");
    LineAnswer(key, height);
    Answer(worked::Text("основание высоты"), Point(foot));
    // RecordFigure draws this foot when Apex is the entry's fourth point and Face is its first
    // three names in order, so all three fields have to be set together.
    w_.Figure.Foot = foot;
    w_.Figure.Apex = d;
    w_.Figure.Face = abc;
    Answer(TaskName("h(" + d + "," + abc + ")"), Worker<N>::RootValue(h));
}

// Dispatches on the kind of task; each case returns by itself. task.Text is both the name on the
// answer and the key by which the helpers ask FirstTime whether to show their working, so the same
// text has to reach both.
template <typename N> void FlatWorker<N>::Run(const FlatTask& task) {
    const std::vector<std::string>& a = task.Arguments;
    const std::string& key = task.Text;
    switch (task.Kind) {
    case FlatTaskKind::Plane: {
        if (dimension_ != 3) throw Exception("Плоскость — только в пространстве, а у точек задания 2 координаты");
        Plane plane;
        if (a.size() == 1) {
            plane = PlaneOf(a[0]);
        } else if (a.size() == 2) {
            plane = PlaneByNormal(key, PointOf(a[0]), VectorOf(a[1]), a[1]);
        } else {
            // A point and two vectors in the plane: the normal is their cross product. For e = (1,
            // 0, 0) and f = (0, 1, 0) it is (0, 0, 1). Collinear vectors give a zero product and
            // must stop here, before the product is shown as a normal.
            const Vec e = VectorOf(a[1]);
            const Vec f = VectorOf(a[2]);
            const Vec n{e[1] * f[2] - e[2] * f[1], e[2] * f[0] - e[0] * f[2], e[0] * f[1] - e[1] * f[0]};
            if (ZeroVector(n))
                throw Exception("Векторы " + a[1] + " и " + a[2] + " коллинеарны: плоскость через " + a[0] +
                                " не единственна");
            Record(worked::Chain(worked::VectorName("n"))
                       .Equals(worked::Tuple({worked::Named(a[1]), worked::Named(a[2])}, worked::ListKind::Brackets))
                       .Equals(Point(n)));
            plane = PlaneByNormal(key, PointOf(a[0]), n, "n");
        }
        // PlaneOf returns a plane defined by an equation with its coefficients as typed, so the
        // common factor is divided out here for every branch.
        plane = Normalized(plane);
        EquationAnswer(TaskName(key), Equation(plane.Normal, plane.D));
        return;
    }
    case FlatTaskKind::Line: {
        Line line;
        if (a.size() == 1) {
            line = LineOf(a[0]);
        } else {
            const Vec s = VectorOf(a[1]);
            if (ZeroVector(s)) throw Exception("Вектор " + a[1] + " нулевой: прямая не определена");
            line = Line{PointOf(a[0]), s, key};
        }
        LineAnswer(key, line);
        return;
    }
    case FlatTaskKind::Distance: {
        const FlatDefinition* first = Definition(a[0]);
        // A name found among the definitions is taken as a line or plane even if it also reads as
        // one point name, hence the lookup before the name test.
        if (first != nullptr || !IsPointName(a[0], 1)) {
            // Between parallel planes (or lines): a point of the first, its distance to the second.
            const bool planes = IsPlaneArgument(a[0]);
            if (planes != IsPlaneArgument(a[1]))
                throw Exception("Расстояние между прямой и плоскостью не определено: нужна точка и плоскость");
            Vec point;
            Vec n1;
            Vec n2;
            if (planes) {
                const Plane p = PlaneOf(a[0]);
                n1 = p.Normal;
                n2 = PlaneOf(a[1]).Normal;
                // A point of the plane: the first coordinate with a non-zero coefficient becomes
                // -D over it and the others stay 0. For 2y - 6 = 0 the point is (0, 3, 0).
                point.assign(3, Value(0));
                for (std::size_t i = 0; i < 3; ++i)
                    if (!N::IsZero(p.Normal[i])) {
                        point[i] = -p.D / p.Normal[i];
                        break;
                    }
            } else {
                const Line l = LineOf(a[0]);
                n1 = l.Direction;
                n2 = LineOf(a[1]).Direction;
                point = l.Point;
            }
            // Parallel means collinear normals or directions. In space that is a zero cross
            // product; in the plane the single determinant is stored as a one-element vector, so
            // ZeroVector decides both cases.
            Vec c;
            if (n1.size() == 3)
                c = {n1[1] * n2[2] - n1[2] * n2[1], n1[2] * n2[0] - n1[0] * n2[2], n1[0] * n2[1] - n1[1] * n2[0]};
            else
                c = {n1[0] * n2[1] - n1[1] * n2[0]};
            if (!ZeroVector(c))
                throw Exception(std::string(planes ? "Плоскости " : "Прямые ") + a[0] + " и " + a[1] +
                                " не параллельны: расстояние между ними не определено");
            Record(worked::Series(
                {worked::Text("Точка " + std::string(planes ? "плоскости " : "прямой ") + a[0] + ": "), Point(point)}));
            const Root d = planes ? Distance(point, PlaneOf(a[1]), key) : DistanceToLine(point, LineOf(a[1]), key);
            Answer(TaskName(key), Worker<N>::RootValue(d));
            return;
        }
        const Vec m = PointOf(a[0]);
        const Root d = IsPlaneArgument(a[1]) ? Distance(m, PlaneOf(a[1]), key) : DistanceToLine(m, LineOf(a[1]), key);
        Answer(TaskName(key), Worker<N>::RootValue(d));
        return;
    }
    case FlatTaskKind::Angle:
        Answer(TaskName(key), Angle(a[0], a[1]));
        return;
    case FlatTaskKind::Intersection:
        Intersection(a[0], a[1], key);
        return;
    case FlatTaskKind::Projection:
        Answer(TaskName(key), Point(Projection(PointOf(a[0]), a[0], a[1], key)));
        return;
    case FlatTaskKind::Symmetric: {
        const Vec m = PointOf(a[0]);
        // The projection goes under its own key, not the task's, because its working belongs to
        // the foot and not to the reflected point.
        const Vec h = Projection(m, a[0], a[1], "проекция(" + a[0] + "," + a[1] + ")");
        Vec s;
        std::vector<worked::Expr> put;
        // Each coordinate is reflected through the foot: from 1 with foot 3 it becomes 2*3 - 1 =
        // 5. A negative coordinate is fenced in the shown sum because it follows a minus sign.
        for (std::size_t i = 0; i < m.size(); ++i) {
            s.push_back(Value(2) * h[i] - m[i]);
            put.push_back(worked::Sum({{'+', worked::Product({worked::Int(2), Leaf(h[i])})},
                                       {'-', N::Sign(m[i]) < 0 ? worked::Fence(Leaf(m[i])) : Leaf(m[i])}}));
        }
        // M' = 2H - M, H the foot of the perpendicular.
        Record(worked::Series({worked::Chain(worked::Named("H")).Equals(Point(h)), worked::Text(", "),
                               worked::Chain(worked::Named(a[0] + "'"))
                                   .Equals(worked::Sum({{'+', worked::Product({worked::Int(2), worked::Named("H")})},
                                                        {'-', worked::Named(a[0])}}))
                                   .Equals(worked::Tuple(std::move(put)))
                                   .Equals(Point(s))}));
        Answer(TaskName(key), Point(s));
        return;
    }
    case FlatTaskKind::Height: {
        // Three point names mean the height of a pyramid onto a face. Anything else is a side of a
        // triangle, and HeightLine itself refuses that form in space.
        if (IsPointName(a[1], 3)) {
            if (dimension_ != 3) throw Exception("высота(D,ABC) — в пространстве; на плоскости — высота(C,AB)");
            PyramidHeight(a[0], a[1], key);
            return;
        }
        const Line line = HeightLine(a[0], a[1]);
        LineAnswer(key, line);
        const Root h = DistanceToLine(PointOf(a[0]), LineOf(a[1]), "h(" + a[0] + "," + a[1] + ")");
        Answer(TaskName("h(" + a[0] + "," + a[1] + ")"), Worker<N>::RootValue(h));
        return;
    }
    case FlatTaskKind::Median:
        LineAnswer(key, Median(a[0], a[1]));
        return;
    case FlatTaskKind::Midpoint: {
        // IsPointName fills names only as a by-product of the check, so they are read after it has
        // succeeded for exactly two points.
        std::vector<std::string> names;
        if (!IsPointName(a[0], 2, &names)) throw Exception("середина(AB): нужны две точки, а не «" + a[0] + "»");
        Answer(TaskName(key), Point(Midpoint(names[0], names[1])));
        return;
    }
    case FlatTaskKind::Parallel:
        LineAnswer(key, ParallelLine(a[0], a[1]));
        return;
    case FlatTaskKind::AreParallel:
        Relation(task, true);
        return;
    case FlatTaskKind::Perpendicular:
        Relation(task, false);
        return;
    }
}

// The class itself, with the members this file defines; the other files
// instantiate the members they define.
template class FlatWorker<ExactNumbers>;
template class FlatWorker<FloatNumbers>;

} // namespace tavrix::geometry
