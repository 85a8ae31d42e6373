// Reading lines and planes: their equations and the tasks that name them.
#include "geometry/FlatEntry.h"

#include <algorithm>
#include <utility>

#include "course/TypedMatrix.h"
#include "geometry/Entry.h"
#include "geometry/Expression.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "port/EntryText.h"

namespace tavrix::geometry {

namespace {

// Compares the range directly, so the bytes of Cyrillic letters, negative where char is signed,
// simply give false; std::isdigit is undefined for negative values.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Shortens user text for an error message to at most 40 bytes, not letters, and adds an ellipsis
// when something was cut.
std::string Quoted(std::string_view text) {
    constexpr std::size_t Most = 40;
    if (text.size() <= Most) return std::string(text);
    std::size_t end = Most;
    // Backs up while the first dropped byte is a UTF-8 continuation byte, so no letter is split. A
    // two-byte Cyrillic letter at bytes 39 and 40 moves the cut from 40 to 39 and goes out whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + "…";
}

// The variable x, y, z or t at `at` (Cyrillic х and у read as x and y): its index, or -1.
int VariableAt(std::string_view text, std::size_t& at) {
    if (at >= text.size()) return -1;
    char letter = text[at];
    std::size_t length = 1;
    if (static_cast<unsigned char>(letter) >= 0x80) {
        // A byte of 0x80 or more starts a multi-byte letter. Its length in bytes is kept, because
        // `at` must later move past the whole letter.
        length = LatinLookAlike(text, at, letter);
        if (length == 0) return -1;
    }
    const int index = letter == 'x' ? 0 : letter == 'y' ? 1 : letter == 'z' ? 2 : letter == 't' ? 3 : -1;
    // `at` moves only past a recognized variable. On -1 the caller still stands on the character
    // that failed and can test it.
    if (index >= 0) at += length;
    return index;
}

// Thrown by ReadLinear and ReadEquation when text is not a linear expression. It never leaves this
// namespace: the readers catch it and either return false, so that another form is tried, or raise
// an Exception worded for the user.
struct NotLinear {};

// "2x-y+3z-5", "-3/4x+4", "1+2t": a sum of terms, each a number, a variable or
// a number times a variable (with or without «*»).
LinearText ReadLinear(std::string_view text, bool negate) {
    LinearText out;
    std::size_t at = 0;
    // An empty side is refused here, which is how "x=" and "=5" fail in ReadEquation.
    if (text.empty()) throw NotLinear{};
    while (at < text.size()) {
        LinearTerm term;
        if (text[at] == '+' || text[at] == '-') {
            // "+ -3y" as "- 3y": the signs of a term multiply.
            while (at < text.size() && (text[at] == '+' || text[at] == '-'))
                term.Negative = term.Negative != (text[at++] == '-');
        } else if (at != 0) {
            // Only the first term may go without a sign. In "2x3y" the second term starts at 3
            // with no sign before it, so the text is refused.
            throw NotLinear{};
        }
        const std::size_t start = at;
        while (at < text.size() && (IsDigit(text[at]) || text[at] == '.' || text[at] == ',' || text[at] == '/'))
            ++at;
        // The number stays as typed, fraction or decimal comma included; an empty string means a
        // coefficient of 1. Only its first character is checked, so it can't begin with a point,
        // comma or slash.
        term.Coefficient = std::string(text.substr(start, at - start));
        if (!term.Coefficient.empty() && !IsDigit(term.Coefficient.front())) throw NotLinear{};
        if (!term.Coefficient.empty() && at < text.size() && text[at] == '*') ++at;
        const int variable = VariableAt(text, at);
        // A term needs a number or a variable: "x+" ends in a sign with neither and is refused.
        // This also ensures that each pass consumes at least one character, so the loop ends.
        if (variable < 0 && (term.Coefficient.empty() || (at < text.size() && text[at] == '*'))) throw NotLinear{};
        term.Variable = variable < 0 ? ConstantTerm : variable;
        // Applied after the typed signs are multiplied. With negate, the right side of "2x=-3"
        // gives +3, which makes 2x + 3 = 0.
        if (negate) term.Negative = !term.Negative;
        out.Terms.push_back(std::move(term));
    }
    return out;
}

// "left=right" as left minus right.
LinearText ReadEquation(std::string_view text) {
    const std::size_t equals = text.find('=');
    // Exactly one «=» is accepted; a chain of equalities belongs to ReadCanonical.
    if (equals == std::string_view::npos || text.find('=', equals + 1) != std::string_view::npos) throw NotLinear{};
    LinearText out = ReadLinear(text.substr(0, equals), false);
    const LinearText right = ReadLinear(text.substr(equals + 1), true);
    // Terms are appended without merging like ones, because the coefficients are still text.
    // "2x+1=y-5" becomes 2x, +1, -y, +5.
    out.Terms.insert(out.Terms.end(), right.Terms.begin(), right.Terms.end());
    return out;
}

// Empty pieces are kept and there is at least one part, even for empty text. The parts are views,
// so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// Parts at commas, a part without «=» joined to the next (a decimal comma).
std::vector<std::string> EquationParts(std::string_view text) {
    std::vector<std::string> parts;
    std::string pending;
    for (const std::string_view piece : Split(text, ',')) {
        // For "2,5x+y=1" the piece "2" has no «=», so it waits as "2," and the next piece
        // completes it to "2,5x+y=1", a single equation.
        pending += piece;
        if (piece.find('=') == std::string_view::npos) {
            pending += ',';
            continue;
        }
        parts.push_back(std::move(pending));
        // A moved-from string has an unspecified value, so it is cleared before the next part is
        // gathered.
        pending.clear();
    }
    // A tail without «=» is kept as a part of its own instead of being dropped, so that the
    // readers meet it and refuse it.
    if (!pending.empty()) parts.push_back(pending);
    return parts;
}

// Looks only at the first and last characters, not at whether they pair. Brackets left inside are
// refused by the caller's own checks.
std::string_view Unbracketed(std::string_view text) {
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') return text.substr(1, text.size() - 2);
    return text;
}

// One part of the canonical form, "(x-1)/2", "z/4", "(z-2)/(-1)", "y": the
// coordinate `variable` as point + denominator·t; false when it is not one.
bool ReadCanonicalPart(std::string_view part, int variable, LinearText& coordinate) {
    std::string_view numerator = part;
    std::string denominator = "1";
    const std::size_t slash = part.rfind('/');
    // The last slash divides the whole numerator only after a closing bracket or a variable; the
    // 0x80 test admits Cyrillic look-alikes. In "x-1/2" the slash follows a digit, so it stays
    // within the constant and the denominator remains 1.
    const auto ends = [](char c) { return c == ')' || c == 'x' || c == 'y' || c == 'z' || (c & 0x80) != 0; };
    if (slash != std::string_view::npos && slash > 0 && ends(part[slash - 1])) {
        numerator = part.substr(0, slash);
        denominator = std::string(Unbracketed(part.substr(slash + 1)));
        if (denominator.empty()) return false;
        std::size_t i = denominator[0] == '-' || denominator[0] == '+' ? 1 : 0;
        // A sign alone is no denominator.
        if (i >= denominator.size()) return false;
        for (; i < denominator.size(); ++i)
            if (!IsDigit(denominator[i]) && denominator[i] != '.' && denominator[i] != ',' && denominator[i] != '/')
                return false;
    }
    LinearText text;
    try {
        text = ReadLinear(Unbracketed(numerator), false);
    } catch (const NotLinear&) {
        return false;
    }
    int seen = 0;
    coordinate.Terms.clear();
    for (const LinearTerm& term : text.Terms) {
        if (term.Variable == variable) {
            // The variable must occur once, with a plus and no coefficient, so "2x-1" and "1-x"
            // are not canonical parts.
            if (term.Negative || !term.Coefficient.empty() || ++seen > 1) return false;
        } else if (term.Variable == ConstantTerm) {
            LinearTerm point = term;
            // The numerator holds the coordinate less the point's, so the sign turns: "x-1" gives
            // 1 and "y+3" gives -3. Without a constant no point term is added, which stands for 0.
            point.Negative = !term.Negative;
            coordinate.Terms.push_back(point);
        } else {
            return false;
        }
    }
    if (seen != 1) return false;
    LinearTerm direction;
    // Variable 3 is t. The sign of the denominator moves from the text into Negative, so
    // "(z-2)/(-1)" becomes 2 - 1t.
    direction.Variable = 3;
    direction.Negative = !denominator.empty() && denominator[0] == '-';
    direction.Coefficient = denominator[0] == '-' || denominator[0] == '+' ? denominator.substr(1) : denominator;
    coordinate.Terms.push_back(direction);
    return true;
}

// Parts must come in the order x, y, z, and `flat` is changed only once all of them are read, so a
// false return leaves it ready for another form. "x=y" also fits: both coordinates become 1t.
bool ReadCanonical(std::string_view text, FlatDefinition& flat) {
    const std::vector<std::string_view> parts = Split(text, '=');
    if (parts.size() != 2 && parts.size() != 3) return false;
    std::vector<LinearText> coordinates(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!ReadCanonicalPart(parts[i], static_cast<int>(i), coordinates[i])) return false;
    flat.Form = FlatForm::Canonical;
    flat.Equations = std::move(coordinates);
    return true;
}

// Each part must be "x=…", "y=…", "z=…" in that order, with only t and constants on the right. On
// false `flat` is untouched, and ReadFlat can go on to try two planes.
bool ReadParametric(const std::vector<std::string>& parts, FlatDefinition& flat) {
    if (parts.size() != 2 && parts.size() != 3) return false;
    std::vector<LinearText> coordinates;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::size_t at = 0;
        const int variable = VariableAt(parts[i], at);
        if (variable != static_cast<int>(i) || at >= parts[i].size() || parts[i][at] != '=') return false;
        LinearText coordinate;
        try {
            coordinate = ReadLinear(std::string_view(parts[i]).substr(at + 1), false);
        } catch (const NotLinear&) {
            return false;
        }
        for (const LinearTerm& term : coordinate.Terms)
            if (term.Variable != 3 && term.Variable != ConstantTerm) return false;
        coordinates.push_back(std::move(coordinate));
    }
    flat.Form = FlatForm::Parametric;
    flat.Equations = std::move(coordinates);
    return true;
}

std::string Coordinates(std::size_t count) {
    return CountedNoun(static_cast<long long>(count), "координата", "координаты", "координат");
}

// In the genitive, to follow "уравнение" in messages. Form and Dimension must be set before, since
// IsPlane depends on both.
std::string Kind(const FlatDefinition& flat) {
    return flat.IsPlane() ? "плоскости" : "прямой";
}

// Tries the forms from the narrowest to the widest: several equations are parametric or else two
// planes, a single one is canonical or else general. Equations must be empty on entry, because the
// two-plane and general forms append to it.
void ReadFlat(FlatDefinition& flat, int dimension) {
    flat.Dimension = dimension;
    const std::string text = flat.Source;
    const std::vector<std::string> parts = EquationParts(text);
    if (parts.size() > 1) {
        if (ReadParametric(parts, flat)) {
            if (static_cast<int>(parts.size()) != dimension)
                throw Exception("У прямой " + flat.Name + " " + Coordinates(parts.size()) + ", а у точек задания " +
                                IntToStr(dimension));
            return;
        }
        // Two general equations define a line only in space, as the intersection of two planes.
        if (parts.size() == 2 && dimension == 3) {
            flat.Form = FlatForm::TwoPlanes;
            for (const std::string& part : parts) {
                try {
                    flat.Equations.push_back(ReadEquation(part));
                } catch (const NotLinear&) {
                    throw Exception("Уравнения прямой " + flat.Name +
                                    " должны быть вида A1x + B1y + C1z + D1 = 0, A2x + B2y + C2z + D2 = 0");
                }
            }
            return;
        }
        throw Exception("Не понимаю прямую «" + Quoted(flat.Name + ": " + text) +
                        "»: пишите (x - 1)/2 = (y + 1)/3 = z/4, x = 1 + 2t, y = -1 + 3t, z = 4t или два уравнения "
                        "плоскостей через запятую");
    }
    // Must come before the general equation: ReadEquation refuses a chain with two «=», such as
    // "x=y=z".
    if (ReadCanonical(text, flat)) {
        if (static_cast<int>(flat.Equations.size()) != dimension)
            throw Exception("У прямой " + flat.Name + " " + Coordinates(flat.Equations.size()) +
                            ", а у точек задания " + IntToStr(dimension));
        return;
    }
    flat.Form = FlatForm::Equation;
    try {
        flat.Equations.push_back(ReadEquation(text));
    } catch (const NotLinear&) {
        throw Exception(dimension == 3 ? "Уравнение плоскости " + flat.Name + " должно быть вида Ax + By + Cz + D = 0"
                                       : "Уравнение прямой " + flat.Name + " должно быть вида Ax + By + C = 0");
    }
    if (flat.Equations[0].Uses(3))
        throw Exception("Уравнение " + Kind(flat) + " " + flat.Name + " — без t: t только в параметрическом виде");
    // Refuses equations such as "5=0". It looks for variables among the typed terms and does not
    // add up their coefficients, which are still text.
    bool variables = false;
    for (int v = 0; v < 3; ++v)
        variables = variables || flat.Equations[0].Uses(v);
    if (!variables) throw Exception("В уравнении " + Kind(flat) + " " + flat.Name + " нет переменных");
}

bool UsesZ(const std::string& source) {
    std::size_t at = 0;
    for (; at < source.size(); ++at) {
        // VariableAt gets a copy of the position, so the scan advances one byte at a time whatever
        // it consumes.
        std::size_t p = at;
        if (VariableAt(source, p) == 2) return true;
    }
    return false;
}

// The arguments of a task at its top-level commas.
std::vector<std::string> Arguments(std::string_view inside) {
    // Commas inside brackets don't separate: "высота(C,AB),DE" gives "высота(C,AB)" and "DE".
    // Empty input gives one empty argument, which ReadFlatTask reports.
    std::vector<std::string> out;
    int depth = 0;
    std::string current;
    for (const char c : inside) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            out.push_back(std::move(current));
            current.clear();
            continue;
        }
        current += c;
    }
    out.push_back(std::move(current));
    return out;
}

