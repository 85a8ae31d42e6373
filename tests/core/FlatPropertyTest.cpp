// Lines and planes against a reference computed here with exact rationals: the
// plane through random points contains them, with integer coefficients without
// a common factor; a line through two points contains both; distances and the
// cosines of angles agree with their formulas; an intersection lies on both
// objects; a projection's foot lies on its target with the perpendicular along
// the normal (across the line); the triangle's height, median and their meeting.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "course/RationalEntry.h"
#include "exact/ExactRational.h"
#include "geometry/GeometryCommand.h"

namespace tavrix {
namespace {

using boost::multiprecision::cpp_int;
using Vec = std::vector<ExactRational>;

std::string Text(const ExactRational& q) {
    std::string out;
    AppendRational(out, q);
    return out;
}
Vec Minus(const Vec& a, const Vec& b) {
    Vec out;
    for (std::size_t i = 0; i < a.size(); ++i)
        out.push_back(a[i] - b[i]);
    return out;
}
ExactRational Dot(const Vec& a, const Vec& b) {
    ExactRational sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += a[i] * b[i];
    return sum;
}
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
bool IsZero(const Vec& v) {
    for (const ExactRational& x : v)
        if (!x.is_zero()) return false;
    return true;
}

// "2x - y + z - 5 = 0" or "1 + 2t" read into the coefficients of x, y, z, t and the constant (index 4).
Vec Linear(std::string text) {
    if (const auto equals = text.find(" = 0"); equals != std::string::npos) text = text.substr(0, equals);
    Vec out(5, ExactRational(0));
    bool negative = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string token = text.substr(at, end - at);
        at = end + 1;
        if (token == "+" || token == "-") {
            negative = token == "-";
            continue;
        }
        int variable = 4;
        const std::string letters = "xyzt";
        if (const auto v = letters.find(token.back()); v != std::string::npos) {
            variable = static_cast<int>(v);
            token.pop_back();
        }
        ExactRational c = token.empty() ? ExactRational(1) : token == "-" ? ExactRational(-1) : RationalEntry(token);
        out[static_cast<std::size_t>(variable)] += negative ? ExactRational(-c) : c;
        negative = false;
    }
    return out;
}

Vec Tuple(const std::string& text) {
    Vec out;
    std::size_t at = 1;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(';', at), text.size() - 1);
        out.push_back(RationalEntry(text.substr(at, end - at)));
        at = end + 2;
    }
    return out;
}

// The text after "lead" on the last line that starts with it.
std::string After(const std::vector<std::string>& lines, const std::string& lead) {
    std::string found;
    for (const std::string& line : lines)
        if (line.rfind(lead, 0) == 0) found = line.substr(lead.size());
    return found;
}
// The line after the one that starts with `lead`.
std::string LineAfter(const std::vector<std::string>& lines, const std::string& lead) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind(lead, 0) == 0) return lines[i + 1];
    return {};
}

// A parametric line "x = 1 + 2t, y = 3 - 4t, z = 2t" as its point and direction.
void Parametric(const std::string& text, Vec& point, Vec& direction) {
    point.clear();
    direction.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(", ", at), text.size());
        const Vec c = Linear(text.substr(at + 4, end - at - 4));
        point.push_back(c[4]);
        direction.push_back(c[3]);
        at = end + 2;
    }
}

// The square of "q√d ≈ …" or of "q".
ExactRational Square(const std::string& value) {
    const std::string exact = value.substr(0, value.find(" ≈ "));
    const auto root = exact.find("√");
    if (root == std::string::npos) {
        const ExactRational q = RationalEntry(exact);
        return q * q;
    }
    const std::string before = exact.substr(0, root);
    const std::string after = exact.substr(root + std::string("√").size());
    const auto slash = after.find('/');
    const cpp_int d(after.substr(0, slash));
    const ExactRational den = slash == std::string::npos ? ExactRational(1) : RationalEntry(after.substr(slash + 1));
    const ExactRational num = before.empty()  ? ExactRational(1)
                              : before == "-" ? ExactRational(-1)
                                              : RationalEntry(before);
    return num * num * ExactRational(d) / (den * den);
}

