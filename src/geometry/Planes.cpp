// A plane through three points by the determinant of coplanarity, and through
// a point with a given normal.
#include "geometry/Flats.h"

#include "geometry/FlatCommon.h"
#include "platform/Exceptions.h"

namespace tavrix::geometry {

using namespace flat;

// The determinant of coplanarity with the rows x - x1, y - y1, z - z1 and the
// two edges from the first point, expanded along its first row.
template <typename N>
typename FlatWorker<N>::Plane FlatWorker<N>::PlaneThrough(const std::string& a, const std::string& b,
                                                          const std::string& c) {
    const Vec p = w_.Point(a);
    const Vec q = w_.Point(b);
    const Vec r = w_.Point(c);
    Vec u;
    Vec v;
    for (std::size_t i = 0; i < 3; ++i) {
        u.push_back(q[i] - p[i]);
        v.push_back(r[i] - p[i]);
    }
    const Vec minors{u[1] * v[2] - u[2] * v[1], u[0] * v[2] - u[2] * v[0], u[0] * v[1] - u[1] * v[0]};
    Plane raw;
    raw.Normal = {minors[0], -minors[1], minors[2]};
    raw.D = -(raw.Normal[0] * p[0] + raw.Normal[1] * p[1] + raw.Normal[2] * p[2]);
    raw.Name = a + b + c;
    if (ZeroVector(raw.Normal))
        throw Exception("Точки " + a + ", " + b + ", " + c +
                        " лежат на одной прямой: плоскость через них не единственна");
    Plane plane = Normalized(raw);
    const std::string key = "плоскость(" + a + b + c + ")";
    if (!FirstTime(key)) return plane;
    // The determinant's first row x - x1, y - y1, z - z1, then the two edges.
    std::vector<worked::Expr> cells;
    for (std::size_t i = 0; i < 3; ++i)
        cells.push_back(ShiftedAxis(i, p[i]));
    for (const Vec* row : {&u, &v})
        for (const Value& x : *row)
            cells.push_back(Leaf(x));
    // Along the first row: (x - x1)*M11 - (y - y1)*M12 + (z - z1)*M13, each minor written out.
    std::vector<std::pair<char, worked::Expr>> terms;
    const int others[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    for (int i = 0; i < 3; ++i) {
        const auto s = static_cast<std::size_t>(others[i][0]);
        const auto k = static_cast<std::size_t>(others[i][1]);
        worked::Expr minor = worked::Sum(
            {{'+', worked::Product({Leaf(u[s]), Leaf(v[k])})}, {'-', worked::Product({Leaf(u[k]), Leaf(v[s])})}});
        terms.emplace_back(i == 1 ? '-' : '+', worked::Product({cells[static_cast<std::size_t>(i)], std::move(minor)}));
    }
    // The minors put in: 2(x - 1) + (y - 3) - z = 0.
    worked::TextStyle style = Style();
    style.Blocks = true;
    w_.Record(worked::Chain(worked::Matrix(3, 3, std::move(cells), true))
                  .Equals(worked::Sum(std::move(terms)))
                  .Equals(Shifted(raw.Normal, p))
                  .Equals(worked::Int(0)),
              style);
    SayReduced(raw);
    return plane;
}

template <typename N>
typename FlatWorker<N>::Plane FlatWorker<N>::PlaneByNormal(const std::string& key, const Vec& point, const Vec& normal,
                                                           const std::string& normalName) {
    if (ZeroVector(normal)) throw Exception("Вектор " + normalName + " нулевой: плоскость не определена");
    Plane raw;
    raw.Normal = normal;
    raw.D = Value(0);
    for (std::size_t i = 0; i < normal.size(); ++i)
        raw.D -= normal[i] * point[i];
    Plane plane = Normalized(raw);
    if (FirstTime(key)) {
        Record(worked::Chain(Shifted(normal, point)).Equals(worked::Int(0)));
        SayReduced(raw);
    }
    return plane;
}

// The class is instantiated with the tasks (FlatTasks.cpp); here only the members
// this file defines, once for each arithmetic.
#define TAVRIX_FLAT_PLANE_MEMBERS(N)                                                                                   \
    template FlatWorker<N>::Plane FlatWorker<N>::PlaneThrough(const std::string&, const std::string&,                  \
                                                              const std::string&);                                     \
    template FlatWorker<N>::Plane FlatWorker<N>::PlaneByNormal(const std::string&, const Vec&, const Vec&,             \
                                                               const std::string&);

TAVRIX_FLAT_PLANE_MEMBERS(ExactNumbers)
TAVRIX_FLAT_PLANE_MEMBERS(FloatNumbers)
#undef TAVRIX_FLAT_PLANE_MEMBERS

} // namespace tavrix::geometry
