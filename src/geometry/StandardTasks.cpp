// The standard tasks by what the entry defines.
#include "geometry/StandardTasks.h"

#include "geometry/Flats.h"
#include "geometry/Worker.h"

namespace tavrix::geometry {

namespace {

// Vector tasks leave Points empty through the default argument, while tasks on points pass {} for
// the vectors and put the names in the order the kind expects.
Task Make(TaskKind kind, std::vector<VectorExpression> vectors, std::vector<std::string> points = {}) {
    Task task;
    task.Kind = kind;
    task.Vectors = std::move(vectors);
    task.Points = std::move(points);
    return task;
}

// The edges from the first point, the first edge's length, the angle between
// the first and the third edge, the first face's area, the volume and the
// height from the fourth point (the last three in space only).
std::vector<Task> Pyramid(const Entry& entry) {
    // Indexes 0 to 3 are read unchecked: StandardTasks calls this only with exactly four points.
    // The points' names alone go into the tasks, not their coordinates.
    const std::string& a = entry.Points[0].Name;
    const std::string& b = entry.Points[1].Name;
    const std::string& c = entry.Points[2].Name;
    const std::string& d = entry.Points[3].Name;
    const VectorExpression ab = PointPair(a, b);
    const VectorExpression ac = PointPair(a, c);
    const VectorExpression ad = PointPair(a, d);
    std::vector<Task> tasks{Make(TaskKind::Coordinates, {ab}), Make(TaskKind::Coordinates, {ac}),
                            Make(TaskKind::Coordinates, {ad}), Make(TaskKind::Length, {ab}),
                            Make(TaskKind::Angle, {ab, ad}),   Make(TaskKind::TriangleArea, {}, {a, b, c})};
    // Four points in the plane keep just the six tasks above; in space the volume, the height and
    // then the flat tasks follow in that order.
    if (entry.Dimension == 3) {
        tasks.push_back(Make(TaskKind::PyramidVolume, {}, {a, b, c, d}));
        // The point the height is dropped from goes first, then the three points of the base,
        // unlike the volume, which takes the entry's order.
        tasks.push_back(Make(TaskKind::Height, {}, {d, a, b, c}));
        AppendFlatPyramidTasks(entry, tasks);
    }
    return tasks;
}

} // namespace

// Entries made of points alone are matched first; everything else is chosen by the number of named
// vectors. Three points in space without vectors match neither test, leave v empty and end in the
// default case with no tasks.
std::vector<Task> StandardTasks(const Entry& entry) {
    if (entry.Points.size() == 4 && entry.Vectors.empty() && entry.Lengths.empty()) return Pyramid(entry);
    if (entry.Points.size() == 3 && entry.Vectors.empty() && entry.Lengths.empty() && entry.Dimension == 2)
        return FlatTriangleTasks(entry);
    std::vector<VectorExpression> v;
    for (const VectorDefinition& vector : entry.Vectors)
        v.push_back(NamedVector(vector.Name));
    // Depends on Lengths alone, so it is true even when the names in v come from Vectors. The
    // names in Lengths are used only if no vector is defined.
    bool byLengths = !entry.Lengths.empty();
    if (v.empty())
        for (const LengthDefinition& length : entry.Lengths)
            v.push_back(NamedVector(length.Name));
    switch (v.size()) {
    case 2: {
        std::vector<Task> tasks{Make(TaskKind::Dot, {v[0], v[1]}), Make(TaskKind::Length, {v[0]}),
                                Make(TaskKind::Length, {v[1]}), Make(TaskKind::Angle, {v[0], v[1]})};
        // The cross product needs coordinates in space, so vectors given by lengths go without it.
        if (entry.Dimension == 3 && !byLengths) tasks.push_back(Make(TaskKind::Cross, {v[0], v[1]}));
        tasks.push_back(Make(TaskKind::ParallelogramArea, {v[0], v[1]}));
        return tasks;
    }
    case 3:
        // The last vector goes first and the earlier ones follow as the basis: two in the plane
        // here, three in space in the four-vector case.
        if (entry.Dimension == 2 && !byLengths) return {Make(TaskKind::Basis, {v[2], v[0], v[1]})};
        return {Make(TaskKind::Mixed, {v[0], v[1], v[2]}), Make(TaskKind::Coplanar, {v[0], v[1], v[2]}),
                Make(TaskKind::ParallelepipedVolume, {v[0], v[1], v[2]})};
    case 4:
        if (entry.Dimension == 2) return {};
        return {Make(TaskKind::Basis, {v[3], v[0], v[1], v[2]})};
    // No vectors, a single one or more than four have no standard set; the empty list is a normal
    // result, not an error.
    default:
        return {};
    }
}

// The lines and planes of the standard tasks.

namespace {

Task MakeFlat(FlatTaskKind kind, const char* name, std::vector<std::string> arguments) {
    Task task;
    task.Kind = TaskKind::Flat;
    task.Flat.Kind = kind;
    // The text is the call as one would type it: the name "высота" with {D, ABC} gives
    // "высота(D,ABC)". It must be built before the arguments are moved into the task below.
    task.Flat.Text = std::string(name) + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        task.Flat.Text += (i == 0 ? "" : ",") + arguments[i];
    task.Flat.Text += ")";
    task.Flat.Arguments = std::move(arguments);
    return task;
}

} // namespace

// Appends to the caller's list, keeping what is already there, and reads four points without
// checking. A line or plane is named by joining its points' names, such as AB or ABC.
void AppendFlatPyramidTasks(const Entry& entry, std::vector<Task>& tasks) {
    const std::string& a = entry.Points[0].Name;
    const std::string& b = entry.Points[1].Name;
    const std::string& c = entry.Points[2].Name;
    const std::string& d = entry.Points[3].Name;
    tasks.push_back(MakeFlat(FlatTaskKind::Plane, "плоскость", {a + b + c}));
    tasks.push_back(MakeFlat(FlatTaskKind::Line, "прямая", {a + b}));
    tasks.push_back(MakeFlat(FlatTaskKind::Height, "высота", {d, a + b + c}));
    tasks.push_back(MakeFlat(FlatTaskKind::Angle, "угол", {a + d, a + b + c}));
}

std::vector<Task> FlatTriangleTasks(const Entry& entry) {
    const std::string& a = entry.Points[0].Name;
    const std::string& b = entry.Points[1].Name;
    const std::string& c = entry.Points[2].Name;
    // These spell the same calls that MakeFlat writes for the height and median tasks below, so
    // the intersection takes them as nested arguments: "пересечение(высота(C,AB),медиана(A,BC))".
    const std::string height = "высота(" + c + "," + a + b + ")";
    const std::string median = "медиана(" + a + "," + b + c + ")";
    std::vector<Task> tasks{MakeFlat(FlatTaskKind::Line, "прямая", {a + b}),
                            MakeFlat(FlatTaskKind::Line, "прямая", {b + c}),
                            MakeFlat(FlatTaskKind::Line, "прямая", {a + c}),
                            MakeFlat(FlatTaskKind::Height, "высота", {c, a + b}),
                            MakeFlat(FlatTaskKind::Median, "медиана", {a, b + c}),
                            MakeFlat(FlatTaskKind::Intersection, "пересечение", {height, median}),
                            MakeFlat(FlatTaskKind::Parallel, "параллельная", {c, a + b})};
    // The angle at the first point and the area are ordinary vector and point tasks, so they are
    // filled in without MakeFlat, which would set the kind to Flat.
    Task angle;
    angle.Kind = TaskKind::Angle;
    angle.Vectors = {PointPair(a, b), PointPair(a, c)};
    tasks.push_back(angle);
    Task area;
    area.Kind = TaskKind::TriangleArea;
    area.Points = {a, b, c};
    tasks.push_back(area);
    return tasks;
}

} // namespace tavrix::geometry
