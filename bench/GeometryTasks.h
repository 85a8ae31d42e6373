// The geometry command's benchmark tasks as typed into the entry field: the
// standard pyramid task of four points (its vectors, then its planes, lines
// and height), the standard triangle task of three points of the plane, and
// two tasks of the most lines an entry may have: four points and three vectors
// with a vector task on every other line, and four points, a plane and a line
// with a task on lines and planes on every other line.
#pragma once

#include <string>
#include <string_view>

#include "geometry/Entry.h"

namespace tavrix::bench {

inline std::string PyramidTask(std::string_view lineEnd = "\r\n") {
    std::string text;
    for (const char* line : {"A(7; 2; 4)", "B(7; -1; -2)", "C(3; 3; 1)", "D(-4; 2; 1)"})
        text.append(line).append(lineEnd);
    return text;
}

inline std::string FiftyLineTask(std::string_view lineEnd = "\r\n") {
    std::string text = PyramidTask(lineEnd);
    for (const char* line : {"a = (2; -1; 3)", "b = {1, 0, 4}", "c = 2i - j + 5k"})
        text.append(line).append(lineEnd);
    const char* const tasks[] = {"AB",
                                 "2a-3b+AB",
                                 "|a|",
                                 "(a,b)",
                                 "[a,b]",
                                 "(a,b,c)",
                                 "cos(a,b)",
                                 "угол(a,c)",
                                 "пр_b(a)",
                                 "S(ABC)",
                                 "S(a,b)",
                                 "V(ABCD)",
                                 "V(a,b,c)",
                                 "h(D,ABC)",
                                 "коллинеарны(a,b)",
                                 "ортогональны(a,c)",
                                 "компланарны(a,b,c)",
                                 "компланарны(A,B,C,D)",
                                 "a в базисе b,c,AB",
                                 "|CD|"};
    int lines = 7;
    for (int i = 0; lines < geometry::MaxEntryLines; ++i, ++lines) {
        text.append(tasks[i % (sizeof tasks / sizeof tasks[0])]);
        if (lines + 1 < geometry::MaxEntryLines) text.append(lineEnd);
    }
    return text;
}

inline std::string TriangleTask(std::string_view lineEnd = "\r\n") {
    std::string text;
    for (const char* line : {"A(1; 2)", "B(5; -1)", "C(3; 4)"})
        text.append(line).append(lineEnd);
    return text;
}

inline std::string FlatFiftyLineTask(std::string_view lineEnd = "\r\n") {
    std::string text = PyramidTask(lineEnd);
    for (const char* line : {"P: 2x - y + z - 5 = 0", "L: (x - 1)/2 = (y + 1)/3 = z/4"})
        text.append(line).append(lineEnd);
    const char* const tasks[] = {
        "плоскость(ABC)",       "плоскость(D,AB,AC)", "прямая(AB)",        "прямая(D,n(P))", "расстояние(D,ABC)",
        "расстояние(D,AB)",     "угол(AD,ABC)",       "угол(P,ABC)",       "угол(AB,CD)",    "пересечение(L,P)",
        "проекция(D,ABC)",      "проекция(D,AB)",     "симметричная(D,P)", "высота(D,ABC)",  "параллельны(P,ABC)",
        "перпендикулярны(L,P)", "угол(L,P)",          "пересечение(AB,AC)"};
    int lines = 6;
    for (int i = 0; lines < geometry::MaxEntryLines; ++i, ++lines) {
        text.append(tasks[i % (sizeof tasks / sizeof tasks[0])]);
        if (lines + 1 < geometry::MaxEntryLines) text.append(lineEnd);
    }
    return text;
}

} // namespace tavrix::bench
