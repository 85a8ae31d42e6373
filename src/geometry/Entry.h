// The geometry command's entry: definitions of points and vectors first, then
// tasks, one per line. Each kind of line has its reader, so that new kinds of
// definitions and tasks join the same dispatch.
#pragma once

#include <string>
#include <vector>

#include "geometry/Expression.h"
#include "geometry/FlatEntry.h"

namespace tavrix::geometry {

// The most lines an entry may have.
inline constexpr int MaxEntryLines = 50;

struct PointDefinition {
    std::string Name;
    std::vector<std::string> Coordinates; // as typed, read in the run's mode
};

// A vector by coordinates, or by a combination of vectors, point pairs, i, j, k.
struct VectorDefinition {
    std::string Name;
    bool ByCoordinates = false;
    std::vector<std::string> Coordinates;
    VectorExpression Combination;
};

// |p| = 2: a vector known by its length (and its angles with the others).
struct LengthDefinition {
    std::string Name;
    std::string Value;
};

// угол(p,q) = π/3 or 60°: kept as the fraction of π or the degrees typed.
struct AngleDefinition {
    std::string First;
    std::string Second;
    bool Degrees = false;
    std::string Value;       // the degrees, or the numerator of the fraction of π ("2" in 2π/3)
    std::string Denominator; // of the fraction of π ("3"), empty for a whole multiple
    std::string Source;      // as written, without spaces ("π/3", "60°")
};

enum class TaskKind {
    Coordinates,          // e
    Length,               // |e|
    Dot,                  // (e,f)
    Cross,                // [e,f]
    Mixed,                // (e,f,g)
    Cosine,               // cos(e,f)
    Angle,                // угол(e,f)
    Projection,           // пр_f(e): Vectors = {e, f}
    TriangleArea,         // S(ABC)
    ParallelogramArea,    // S(e,f)
    PyramidVolume,        // V(ABCD)
    ParallelepipedVolume, // V(e,f,g)
    Height,               // h(D,ABC): Points = {D, A, B, C}
    Collinear,            // коллинеарны(e,f)
    Orthogonal,           // ортогональны(e,f)
    Coplanar,             // компланарны(e,f,g)
    CoplanarPoints,       // компланарны(A,B,C,D)
    Basis,                // x в базисе p,q,r: Vectors = {x, p, q, r}
    Flat,                 // a task on lines and planes: Flat
};

struct Task {
    TaskKind Kind = TaskKind::Coordinates;
    std::vector<VectorExpression> Vectors;
    std::vector<std::string> Points;
    FlatTask Flat;
};

struct Entry {
    std::vector<PointDefinition> Points;
    std::vector<VectorDefinition> Vectors;
    std::vector<LengthDefinition> Lengths;
    std::vector<AngleDefinition> Angles;
    std::vector<FlatDefinition> Flats;
    std::vector<Task> Tasks;
    // 2 for the plane, 3 for space.
    int Dimension = 2;
};

// Reads the entry text (lines end in CR LF); an empty entry gives no definitions
// and no tasks. A line that cannot be read, a name defined twice, mixed
// dimensions or too many lines raise an Exception with the message for it.
Entry ReadEntry(std::string_view text);

// The task in its table form with the entry's names: "(a,b)", "пр_b(a)", "x в базисе p,q,r".
std::string TaskText(const Task& task);

} // namespace tavrix::geometry
