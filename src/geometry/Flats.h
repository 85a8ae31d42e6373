// The working of the tasks on lines and planes, beside the vector tasks of the
// same run: a plane by its general equation, a line by a point and a direction
// (in the plane also by its general equation), each worked as the course writes it.
#pragma once

#include <string>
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

    void Say(std::string text);
    void Verdict(std::string text);
    void AnswerLine(const std::string& lead, std::string value, const std::string& name = {});
    bool FirstTime(const std::string& key) { return w_.FirstTime(key); }
    static std::string Text(const Value& v) { return Worker<N>::Text(v); }
    static std::string Bracketed(const Value& v) { return Worker<N>::Bracketed(v); }
    static std::string Tuple(const Vec& v) { return Worker<N>::Tuple(v); }
    bool Zero(const Value& v, const Value& scale) const { return N::IsNegligible(v, scale); }
    bool ZeroVector(const Vec& v) const;

    // Texts.
    std::string EquationText(const Vec& coefficients, const Value& constant) const;
    std::string SlopeText(const Plane& line) const;
    std::string CanonicalText(const Line& line) const;
    std::string ParametricText(const Line& line, const char* parameter = "t") const;
    std::string InT(const Value& a, const Value& b) const;
    static std::string Factor(const Value& v);
    void SayReduced(const Plane& raw);
    std::string Substituted(const Plane& plane, const Line& line) const;
    std::string Shifted(const Vec& coefficients, const Vec& point) const;
    std::string RootOf(const Value& square) const;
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
    std::string Angle(const std::string& x, const std::string& y);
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
