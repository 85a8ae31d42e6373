// The geometry command's benchmark tasks as typed into the entry field: the
// standard pyramid task of four points, and a task of the most lines an entry
// may have (four points, three vectors and a task of the table on every other line).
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

} // namespace tavrix::bench
