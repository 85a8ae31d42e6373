// Lines and planes in the geometry entry: their definitions by equations and
// the tasks on them, read before the run's arithmetic is known, so that every
// number stays as typed until the run reads it in its mode.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrix::geometry {

struct Entry;

// One term of a linear expression: a number as typed (empty for 1) times a
// variable (0 x, 1 y, 2 z, 3 t) or alone (Variable 4).
struct LinearTerm {
    int Variable = 4;
    bool Negative = false;
    std::string Coefficient;
};
inline constexpr int ConstantTerm = 4;

// The left side minus the right side of one equation.
struct LinearText {
    std::vector<LinearTerm> Terms;
    bool Uses(int variable) const {
        for (const LinearTerm& term : Terms)
            if (term.Variable == variable) return true;
        return false;
    }
};

enum class FlatForm {
    Equation,   // Ax + By + Cz + D = 0 or y = kx + b: a plane in space, a line in the plane
    Canonical,  // (x - 1)/2 = (y + 1)/3 = z/4
    Parametric, // x = 1 + 2t, y = -1 + 3t, z = 4t
    TwoPlanes,  // 2x - y + z - 5 = 0, x + y - z + 1 = 0
};

struct FlatDefinition {
    std::string Name;
    std::string Source; // the equation as typed, without spaces
    FlatForm Form = FlatForm::Equation;
    // Equation: one; TwoPlanes: two.
    std::vector<LinearText> Equations;
    // Canonical and Parametric: a point and a direction, as typed.
    std::vector<std::string> Point;
    std::vector<std::string> Direction;
    bool UsesZ = false;
    // After the dimension is known: a plane (a single equation in space) or a line.
    bool IsPlane() const { return Form == FlatForm::Equation && Dimension == 3; }
    int Dimension = 2;
};

enum class FlatTaskKind {
    Plane,         // плоскость(ABC), плоскость(M,n), плоскость(M,e,f)
    Line,          // прямая(AB), прямая(M,s)
    Distance,      // расстояние(M,P), расстояние(M,L), расстояние(P1,P2)
    Angle,         // угол(P1,P2), угол(L,P), угол(L1,L2)
    Intersection,  // пересечение(L,P), пересечение(L1,L2)
    Projection,    // проекция(M,P), проекция(M,L)
    Symmetric,     // симметричная(M,P), симметричная(M,L)
    Height,        // высота(D,ABC) in space, высота(C,AB) in the plane
    Median,        // медиана(A,BC)
    Midpoint,      // середина(AB)
    Parallel,      // параллельная(C,AB)
    AreParallel,   // параллельны(X,Y)
    Perpendicular, // перпендикулярны(X,Y)
};

struct FlatTask {
    FlatTaskKind Kind = FlatTaskKind::Plane;
    // The arguments as typed, without spaces: point names, "AB", "ABC", names
    // of lines and planes, vectors, n(P), s(L), or a line task such as высота(C,AB).
    std::vector<std::string> Arguments;
    std::string Text; // the task in its table form
};

// A definition "NAME: equation" at the start of a line without spaces; true
// when the line is one (kept raw until the dimension is known).
bool IsFlatDefinition(std::string_view line, std::string& name);
// The definitions by their names, once the points and vectors are read: a name
// taken twice raises an Exception with the message for it.
void NameFlats(Entry& entry, const std::vector<std::pair<std::string, std::string>>& raw);
// Reads their equations once the entry's dimension is known; an equation that
// cannot be read or a dimension that disagrees raise an Exception.
void ReadFlatEquations(Entry& entry);
// The entry's dimension when its points and vectors leave it open (none of
// them): 3 when an equation uses z.
int FlatDimension(const std::vector<std::pair<std::string, std::string>>& raw, int dimension, bool fixed);

// A task on lines and planes, or false when the line is none (a vector task).
bool ReadFlatTask(std::string_view line, const std::string& source, const Entry& entry, FlatTask& task);

} // namespace tavrix::geometry