std::size_t PointNameCount(std::string_view text) {
    std::size_t at = 0;
    std::size_t count = 0;
    std::string name;
    while (at < text.size() && ReadPointName(text, at, name))
        ++count;
    // The text counts only when point names cover it to the end; otherwise the result is 0, as for
    // empty text.
    return at == text.size() ? count : 0;
}

struct Call {
    const char* Name;
    FlatTaskKind Kind;
    // The bounds on the number of arguments, both inclusive.
    std::size_t Least;
    std::size_t Most;
};
constexpr Call Calls[] = {
    {"плоскость", FlatTaskKind::Plane, 1, 3},
    {"прямая", FlatTaskKind::Line, 1, 2},
    {"расстояние", FlatTaskKind::Distance, 2, 2},
    {"угол", FlatTaskKind::Angle, 2, 2},
    {"пересечение", FlatTaskKind::Intersection, 2, 2},
    {"проекция", FlatTaskKind::Projection, 2, 2},
    {"симметричная", FlatTaskKind::Symmetric, 2, 2},
    {"высота", FlatTaskKind::Height, 2, 2},
    {"медиана", FlatTaskKind::Median, 2, 2},
    {"середина", FlatTaskKind::Midpoint, 1, 1},
    {"параллельная", FlatTaskKind::Parallel, 2, 2},
    {"параллельны", FlatTaskKind::AreParallel, 2, 2},
    {"перпендикулярны", FlatTaskKind::Perpendicular, 2, 2},
};

} // namespace

