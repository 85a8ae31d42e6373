// The geometry command against a reference computed here with exact rationals:
// products, lengths, angles' cosines, areas, volumes, heights and coordinates in
// a basis of random integer and fraction coordinates; every root is checked by
// squaring and by its radicand being square-free.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CommandRun.h"
#include "course/RationalEntry.h"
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
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
ExactRational Dot(const Vec& a, const Vec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The value of an answer "q√d ≈ x" or "q": its square, after checking that the
// root is in lowest terms (d square-free, no root in a denominator).
ExactRational SquareOfAnswer(const std::string& value) {
    std::string exact = value.substr(0, value.find(" ≈ "));
    const auto root = exact.find("√");
    if (root == std::string::npos) {
        const ExactRational q = RationalEntry(exact);
        return q * q;
    }
    const std::string before = exact.substr(0, root);
    std::string after = exact.substr(root + std::string("√").size());
    const auto slash = after.find('/');
    const cpp_int d(after.substr(0, slash));
    const cpp_int den = slash == std::string::npos ? cpp_int(1) : cpp_int(after.substr(slash + 1));
    const cpp_int num = before.empty() ? cpp_int(1) : before == "-" ? cpp_int(-1) : cpp_int(before);
    EXPECT_GT(d, 1) << value;
    for (cpp_int p = 2; p * p <= d; ++p)
        EXPECT_NE(d % (p * p), 0) << value << ": radicand not square-free";
    EXPECT_EQ(boost::multiprecision::gcd(num, den), 1) << value;
    const ExactRational q = ExactRational(num) / ExactRational(den);
    return q * q * ExactRational(d);
}

// The value after "TASK = " on the answer line of a task.
std::string AnswerOf(const std::vector<std::string>& lines, const std::string& task) {
    std::string found;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(task + " = ", 0) == 0) found = lines[i].substr(task.size() + 3);
    return found;
}

TEST(GeometryProperty, AgreesWithAReferenceOnRandomPyramids) {
    std::mt19937 random(20270102);
    std::uniform_int_distribution<int> digit(-9, 9);
    std::uniform_int_distribution<int> denominator(1, 4);
    int checked = 0;
    for (int run = 0; run < 60; ++run) {
        const bool fractions = run % 2 == 1;
        std::vector<Vec> points(4);
        std::string entry;
        for (int p = 0; p < 4; ++p) {
            entry += static_cast<char>('A' + p);
            entry += '(';
            for (int c = 0; c < 3; ++c) {
                const ExactRational x = ExactRational(digit(random)) / (fractions ? denominator(random) : 1);
                points[static_cast<std::size_t>(p)].push_back(x);
                entry += (c == 0 ? "" : "; ") + Text(x);
            }
            entry += ")\r\n";
        }
        const Vec ab = Minus(points[1], points[0]);
        const Vec ac = Minus(points[2], points[0]);
        const Vec ad = Minus(points[3], points[0]);
        const Vec n = Cross(ab, ac);
        const ExactRational mixed = Dot(n, ad);
        entry += "(AB,AD)\r\n|AB|\r\n[AB,AC]\r\n(AB,AC,AD)\r\ncos(AB,AC)\r\nS(ABC)\r\nV(ABCD)\r\nh(D,ABC)\r\n"
                 "AD в базисе AB,AC,AD";
        const test::Outcome run1 = test::RunCommand(RunGeometryCommand, entry, true);
        const bool degenerate = Dot(n, n).is_zero() || Dot(ab, ab).is_zero() || Dot(ac, ac).is_zero();
        if (degenerate) {
            EXPECT_FALSE(run1.Error.empty()) << entry;
            continue;
        }
        ASSERT_EQ(run1.Error, "") << entry;
        ++checked;
        const auto& lines = run1.Lines;
        EXPECT_EQ(AnswerOf(lines, "(AB,AD)"), Text(Dot(ab, ad))) << entry;
        EXPECT_EQ(SquareOfAnswer(AnswerOf(lines, "|AB|")), Dot(ab, ab)) << entry;
        EXPECT_EQ(AnswerOf(lines, "[AB,AC]"), "(" + Text(n[0]) + "; " + Text(n[1]) + "; " + Text(n[2]) + ")");
        EXPECT_EQ(AnswerOf(lines, "(AB,AC,AD)"), Text(mixed)) << entry;
        const ExactRational dotAc = Dot(ab, ac);
        const ExactRational cosSquare = dotAc * dotAc / (Dot(ab, ab) * Dot(ac, ac));
        EXPECT_EQ(SquareOfAnswer(AnswerOf(lines, "cos(AB,AC)")), cosSquare) << entry;
        EXPECT_EQ(SquareOfAnswer(AnswerOf(lines, "S(ABC)")), Dot(n, n) / 4) << entry;
        const ExactRational volume = abs(mixed) / 6;
        EXPECT_EQ(AnswerOf(lines, "V(ABCD)"), Text(volume)) << entry;
        // h = 3V/S, so h² = 9V²/S².
        EXPECT_EQ(SquareOfAnswer(AnswerOf(lines, "h(D,ABC)")), 9 * volume * volume / (Dot(n, n) / 4)) << entry;
        // AD in the basis AB, AC, AD is (0; 0; 1) exactly when they form one.
        if (!mixed.is_zero()) {
            EXPECT_EQ(AnswerOf(lines, "AD в базисе AB,AC,AD"), "(0; 0; 1)") << entry;
        }
    }
    EXPECT_GT(checked, 50);
}

} // namespace
} // namespace tavrix
