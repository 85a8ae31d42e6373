// The working of the tasks on lines and planes, beside the vector tasks of the
// same run: a plane by its general equation, a line by a point and a direction
// (in the plane also by its general equation), each worked as the course writes it.
//
// The members live by topic: the written forms of equations (FlatForms.cpp),
// the reading of a task's arguments (FlatArguments.cpp), planes (Planes.cpp),
// lines (Lines.cpp), distances, projections and angles (DistancesAngles.cpp),
// intersections and the parallel and perpendicular tests (Intersections.cpp),
// the tasks themselves (FlatTasks.cpp) and the figure (FlatFigure.cpp).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "geometry/Entry.h"
#include "geometry/Worker.h"

namespace tavrix::geometry {

template <typename N> class FlatWorker {
public:
    using Value = typename N::Value;
    using Root = typename N::Root;
    using Vec = std::vector<Value>;

    explicit FlatWorker(Worker<N>& worker) : w_(worker), dimension_(worker.dimension_) {}
    // Records the working and the answer lines of one task; its heading is already recorded.
    void Run(const FlatTask& task);
    // A vector argument: n(P), s(L) (the normal, the direction), or any vector expression.
    Vec VectorOf(const std::string& argument);
    // Records the run's figure after its tasks.
    void RecordFigure();

    // Ax + By + Cz + D = 0 (in the plane Ax + By + C = 0: Normal has 2 entries).
    struct Plane {
        Vec Normal;
        Value D;
        std::string Name;
    };
    // Through Point with direction Direction.
    struct Line {
        Vec Point;
        Vec Direction;
        std::string Name;
    };

private:
    Worker<N>& w_;
    int dimension_;

    // Recording: a line of the working is a formula (Record), a conclusion a
    // verdict line; an answer a framed formula, TASK = VALUE or TASK: EQUATION.
    void Verdict(std::string text);
    static worked::TextStyle Style();
    void Record(worked::Expr formula);
    void Answer(worked::Expr name, worked::Expr value);
    void EquationAnswer(worked::Expr name, worked::Expr equation);
    static worked::Expr TaskName(const std::string& key);
    static worked::Expr NameOf(const std::string& name);
    static worked::Expr VectorOfName(bool plane, const std::string& name); // n(P), s(L)
    bool FirstTime(const std::string& key) { return w_.FirstTime(key); }
    static std::string Text(const Value& v) { return Worker<N>::Text(v); }
    static worked::Expr Leaf(const Value& v) { return Worker<N>::Leaf(v); }
    static worked::Expr Point(const Vec& v) { return Worker<N>::TupleOf(v); }
    bool Zero(const Value& v, const Value& scale) const { return N::IsNegligible(v, scale); }
    bool ZeroVector(const Vec& v) const;

    // The forms.
    static void AddTerm(std::vector<std::pair<char, worked::Expr>>& terms, const Value& c, worked::Expr variable);
    static worked::Expr SumOf(std::vector<std::pair<char, worked::Expr>> terms);
    static worked::Expr Equation(const Vec& coefficients, const Value& constant, bool parameter = false);
    static worked::Expr Slope(const Plane& line);
    static worked::Expr ShiftedAxis(std::size_t axis, const Value& m);
    static worked::Expr Canonical(const Line& line);
    static worked::Expr ParametricValue(const Value& m, const Value& s, const char* parameter);
    static worked::Expr Parametric(const Line& line, const char* parameter = "t");
    static worked::Expr Substituted(const Plane& plane, const Line& line);
    static worked::Expr Shifted(const Vec& coefficients, const Vec& point);
    static worked::Expr FactorOf(const Value& v);
    static worked::Expr RootOf(const Value& square);
    void SayReduced(const Plane& raw);
    static void NeedLength(const Value& square, const std::string& of, const char* what);
    Plane Normalized(Plane plane) const;
    Vec Reduced(const Vec& direction) const;
    Plane GeneralOf(const Line& line) const;

    // The arguments.
    const FlatDefinition* Definition(const std::string& argument) const;
    bool IsPlaneArgument(const std::string& argument) const;
    Vec PointOf(const std::string& argument);
    Plane PlaneOf(const std::string& argument);
    Line LineOf(const std::string& argument);
    Plane FromEquation(const FlatDefinition& flat, const LinearText& equation);
    Line FromDefinition(const FlatDefinition& flat);

    // The objects and the tasks.
    Plane PlaneThrough(const std::string& a, const std::string& b, const std::string& c);
    Plane PlaneByNormal(const std::string& key, const Vec& point, const Vec& normal, const std::string& normalName);
    Line LineThrough(const std::string& key, const std::string& a, const Vec& p, const std::string& b, const Vec& q);
    void LineAnswer(const std::string& name, const Line& line);
    Root Distance(const Vec& m, const Plane& given, const std::string& key);
    Root DistanceToLine(const Vec& m, const Line& line, const std::string& key);
    Vec Projection(const Vec& m, const std::string& mName, const std::string& target, const std::string& key);
    Vec Midpoint(const std::string& a, const std::string& b);
    Line HeightLine(const std::string& c, const std::string& ab);
    Line Median(const std::string& a, const std::string& bc);
    Line ParallelLine(const std::string& c, const std::string& given);
    // The angle's value, π/6 or arcsin(√6/3) ≈ 54.74°.
    worked::Expr Angle(const std::string& x, const std::string& y);
    void Intersection(const std::string& x, const std::string& y, const std::string& key);
    void Relation(const FlatTask& task, bool parallel);
    void PyramidHeight(const std::string& d, const std::string& abc, const std::string& key);
};

extern template class FlatWorker<ExactNumbers>;
extern template class FlatWorker<FloatNumbers>;

// Records the figure of a run after its tasks: its points, the segments of its
// pyramid or triangle, and the lines its tasks asked for.
template <typename N> void RecordFigure(const Entry& entry, Worker<N>& worker);
extern template void RecordFigure<ExactNumbers>(const Entry& entry, Worker<ExactNumbers>& worker);
extern template void RecordFigure<FloatNumbers>(const Entry& entry, Worker<FloatNumbers>& worker);

// The standard pyramid task's lines and planes: the first face's plane, the first
// edge's line, the height's line from the fourth point, the angle between the
// third edge and the first face.
void AppendFlatPyramidTasks(const Entry& entry, std::vector<Task>& tasks);
// Three points in the plane: the triangle task.
std::vector<Task> FlatTriangleTasks(const Entry& entry);

} // namespace tavrix::geometry