// Checks only for a name followed by a colon. What comes after it is not looked at; NameFlats
// refuses an empty equation.
bool IsFlatDefinition(std::string_view line, std::string& name) {
    std::size_t at = 0;
    if (!ReadPointName(line, at, name) && !ReadVectorName(line, at, name)) return false;
    return at < line.size() && line[at] == ':';
}

int FlatDimension(const std::vector<std::pair<std::string, std::string>>& raw, int dimension, bool fixed) {
    for (const auto& [name, line] : raw) {
        // Searches only after the colon, so a z in the name itself does not count.
        if (!UsesZ(line.substr(line.find(':') + 1))) continue;
        // With `fixed` false nothing has settled the dimension yet, so the first z found makes it
        // 3. When fixed, z conflicts only with 2.
        if (!fixed) return 3;
        if (dimension == 2)
            throw Exception("В уравнении " + name + " есть z, а у точек и векторов задания 2 координаты");
    }
    return dimension;
}

void NameFlats(Entry& entry, const std::vector<std::pair<std::string, std::string>>& raw) {
    for (const auto& [name, line] : raw) {
        FlatDefinition flat;
        // Folded before the comparisons, so names that differ only in Cyrillic and Latin
        // look-alikes count as the same.
        flat.Name = FoldLookAlikes(name);
        flat.Source = line.substr(line.find(':') + 1);
        if (flat.Source.empty()) throw Exception("Не задано уравнение " + flat.Name);
        // A generic lambda, since flats, points, vectors and lengths are different types that
        // share a Name. It refers to `flat`, so the move into entry.Flats has to come after the
        // last check.
        const auto same = [&flat](const auto& other) { return other.Name == flat.Name; };
        if (std::any_of(entry.Flats.begin(), entry.Flats.end(), same))
            throw Exception("Прямая или плоскость " + flat.Name + " задана дважды");
        if (std::any_of(entry.Points.begin(), entry.Points.end(), same))
            throw Exception("Имя " + flat.Name + " задано и точкой, и прямой или плоскостью: назовите их по-разному");
        if (std::any_of(entry.Vectors.begin(), entry.Vectors.end(), same) ||
            std::any_of(entry.Lengths.begin(), entry.Lengths.end(), same))
            throw Exception("Имя " + flat.Name + " задано и вектором, и прямой или плоскостью: назовите их по-разному");
        entry.Flats.push_back(std::move(flat));
    }
}