void ExpectReduced(const Vec& c, const std::string& entry) {
    cpp_int g = 0;
    int sign = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (i == 3) continue;
        EXPECT_EQ(denominator(c[i]), 1) << entry;
        g = boost::multiprecision::gcd(g, cpp_int(numerator(c[i])));
        if (sign == 0) sign = c[i].sign();
    }
    EXPECT_EQ(g, 1) << entry;
    EXPECT_EQ(sign, 1) << entry;
}

TEST(FlatProperty, PlanesLinesDistancesAnglesAndFeetAgreeWithAReference) {
    std::mt19937 random(20270103);
    std::uniform_int_distribution<int> digit(-9, 9);
    std::uniform_int_distribution<int> denominator(1, 3);
    int checked = 0;
    for (int run = 0; run < 60; ++run) {
        const bool fractions = run % 2 == 1;
        std::vector<Vec> p(5);
        std::string entry;
        for (int k = 0; k < 5; ++k) {
            entry += k == 4 ? 'M' : static_cast<char>('A' + k);
            entry += '(';
            for (int c = 0; c < 3; ++c) {
                const ExactRational x = ExactRational(digit(random)) / (fractions ? denominator(random) : 1);
                p[static_cast<std::size_t>(k)].push_back(x);
                entry += (c == 0 ? "" : "; ") + Text(x);
            }
            entry += ")\r\n";
        }
        const Vec &a = p[0], &b = p[1], &c = p[2], &d = p[3], &m = p[4];
        const Vec n = Cross(Minus(b, a), Minus(c, a));
        const Vec s = Minus(b, a);
        const ExactRational nd = Dot(n, Minus(d, m));
        if (IsZero(n) || IsZero(Cross(n, Cross(Minus(b, a), Minus(d, a)))) || nd.is_zero() || IsZero(s)) continue;
        entry += "плоскость(ABC)\r\nпрямая(AB)\r\nрасстояние(M,ABC)\r\nрасстояние(M,AB)\r\nугол(ABC,ABD)\r\n"
                 "угол(MD,ABC)\r\nпересечение(MD,ABC)\r\nпроекция(M,ABC)\r\nпроекция(M,AB)";
        const test::Outcome run1 = test::RunCommand(RunGeometryCommand, entry, true);
        ASSERT_EQ(run1.Error, "") << entry;
        const auto& lines = run1.Lines;
        ++checked;
        // The plane contains its three points.
        const Vec plane = Linear(After(lines, "плоскость(ABC): "));
        ExpectReduced(plane, entry);
        for (const Vec* point : {&a, &b, &c})
            EXPECT_EQ(plane[0] * (*point)[0] + plane[1] * (*point)[1] + plane[2] * (*point)[2] + plane[4], 0) << entry;
        // The line contains both of its points.
        Vec m0;
        Vec dir;
        Parametric(LineAfter(lines, "прямая(AB): "), m0, dir);
        EXPECT_TRUE(IsZero(Cross(Minus(a, m0), dir)) && IsZero(Cross(Minus(b, m0), dir))) << entry;
        // Distances: |(n, M - A)|/|n| and |[M - A, s]|/|s|.
        const ExactRational toPlane = Dot(n, Minus(m, a));
        EXPECT_EQ(Square(After(lines, "расстояние(M,ABC) = ")), toPlane * toPlane / Dot(n, n)) << entry;
        const Vec across = Cross(Minus(m, a), s);
        EXPECT_EQ(Square(After(lines, "расстояние(M,AB) = ")), Dot(across, across) / Dot(s, s)) << entry;
        // The cosine between the faces and the sine between MD and the face, from their working.
        const Vec n2 = Cross(Minus(b, a), Minus(d, a));
        const std::string cosine = LineAfter(lines, "n(ABC) = ");
        const ExactRational faces = Dot(n, n2) * Dot(n, n2) / (Dot(n, n) * Dot(n2, n2));
        EXPECT_EQ(Square(cosine.substr(cosine.rfind(" = ") + 3)), faces) << entry;
        const Vec md = Minus(d, m);
        const std::string sine = LineAfter(lines, "s(MD) = ");
        EXPECT_EQ(Square(sine.substr(sine.rfind(" = ") + 3)), nd * nd / (Dot(n, n) * Dot(md, md))) << entry;
        // The meeting point lies on the plane and on MD.
        const Vec meet = Tuple(After(lines, "пересечение(MD,ABC) = "));
        ASSERT_EQ(meet.size(), 3u) << entry;
        EXPECT_EQ(Dot(n, Minus(meet, a)), 0) << entry;
        EXPECT_TRUE(IsZero(Cross(Minus(meet, m), md))) << entry;
        // The feet: on the plane with M - H along n; on the line with M - H across s.
        const Vec foot = Tuple(After(lines, "проекция(M,ABC) = "));
        EXPECT_EQ(Dot(n, Minus(foot, a)), 0) << entry;
        EXPECT_TRUE(IsZero(Cross(Minus(m, foot), n))) << entry;
        const Vec onLine = Tuple(After(lines, "проекция(M,AB) = "));
        EXPECT_TRUE(IsZero(Cross(Minus(onLine, a), s))) << entry;
        EXPECT_EQ(Dot(Minus(m, onLine), s), 0) << entry;
    }
    EXPECT_GT(checked, 40);
}

