// The arguments of the tasks on lines and planes: a point, a plane or a line by
// its name or by the points it passes through, a vector such as n(P) or s(L).
#include "geometry/Flats.h"

#include "geometry/FlatCommon.h"
#include "platform/Exceptions.h"

namespace tavrix::geometry {

using namespace flat;

// Turns the text of a task's argument into a point, plane, line or vector in the arithmetic N. A
// definition of that name in the entry is tried first, then a run of point names, and for lines
// also a nested task such as a height. FromEquation sums an equation into a normal and a free
// term, and FromDefinition brings each form of line to a point and a direction. VectorOf goes back
// through LineOf and PlaneOf for n(...) and s(...). An argument that fits nothing raises an
// Exception that quotes it.
template <typename N> const FlatDefinition* FlatWorker<N>::Definition(const std::string& argument) const {
    // The result points into the entry's own list, so it holds only while that list is unchanged.
    for (const FlatDefinition& flat : w_.entry_.Flats)
        if (flat.Name == argument) return &flat;
    return nullptr;
}

template <typename N> bool FlatWorker<N>::IsPlaneArgument(const std::string& argument) const {
    if (const FlatDefinition* flat = Definition(argument)) return flat->IsPlane();
    // Three point names mean a plane only in space. Only the form of the text is checked, not
    // whether the points are defined.
    return dimension_ == 3 && IsPointName(argument, 3);
}

template <typename N> typename FlatWorker<N>::Vec FlatWorker<N>::PointOf(const std::string& argument) {
    if (!IsPointName(argument, 1)) throw Exception("Здесь нужна точка, а не «" + argument + "»");
    return w_.Point(argument);
}

template <typename N>
typename FlatWorker<N>::Plane FlatWorker<N>::FromEquation(const FlatDefinition& flat, const LinearText& equation) {
    Plane plane;
    plane.Normal.assign(static_cast<std::size_t>(dimension_), Value(0));
    plane.D = Value(0);
    plane.Name = flat.Name;
    // Terms add up, so a variable or the constant may occur more than once: 2x + y - x + 3 gives
    // the normal (1, 1) and D = 3.
    for (const LinearTerm& term : equation.Terms) {
        Value c = term.Coefficient.empty() ? Value(1) : w_.Number(term.Coefficient, "уравнения " + flat.Name);
        if (term.Negative) c = -c;
        // Tested before the range of variables, so the constant's index is neither rejected nor
        // used as a coordinate.
        if (term.Variable == ConstantTerm) {
            plane.D += c;
        } else if (term.Variable < 0 || term.Variable >= dimension_) {
            // t in one of two planes' equations, z in an equation of the plane's line.
            throw Exception(flat.Form == FlatForm::TwoPlanes
                                ? "Уравнения прямой " + flat.Name +
                                      " должны быть вида A1x + B1y + C1z + D1 = 0, A2x + B2y + C2z + D2 = 0"
                            : dimension_ == 3
                                ? "Уравнение плоскости " + flat.Name + " должно быть вида Ax + By + Cz + D = 0"
                                : "Уравнение прямой " + flat.Name + " должно быть вида Ax + By + C = 0");
        } else {
            plane.Normal[static_cast<std::size_t>(term.Variable)] += c;
        }
    }
    // Checked after the summing, so x - x + 3 = 0 is refused as well. FromDefinition relies on
    // this when it divides by a coefficient.
    if (ZeroVector(plane.Normal))
        throw Exception("В уравнении " + std::string(flat.IsPlane() ? "плоскости " : "прямой ") + flat.Name +
                        " нет переменных");
    return plane;
}

template <typename N> typename FlatWorker<N>::Line FlatWorker<N>::FromDefinition(const FlatDefinition& flat) {
    Line line;
    line.Name = flat.Name;
    if (flat.Form == FlatForm::Canonical || flat.Form == FlatForm::Parametric) {
        // Both forms are read alike: each equation gives one coordinate as a function of t, in the
        // order of the axes. The terms in t (variable 3) go to the direction, the rest to the
        // point. For x = 1 + 2t, y = 3 - t the point is (1, 3) and the direction (2, -1).
        for (const LinearText& coordinate : flat.Equations) {
            Value m(0);
            Value s(0);
            for (const LinearTerm& term : coordinate.Terms) {
                Value c = term.Coefficient.empty() ? Value(1) : w_.Number(term.Coefficient, "прямой " + flat.Name);
                if (term.Negative) c = -c;
                (term.Variable == 3 ? s : m) += c;
            }
            line.Point.push_back(m);
            line.Direction.push_back(s);
        }
        if (ZeroVector(line.Direction)) throw Exception("Направляющий вектор прямой " + flat.Name + " нулевой");
        return line;
    }
    if (flat.Form == FlatForm::Equation) {
        const Plane general = FromEquation(flat, flat.Equations[0]);
        // The normal (A, B) turned by a right angle gives the direction (-B, A). The point is
        // taken at x = 0 when B is not zero; otherwise A cannot be zero and it is taken at y = 0.
        // So 2x + y - 4 = 0 gives the direction (-1, 2) and the point (0, 4).
        line.Direction = {-general.Normal[1], general.Normal[0]};
        if (!N::IsZero(general.Normal[1]))
            line.Point = {Value(0), -general.D / general.Normal[1]};
        else
            line.Point = {-general.D / general.Normal[0], Value(0)};
        return line;
    }
    // Two planes: the direction is the cross product of their normals, the point
    // the one where the coordinate along which the line runs is 0.
    const Plane p = FromEquation(flat, flat.Equations[0]);
    const Plane q = FromEquation(flat, flat.Equations[1]);
    // From here on the normals must have three components, so this form needs dimension_ to be 3.
    const Vec& a = p.Normal;
    const Vec& b = q.Normal;
    line.Direction = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    if (ZeroVector(line.Direction))
        throw Exception("Плоскости прямой " + flat.Name + " параллельны: прямую они не задают");
    std::size_t axis = 0;
    for (std::size_t i = 0; i < 3; ++i)
        if (!N::IsZero(line.Direction[i])) {
            axis = i;
            break;
        }
    // u and v are the two axes other than `axis`. The determinant below equals the direction's
    // component along `axis` up to sign, so choosing a non-zero component keeps the division
    // valid.
    const std::size_t u = axis == 0 ? 1 : 0;
    const std::size_t v = axis == 2 ? 1 : 2;
    const Value det = a[u] * b[v] - a[v] * b[u];
    line.Point.assign(3, Value(0));
    // Cramer's rule for the two equations with the chosen coordinate set to 0. For x + y + z - 3 =
    // 0 and x - y + 1 = 0 the direction is (1, 1, -2), the axis is x, the determinant is 1 and the
    // point is (0, 1, 2).
    line.Point[u] = ((-p.D) * b[v] - (-q.D) * a[v]) / det;
    line.Point[v] = (a[u] * (-q.D) - b[u] * (-p.D)) / det;
    const std::string key = "s(" + flat.Name + ")";
    // Only the recorded working depends on this test; the line itself is computed on each call.
    if (FirstTime(key)) {
        Record(worked::Series({worked::Chain(VectorOfName(false, flat.Name))
                                   .Equals(worked::Tuple({worked::VectorName("n1"), worked::VectorName("n2")},
                                                         worked::ListKind::Brackets))
                                   .Equals(Point(line.Direction)),
                               worked::Text(std::string(", точка прямой при ") + Axes[axis] + " = 0: "),
                               Point(line.Point)}));
    }
    // Done after the record, so the working shows the cross product itself and not its reduced
    // form.
    line.Direction = Reduced(line.Direction);
    return line;
}

template <typename N> typename FlatWorker<N>::Plane FlatWorker<N>::PlaneOf(const std::string& argument) {
    if (const FlatDefinition* flat = Definition(argument)) {
        if (!flat->IsPlane()) throw Exception(argument + " — прямая, а здесь нужна плоскость");
        return FromEquation(*flat, flat->Equations[0]);
    }
    // IsPointName appends names even when it ends up answering false, so the list is read only
    // after a true answer.
    std::vector<std::string> names;
    if (IsPointName(argument, 3, &names)) {
        if (dimension_ != 3) throw Exception("Плоскость — только в пространстве, а у точек задания 2 координаты");
        return PlaneThrough(names[0], names[1], names[2]);
    }
    throw Exception("Плоскость " + argument + " не задана: плоскость — это её имя или три точки, например ABC");
}

template <typename N> typename FlatWorker<N>::Line FlatWorker<N>::LineOf(const std::string& argument) {
    if (const FlatDefinition* flat = Definition(argument)) {
        if (flat->IsPlane()) throw Exception(argument + " — плоскость, а здесь нужна прямая");
        return FromDefinition(*flat);
    }
    std::vector<std::string> names;
    if (IsPointName(argument, 2, &names))
        return LineThrough("прямая(" + argument + ")", names[0], w_.Point(names[0]), names[1], w_.Point(names[1]));
    FlatTask task;
    // A line may also be given by a task that yields one. A height counts only in the plane and
    // with two arguments; other kinds of task fall through to the messages at the end.
    if (argument.back() == ')' && ReadFlatTask(argument, argument, w_.entry_, task)) {
        const auto& a = task.Arguments;
        if (task.Kind == FlatTaskKind::Height && a.size() == 2 && dimension_ == 2) {
            Line line = HeightLine(a[0], a[1]);
            // The line takes the argument as its name, so it is called what the task called it.
            line.Name = argument;
            return line;
        }
        if (task.Kind == FlatTaskKind::Median) {
            Line line = Median(a[0], a[1]);
            line.Name = argument;
            return line;
        }
        if (task.Kind == FlatTaskKind::Parallel) {
            Line line = ParallelLine(a[0], a[1]);
            line.Name = argument;
            return line;
        }
    }
    // In space a single capital letter could have meant a plane or a line, so the message names
    // both.
    if (IsPointName(argument, 1) && dimension_ == 3) throw Exception("Плоскость или прямая " + argument + " не задана");
    throw Exception("Прямая " + argument + " не задана: прямая — это её имя или две точки, например AB");
}

template <typename N> typename FlatWorker<N>::Vec FlatWorker<N>::VectorOf(const std::string& argument) {
    // The length test asks for at least one character between the brackets; "n(ABC)" leaves "ABC".
    if (argument.size() > 3 && argument.back() == ')' && (StartsWith(argument, "n(") || StartsWith(argument, "s("))) {
        const std::string inside = argument.substr(2, argument.size() - 3);
        if (argument[0] == 'n') {
            // In the plane n(...) is the normal of a line, in space that of a plane; s(...) is a
            // line's direction in both.
            if (dimension_ == 2) return GeneralOf(LineOf(inside)).Normal;
            return PlaneOf(inside).Normal;
        }
        return LineOf(inside).Direction;
    }
    try {
        // Combinations such as "2n(P)+a" come here, with n(P) read as one atom. Only a SyntaxError
        // is reworded; any other exception keeps its own message.
        return w_.Vector(WholeExpression(argument));
    } catch (const SyntaxError&) {
        throw Exception("Здесь нужен вектор, а не «" + argument + "»");
    }
}

// The class is instantiated with the tasks (FlatTasks.cpp); here only the members
// this file defines, once for each arithmetic.
#define TAVRIX_FLAT_ARGUMENT_MEMBERS(N)                                                                                \
    template const FlatDefinition* FlatWorker<N>::Definition(const std::string&) const;                                \
    template bool FlatWorker<N>::IsPlaneArgument(const std::string&) const;                                            \
    template FlatWorker<N>::Vec FlatWorker<N>::PointOf(const std::string&);                                            \
    template FlatWorker<N>::Plane FlatWorker<N>::FromEquation(const FlatDefinition&, const LinearText&);               \
    template FlatWorker<N>::Line FlatWorker<N>::FromDefinition(const FlatDefinition&);                                 \
    template FlatWorker<N>::Plane FlatWorker<N>::PlaneOf(const std::string&);                                          \
    template FlatWorker<N>::Line FlatWorker<N>::LineOf(const std::string&);                                            \
    template FlatWorker<N>::Vec FlatWorker<N>::VectorOf(const std::string&);

// The bodies above are visible only in this source, so a member added here needs its own line in
// the macro, or its callers elsewhere will not link.
TAVRIX_FLAT_ARGUMENT_MEMBERS(ExactNumbers)
TAVRIX_FLAT_ARGUMENT_MEMBERS(FloatNumbers)
#undef TAVRIX_FLAT_ARGUMENT_MEMBERS

} // namespace tavrix::geometry