// Needs NameFlats to have filled entry.Flats and entry.Dimension to be final, as each flat copies
// it and is checked against it.
void ReadFlatEquations(Entry& entry) {
    for (FlatDefinition& flat : entry.Flats)
        ReadFlat(flat, entry.Dimension);
}

bool ReadFlatTask(std::string_view line, const std::string& source, const Entry& entry, FlatTask& task) {
    for (const Call& call : Calls) {
        const std::string open = std::string(call.Name) + "(";
        // The opening bracket is part of the match, so a longer word with the same beginning is
        // not taken. An empty line already fails the first comparison, and back() is not reached.
        if (line.substr(0, open.size()) != open || line.back() != ')') continue;
        const std::string_view inside = line.substr(open.size(), line.size() - open.size() - 1);
        std::vector<std::string> arguments = Arguments(inside);
        // Angles also exist between vectors. This task is taken only if some argument is three
        // point names or a defined line or plane; otherwise false leaves it to the vector tasks.
        // The test precedes the argument count, so such a line raises no error here.
        if (call.Kind == FlatTaskKind::Angle) {
            bool flat = false;
            for (const std::string& argument : arguments) {
                const std::string name = FoldLookAlikes(argument);
                flat = flat || PointNameCount(argument) == 3 ||
                       std::any_of(entry.Flats.begin(), entry.Flats.end(),
                                   [&name](const FlatDefinition& f) { return f.Name == name; });
            }
            if (!flat) return false;
        }
        // From here the task's name is recognized, so a mistake raises an Exception instead of
        // returning false.
        if (arguments.size() < call.Least || arguments.size() > call.Most)
            throw Exception(
                "Не понимаю задачу «" + Quoted(source) + "»: нужно " +
                CountedNoun(static_cast<long long>(call.Least), "аргумент", "аргумента", "аргументов") +
                (call.Least == call.Most ? "" : " или больше, до " + IntToStr(static_cast<int>(call.Most))) +
                " через запятую");
        for (std::string& argument : arguments) {
            if (argument.empty()) throw Exception("Не понимаю задачу «" + Quoted(source) + "»: пустой аргумент");
            // An argument with a bracket, such as высота(C,AB), stays as typed: folding could
            // change Cyrillic letters in the task's own word.
            if (argument.find('(') == std::string::npos) argument = FoldLookAlikes(argument);
        }
        task.Kind = call.Kind;
        task.Text = call.Name;
        task.Text += '(';
        // Builds the text from the folded arguments, for example "расстояние(M,P)". It must run
        // before they are moved into the task.
        for (std::size_t i = 0; i < arguments.size(); ++i)
            task.Text += (i == 0 ? "" : ",") + arguments[i];
        task.Text += ')';
        task.Arguments = std::move(arguments);
        return true;
    }
    return false;
}

} // namespace tavrix::geometry
