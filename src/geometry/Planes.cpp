// A plane through three points by the determinant of coplanarity, and through
// a point with a given normal.
#include "geometry/Flats.h"

#include "geometry/FlatCommon.h"
#include "matrix/Printers.h"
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
    std::vector<std::string> shifted;
    for (std::size_t i = 0; i < 3; ++i) {
        const Value& m = p[i];
        shifted.push_back(N::IsZero(m) ? std::string(Axes[i])
                                       : std::string(Axes[i]) + (N::Sign(m) < 0 ? " + " : " - ") +
                                             Text(N::Sign(m) < 0 ? Value(-m) : m));
    }
    worked::Block block = NewBlock(3, 3, 0, N::Kind);
    block.Determinant = true;
    for (const std::string& cell : shifted)
        block.AddCell(cell);
    for (const Vec* row : {&u, &v})
        for (const Value& x : *row)
            block.AddCell(Text(x));
    w_.Items.emplace_back(std::move(block));
    worked::Expansion expansion;
    expansion.Lead = " = ";
    expansion.Spaced = true;
    const int others[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    for (int i = 0; i < 3; ++i) {
        const auto s = static_cast<std::size_t>(others[i][0]);
        const auto t = static_cast<std::size_t>(others[i][1]);
        const std::string minor =
            Bracketed(u[s]) + "*" + Bracketed(v[t]) + " - " + Bracketed(u[t]) + "*" + Bracketed(v[s]);
        const std::string factor = shifted[static_cast<std::size_t>(i)].find(' ') == std::string::npos
                                       ? shifted[static_cast<std::size_t>(i)]
                                       : "(" + shifted[static_cast<std::size_t>(i)] + ")";
        expansion.Terms.push_back({i == 0 ? '\0' : i == 1 ? '-' : '+', {{factor, false}, {minor, true}}});
    }
    // The minors put in: "2(x - 1) + (y - 3) - z".
    const std::string put = Shifted(raw.Normal, p);
    expansion.Value = put + " = 0";
    w_.Items.emplace_back(std::move(expansion));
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
        const std::string put = Shifted(normal, point);
        Say(put + " = 0");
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