TEST(FlatProperty, TheTriangleOfThePlaneAgreesWithAReference) {
    std::mt19937 random(20270104);
    std::uniform_int_distribution<int> digit(-9, 9);
    int checked = 0;
    for (int run = 0; run < 60; ++run) {
        std::vector<Vec> p(3);
        std::string entry;
        for (int k = 0; k < 3; ++k) {
            entry += static_cast<char>('A' + k);
            entry += '(';
            for (int c = 0; c < 2; ++c) {
                const ExactRational x(digit(random));
                p[static_cast<std::size_t>(k)].push_back(x);
                entry += (c == 0 ? "" : "; ") + Text(x);
            }
            entry += ")\r\n";
        }
        const Vec &a = p[0], &b = p[1], &c = p[2];
        const Vec ab = Minus(b, a);
        const Vec ac = Minus(c, a);
        if (ExactRational(ab[0] * ac[1] - ab[1] * ac[0]).is_zero()) continue;
        const test::Outcome run1 = test::RunCommand(RunGeometryCommand, entry, true);
        ASSERT_EQ(run1.Error, "") << entry;
        const auto& lines = run1.Lines;
        ++checked;
        const auto on = [](const Vec& line, const Vec& point) {
            return line[0] * point[0] + line[1] * point[1] + line[4] == 0;
        };
        const Vec side = Linear(After(lines, "прямая(AB): "));
        ExpectReduced({side[0], side[1], side[4]}, entry);
        EXPECT_TRUE(on(side, a) && on(side, b)) << entry;
        // The height passes through C across AB, the median through A and the middle of BC.
        const Vec height = Linear(After(lines, "высота(C,AB): "));
        EXPECT_TRUE(on(height, c)) << entry;
        EXPECT_EQ(height[0] * ab[1] - height[1] * ab[0], 0) << entry;
        const Vec median = Linear(After(lines, "медиана(A,BC): "));
        EXPECT_TRUE(on(median, a) && on(median, {(b[0] + c[0]) / 2, (b[1] + c[1]) / 2})) << entry;
        const Vec meet = Tuple(After(lines, "пересечение(высота(C,AB),медиана(A,BC)) = "));
        ASSERT_EQ(meet.size(), 2u) << entry;
        EXPECT_TRUE(on(height, meet) && on(median, meet)) << entry;
        const Vec parallel = Linear(After(lines, "параллельная(C,AB): "));
        EXPECT_TRUE(on(parallel, c)) << entry;
        EXPECT_EQ(parallel[0] * ab[0] + parallel[1] * ab[1], 0) << entry;
        // h = |[CA, AB]|/|AB|.
        const ExactRational cross = (c[0] - a[0]) * ab[1] - (c[1] - a[1]) * ab[0];
        EXPECT_EQ(Square(After(lines, "h(C,AB) = ")), cross * cross / Dot(ab, ab)) << entry;
    }
    EXPECT_GT(checked, 40);
}

} // namespace
} // namespace tavrix
