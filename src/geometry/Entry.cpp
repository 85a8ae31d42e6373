// Reading the geometry entry line by line: definitions, then tasks.
#include "geometry/Entry.h"

#include <algorithm>

#include "course/TypedMatrix.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"

namespace tavrix::geometry {

namespace {

// Turns the text of a geometry entry into an Entry; TaskText goes the other way and writes one
// task as a line. EntryReader squeezes the blanks out of each line, sorts it into flat, definition
// or task, and holds the tasks back until the last line is read. Each held line is offered to
// ReadFlatTask and, if refused, to TaskReader. The dimension is settled after that, because
// definitions and tasks both bear on it, and the flats' equations are read last. A SyntaxError
// carries an offset in the squeezed line and is turned into an Exception that quotes the text from
// there.
bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr shortens the count to what the text has, so a text shorter than the prefix simply
    // compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}
bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first: the unsigned difference would wrap for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The line without its spaces and tabs.
std::string Squeezed(std::string_view line) {
    // Every offset reported later counts bytes of this squeezed text, not of the line as typed.
    std::string out;
    for (const char c : line)
        if (c != ' ' && c != '\t') out += c;
    return out;
}

// Blanks inside the line stay, so messages can quote a task as it was typed.
std::string Trimmed(std::string_view line) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return std::string(line);
}

// A piece of the entry quoted in a message: at most 40 bytes, cut between
// characters, with «…» where it was cut, so a message stays a line however long the entry.
std::string Quoted(std::string_view text) {
    constexpr std::size_t Most = 40;
    if (text.size() <= Most) return std::string(text);
    // text[end] is the first byte to be dropped. While it is a UTF-8 continuation byte (10xxxxxx)
    // the cut falls inside a character, so it moves back. With one ASCII letter followed by
    // two-byte Cyrillic letters, byte 40 is the second half of the letter begun at 39, and 39
    // bytes are kept.
    std::size_t end = Most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + "…";
}

std::string CoordinateCount(std::size_t count) {
    return CountedNoun(static_cast<long long>(count), "координата", "координаты", "координат");
}

// "7;2;4" or "7,2,4": with a semicolon present the comma is the decimal comma.
std::vector<std::string> SplitCoordinates(std::string_view inside, const std::string& what) {
    // "1,5;2" gives "1,5" and "2", while "1,5,2" gives three coordinates. One semicolon anywhere
    // decides for the whole list.
    const char separator = inside.find(';') != std::string_view::npos ? ';' : ',';
    std::vector<std::string> coordinates;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = inside.find(separator, start);
        const std::string_view piece = inside.substr(start, end == std::string_view::npos ? end : end - start);
        // This catches "1;;2", a trailing separator as in "1;2;", and empty brackets, for which
        // the loop still runs once with an empty piece.
        if (piece.empty()) throw Exception("У " + what + " пустая координата");
        coordinates.emplace_back(piece);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // Two or three is the rule the dimension rests on: NoteCount takes this count and FixDimension
    // uses it unchanged.
    if (coordinates.size() != 2 && coordinates.size() != 3)
        throw Exception("У " + what + " " + CoordinateCount(coordinates.size()) + ": нужно 2 или 3");
    return coordinates;
}

// Tells a point's coordinates from a task with the same outline: after the bracket "A(7;2)" has a
// digit, "S(ABC)" a letter. A sign or a decimal mark may also open a number.
bool StartsNumber(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == ',';
}

// The arguments of "name(...)" split at their commas, each with its offset in the line.
struct Argument {
    // A view into the line being split, so it may be used only while that line's string lives.
    std::string_view Text;
    std::size_t Offset;
};
// The result has at least one element: an empty text gives one empty argument. Callers may
// therefore read arguments[0] unchecked; empty pieces are passed on, not rejected here.
std::vector<Argument> SplitArguments(std::string_view text, std::size_t offset) {
    std::vector<Argument> arguments;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(',', start);
        arguments.push_back({text.substr(start, end == std::string_view::npos ? end : end - start), offset + start});
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return arguments;
}

// A line that is not a definition, read as one task of the table.
class TaskReader {
public:
    // The line is kept as a view and must outlive the reader; the source is the reader's own copy,
    // used only in messages.
    TaskReader(std::string_view line, std::string source) : line_(line), source_(std::move(source)) {}

    Task Read() {
        try {
            // Only SyntaxError is translated below. An Exception thrown with its own wording, such
            // as a wrong number of vectors, passes through as it is.
            return ReadTask();
        } catch (const SyntaxError& error) {
            // Fail is marked noreturn, which is why no return follows the catch.
            Fail(error.At);
        }
    }

private:
    std::string_view line_;
    std::string source_;

    [[noreturn]] void Fail(std::size_t at) const {
        std::string message = "Не понимаю задачу «" + Quoted(source_) + "»: ";
        // An offset at or past the end means the text ran out, so the whole line is quoted as what
        // came before the break; otherwise the quote starts at the offending byte.
        if (at >= line_.size())
            message += "задача обрывается после «" + Quoted(line_) + "»";
        else
            message += "непонятно начиная с «" + Quoted(line_.substr(at)) + "»";
        throw Exception(message);
    }

    std::vector<VectorExpression> Expressions(std::string_view inside, std::size_t offset, std::size_t count) const {
        const std::vector<Argument> arguments = SplitArguments(inside, offset);
        // A wrong count is reported as such before any argument is parsed, so the user reads how
        // many vectors are needed rather than where parsing stopped.
        if (arguments.size() != count) {
            std::string message = "Не понимаю задачу «" + Quoted(source_) + "»: нужно " +
                                  CountedNoun(static_cast<long long>(count), "вектор", "вектора", "векторов") +
                                  " через запятую";
            throw Exception(message);
        }
        std::vector<VectorExpression> out;
        out.reserve(arguments.size());
        for (const Argument& argument : arguments)
            out.push_back(WholeExpression(argument.Text, argument.Offset));
        return out;
    }

    // Exactly `count` point names one after another ("ABC"), or none when `count` is 0 and they are not.
    static bool PointNames(std::string_view text, std::size_t count, std::vector<std::string>& names) {
        std::size_t at = 0;
        std::vector<std::string> read;
        std::string name;
        while (at < text.size() && ReadPointName(text, at, name))
            read.push_back(name);
        // The names must use up the whole text: in "AB,AC" reading stops at the comma, so S(AB,AC)
        // is not taken for a triangle and goes on to be read as two vectors.
        if (at != text.size() || read.size() != count) return false;
        // Names are added only on full success, so a failed try leaves the caller's list
        // untouched. They are appended rather than assigned because h(...) and the four-point test
        // fill one list over several calls.
        names.insert(names.end(), read.begin(), read.end());
        return true;
    }

    // "name(" ... ")" around the whole line: the inside and its offset.
    bool Call(std::string_view name, std::string_view& inside, std::size_t& offset) const {
        const std::string open = std::string(name) + "(";
        // The outputs are written only on a match, which lets ReadTask try one name after another
        // with the same two variables.
        if (!StartsWith(line_, open) || !EndsWith(line_, ")")) return false;
        offset = open.size();
        // For "cos(a,b)" the offset is 4 and the length 8 - 4 - 1 = 3, which leaves "a,b".
        inside = line_.substr(offset, line_.size() - offset - 1);
        return true;
    }

    Task Make(TaskKind kind, std::vector<VectorExpression> vectors, std::vector<std::string> points = {}) const {
        Task task;
        task.Kind = kind;
        task.Vectors = std::move(vectors);
        task.Points = std::move(points);
        return task;
    }

    // The first form that fits wins, so the order matters: named calls and bracketed forms come
    // before the product signs, and a plain expression comes last. Offsets handed to the parsers
    // are always counted from the start of the line.
    Task ReadTask() const {
        std::string_view inside;
        std::size_t offset = 0;
        // Squeezing has already joined "в базисе" into one word, so that is what is searched for.
        if (const std::size_t basis = line_.find("вбазисе"); basis != std::string_view::npos) {
            // The vector to be expanded goes first and the basis after it; TaskText relies on this
            // order.
            std::vector<VectorExpression> vectors{WholeExpression(line_.substr(0, basis))};
            const std::size_t from = basis + std::string_view("вбазисе").size();
            const std::vector<Argument> arguments = SplitArguments(line_.substr(from), from);
            if (arguments.size() != 2 && arguments.size() != 3)
                throw Exception("Не понимаю задачу «" + Quoted(source_) +
                                "»: базис — это 2 или 3 вектора через запятую");
            for (const Argument& argument : arguments)
                vectors.push_back(WholeExpression(argument.Text, argument.Offset));
            return Make(TaskKind::Basis, std::move(vectors));
        }
        // Two characters are required so that a lone "|" does not serve as both bars and make the
        // length below wrap around.
        if (line_.size() >= 2 && line_.front() == '|' && line_.back() == '|')
            return Make(TaskKind::Length, {WholeExpression(line_.substr(1, line_.size() - 2), 1)});
        if (Call("cos", inside, offset)) return Make(TaskKind::Cosine, Expressions(inside, offset, 2));
        if (Call("угол", inside, offset)) return Make(TaskKind::Angle, Expressions(inside, offset, 2));
        if (Call("коллинеарны", inside, offset)) return Make(TaskKind::Collinear, Expressions(inside, offset, 2));
        if (Call("ортогональны", inside, offset)) return Make(TaskKind::Orthogonal, Expressions(inside, offset, 2));
        if (Call("компланарны", inside, offset)) {
            std::vector<std::string> points;
            const std::vector<Argument> arguments = SplitArguments(inside, offset);
            // The number of arguments picks the meaning: four must each be a single point name,
            // and any other number is read as vectors, of which exactly three are accepted.
            if (arguments.size() == 4) {
                for (const Argument& argument : arguments)
                    if (!PointNames(argument.Text, 1, points)) throw SyntaxError{argument.Offset};
                return Make(TaskKind::CoplanarPoints, {}, std::move(points));
            }
            return Make(TaskKind::Coplanar, Expressions(inside, offset, 3));
        }
        if (StartsWith(line_, "пр_")) return Projection(std::string_view("пр_").size());
        if (Call("S", inside, offset)) {
            std::vector<std::string> points;
            if (PointNames(inside, 3, points)) return Make(TaskKind::TriangleArea, {}, std::move(points));
            return Make(TaskKind::ParallelogramArea, Expressions(inside, offset, 2));
        }
        if (Call("V", inside, offset)) {
            std::vector<std::string> points;
            if (PointNames(inside, 4, points)) return Make(TaskKind::PyramidVolume, {}, std::move(points));
            return Make(TaskKind::ParallelepipedVolume, Expressions(inside, offset, 3));
        }
        if (Call("h", inside, offset)) {
            std::vector<std::string> points;
            const std::vector<Argument> arguments = SplitArguments(inside, offset);
            // The names land in the list as the point first, then the three points of the plane,
            // so h(D,ABC) gives D, A, B, C.
            if (arguments.size() != 2 || !PointNames(arguments[0].Text, 1, points))
                throw SyntaxError{arguments[0].Offset};
            if (!PointNames(arguments[1].Text, 3, points)) throw SyntaxError{arguments[1].Offset};
            return Make(TaskKind::Height, {}, std::move(points));
        }
        if (line_.size() >= 2 && line_.front() == '(' && line_.back() == ')') {
            inside = line_.substr(1, line_.size() - 2);
            // Two commas mean a mixed product of three vectors. Any other number goes to the dot
            // product, whose own count check then asks for two.
            const std::size_t commas = static_cast<std::size_t>(std::count(inside.begin(), inside.end(), ','));
            if (commas == 2) return Make(TaskKind::Mixed, Expressions(inside, 1, 3));
            return Make(TaskKind::Dot, Expressions(inside, 1, 2));
        }
        if (line_.size() >= 2 && line_.front() == '[' && line_.back() == ']')
            return Make(TaskKind::Cross, Expressions(line_.substr(1, line_.size() - 2), 1, 2));
        // The sign takes more than one byte in UTF-8, so its length comes from the literal and not
        // from a hard-coded 1.
        if (const std::size_t times = line_.find("×"); times != std::string_view::npos)
            return Binary(TaskKind::Cross, times, std::string_view("×").size());
        if (const std::size_t dot = line_.find("·"); dot != std::string_view::npos)
            return Binary(TaskKind::Dot, dot, std::string_view("·").size());
        // "2*a*b": the star between two vectors, not the one after a coefficient.
        for (std::size_t star = line_.find('*'); star != std::string_view::npos; star = line_.find('*', star + 1))
            if (IsExpression(line_.substr(0, star)) && IsExpression(line_.substr(star + 1)))
                return Binary(TaskKind::Dot, star, 1);
        // Lines that fit no other form end here too, so for them the error position comes from
        // reading the whole line as one vector.
        return Make(TaskKind::Coordinates, {WholeExpression(line_)});
    }

    // The right-hand side is parsed with its own offset, so an error in it is still quoted from
    // the right place in the line.
    Task Binary(TaskKind kind, std::size_t at, std::size_t length) const {
        return Make(kind,
                    {WholeExpression(line_.substr(0, at)), WholeExpression(line_.substr(at + length), at + length)});
    }

    // пр_f(e) or пр_f e: f is one vector, a name, a point pair, n(P) or s(L).
    Task Projection(std::size_t at) const {
        std::size_t p = at;
        VectorExpression onto;
        Term term;
        // ReadAtom moves p past what it read; the rest of the line from p is the vector being
        // projected.
        term.Of = ReadAtom(line_, p);
        // пр_n(e) with nothing after it: the projection onto a vector named n.
        if (p == line_.size() && term.Of.First.find('(') != std::string::npos) {
            // Going back and reading just the name frees the bracketed part, which becomes the
            // projected vector instead of an argument of n.
            p = at;
            term.Of = Atom{};
            ReadVectorName(line_, p, term.Of.First);
        }
        onto.Terms.push_back(term);
        std::string_view rest = line_.substr(p);
        std::size_t offset = p;
        if (rest.size() >= 2 && rest.front() == '(' && rest.back() == ')') {
            rest = rest.substr(1, rest.size() - 2);
            // Dropping the opening bracket shifts the text by one byte, and the offset has to
            // follow.
            ++offset;
        }
        // The projected vector is stored first and the one projected onto second, although the
        // line names them the other way round. TaskText reads them back in this order.
        return Make(TaskKind::Projection, {WholeExpression(rest, offset), onto});
    }
};

class EntryReader {
public:
    Entry Read(std::string_view text) {
        int lines = 0;
        std::size_t start = 0;
        std::vector<std::pair<std::string, std::string>> tasks;
        std::vector<std::pair<std::string, std::string>> flats;
        // Equality is allowed because a text ending in a newline leaves start at size(); that last
        // empty line is then skipped. Without a further newline, start becomes size() + 1 and the
        // loop ends.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
            // Lines ended with CR LF leave a CR behind, which Squeezed does not remove.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            start = end == std::string_view::npos ? text.size() + 1 : end + 1;
            const std::string squeezed = Squeezed(line);
            if (squeezed.empty()) continue;
            // Blank lines were skipped above and do not count. The counter grows before the
            // comparison, so exactly MaxEntryLines lines are accepted.
            if (++lines > MaxEntryLines)
                throw Exception("Не больше " + IntToStr(MaxEntryLines) + " строк: разбейте задание на части");
            std::string flat;
            if (IsFlatDefinition(squeezed, flat))
                flats.emplace_back(flat, squeezed);
            else if (!ReadDefinition(squeezed))
                tasks.emplace_back(squeezed, Trimmed(line));
        }
        // Runs after the last line and before the first task, so ReadFlatTask is given an entry
        // that already holds definitions written below the task.
        NameFlats(entry_, flats);
        for (const auto& [squeezed, source] : tasks) {
            Task task;
            if (ReadFlatTask(squeezed, source, entry_, task.Flat)) {
                task.Kind = TaskKind::Flat;
                entry_.Tasks.push_back(std::move(task));
                continue;
            }
            // The reader's view points into the tasks list, which is not changed during this loop.
            entry_.Tasks.push_back(TaskReader(squeezed, source).Read());
            // A k that appears only in a task still makes the entry three-dimensional, so this
            // must run before FixDimension.
            for (const VectorExpression& vector : entry_.Tasks.back().Vectors)
                NoteUnits(vector, usesK_);
        }
        FixDimension();
        // The last argument says whether coordinates or a k settled the dimension; when it is
        // false, the 2 passed in is only the default.
        entry_.Dimension = FlatDimension(flats, entry_.Dimension, !firstName_.empty() || usesK_);
        ReadFlatEquations(entry_);
        // A member is not moved on return by itself, hence the explicit move. It empties the
        // reader, so one reader serves one Read.
        return std::move(entry_);
    }

private:
    Entry entry_;
    // The first thing of known dimension, for the message on a mismatch.
    std::string firstWhat_;
    std::string firstName_;
    std::size_t firstCount_ = 0;
    bool usesK_ = false;

    // Vectors given by value and vectors given by length share one set of names: "a=(1;2)" and
    // "|a|=3" clash in either order.
    bool NameTaken(const std::string& name) const {
        const auto same = [&name](const auto& definition) { return definition.Name == name; };
        return std::any_of(entry_.Vectors.begin(), entry_.Vectors.end(), same) ||
               std::any_of(entry_.Lengths.begin(), entry_.Lengths.end(), same);
    }

    void CheckVectorName(const std::string& name) const {
        if (name == "i" || name == "j" || name == "k")
            throw Exception("Имена i, j, k заняты единичными векторами: назовите вектор иначе");
        if (NameTaken(name)) throw Exception("Вектор " + name + " задан дважды");
    }

    // The first point or vector with coordinates sets the count and later ones must match it:
    // after A(1;2;3), a=(1;2) is an error. An empty firstName_ means nothing has been noted yet.
    void NoteCount(const std::string& what, const std::string& name, std::size_t count) {
        if (firstName_.empty()) {
            firstWhat_ = what;
            firstName_ = name;
            firstCount_ = count;
            return;
        }
        if (count != firstCount_)
            throw Exception("У " + what + " " + name + " " + CoordinateCount(count) + ", а у " + firstName_ + " " +
                            IntToStr(static_cast<std::int64_t>(firstCount_)));
    }

    // The flag is only ever raised, so one k anywhere is enough. The units i and j do not matter,
    // as they exist in the plane too.
    static void NoteUnits(const VectorExpression& expression, bool& usesK) {
        for (const Term& term : expression.Terms)
            if (term.Of.Kind == AtomKind::Unit && term.Of.First == "k") usesK = true;
    }

    void FixDimension() {
        // Given coordinates decide first, then a k makes it 3, and with neither it is 2. The error
        // below can therefore arise only when a named point or vector has two coordinates.
        entry_.Dimension = firstName_.empty() ? (usesK_ ? 3 : 2) : static_cast<int>(firstCount_);
        if (usesK_ && entry_.Dimension == 2)
            throw Exception("Единичный вектор k — только в пространстве, а у " + firstName_ + " 2 координаты");
    }

    // False means the line is not a definition and will be read as a task; an exception means it
    // is one but is wrong. The line must not be empty, which Read ensures by skipping blank lines.
    bool ReadDefinition(const std::string& line) {
        std::size_t at = 0;
        std::string name;
        // |p| = 2
        if (line.front() == '|') {
            const std::size_t close = line.find("|=");
            if (close == std::string::npos) return false;
            at = 1;
            // The name must end exactly at the closing bar. "|a+b|=3" stops at the plus and is
            // left to the task reader, as is "|a|" with no equals sign.
            if (!ReadVectorName(line, at, name) || at != close) return false;
            CheckVectorName(name);
            const std::string value = line.substr(close + 2);
            if (value.empty()) throw Exception("Не задана длина вектора " + name);
            entry_.Lengths.push_back({name, value});
            return true;
        }
        // угол(p,q) = π/3
        if (StartsWith(line, "угол(") && line.find(")=") != std::string::npos) {
            AngleDefinition angle;
            at = std::string_view("угол(").size();
            if (!ReadVectorName(line, at, angle.First) || at >= line.size() || line[at] != ',') return false;
            ++at;
            // Only a pair of plain names directly followed by ")=" is a definition; an angle
            // without the equals sign stays a task.
            if (!ReadVectorName(line, at, angle.Second) || line.compare(at, 2, ")=") != 0) return false;
            angle.Source = line.substr(at + 2);
            ReadAngle(angle);
            entry_.Angles.push_back(std::move(angle));
            return true;
        }
        // a = (1; 2; 3), a = {1, 2, 3}, a = 2i - j + 3k, c = 2a - 3b + AB
        if (ReadVectorName(line, at, name) && at < line.size() && line[at] == '=') {
            CheckVectorName(name);
            VectorDefinition vector;
            vector.Name = name;
            const std::string_view value = std::string_view(line).substr(at + 1);
            if (value.size() >= 2 &&
                ((value.front() == '(' && value.back() == ')') || (value.front() == '{' && value.back() == '}'))) {
                vector.ByCoordinates = true;
                vector.Coordinates = SplitCoordinates(value.substr(1, value.size() - 2), "вектора " + name);
                NoteCount("вектора", name, vector.Coordinates.size());
            } else {
                try {
                    // The offset skips the name and the equals sign, so an error position counts
                    // from the start of the line, as the quote below expects. That quote limits
                    // the position to the line's size, since substr throws beyond it.
                    vector.Combination = WholeExpression(value, at + 1);
                } catch (const SyntaxError& error) {
                    throw Exception("Не понимаю вектор «" + Quoted(line) + "»: непонятно начиная с «" +
                                    Quoted(std::string_view(line).substr(std::min(error.At, line.size()))) + "»");
                }
                NoteUnits(vector.Combination, usesK_);
            }
            entry_.Vectors.push_back(std::move(vector));
            return true;
        }
        // A(7; 2; 4)
        at = 0;
        if (ReadPointName(line, at, name) && at + 1 < line.size() && line[at] == '(' && line.back() == ')' &&
            StartsNumber(line[at + 1])) {
            const bool twice = std::any_of(entry_.Points.begin(), entry_.Points.end(),
                                           [&name](const PointDefinition& point) { return point.Name == name; });
            if (twice) throw Exception("Точка " + name + " задана дважды");
            PointDefinition point;
            point.Name = name;
            // For "A(7;2;4)" the position is 1 and the size 8, so five characters from index 2 are
            // taken: "7;2;4".
            point.Coordinates =
                SplitCoordinates(std::string_view(line).substr(at + 1, line.size() - at - 2), "точки " + name);
            NoteCount("точки", name, point.Coordinates.size());
            entry_.Points.push_back(std::move(point));
            return true;
        }
        return false;
    }

    // π/3, 2π/3, π, 0, 60°.
    static void ReadAngle(AngleDefinition& angle) {
        // A view into Source, so Source must stay unchanged while Value and Denominator are filled
        // from it.
        std::string_view text = angle.Source;
        const auto fail = [&angle]() {
            throw Exception("Не понимаю угол «" + Quoted(angle.Source) + "»: пишите π/3, 2π/3 или 60°");
        };
        if (EndsWith(text, "°")) {
            angle.Degrees = true;
            angle.Value = text.substr(0, text.size() - std::string_view("°").size());
            if (angle.Value.empty()) fail();
            return;
        }
        if (text == "0") {
            angle.Value = "0";
            return;
        }
        std::string_view pi = "π";
        std::size_t at = text.find(pi);
        if (at == std::string_view::npos) {
            pi = "pi";
            at = text.find(pi);
        }
        if (at == std::string_view::npos) fail();
        // "2π/3" gives Value "2" and Denominator "3"; "π/3" has nothing before the sign and gets
        // "1". With nothing after the sign the denominator keeps its initial value.
        angle.Value = at == 0 ? "1" : std::string(text.substr(0, at));
        const std::string_view rest = text.substr(at + pi.size());
        if (!rest.empty()) {
            if (rest.front() != '/' || rest.size() < 2) fail();
            angle.Denominator = rest.substr(1);
        }
        // Both parts must be plain digits, so "-π" and "1.5π" are refused. Degrees and a bare 0
        // have returned before this check.
        for (const char c : angle.Value + angle.Denominator)
            if (c < '0' || c > '9') fail();
    }
};

} // namespace

Entry ReadEntry(std::string_view text) {
    return EntryReader().Read(text);
}

// Writes one fixed spelling for each kind, whatever the user typed: "a·b" comes out as "(a,b)" and
// "a×b" as "[a,b]". It relies on the order in which TaskReader stored the vectors and points.
std::string TaskText(const Task& task) {
    std::string out;
    const auto vectors = [&task, &out](std::size_t from, std::size_t count) {
        for (std::size_t i = from; i < from + count; ++i) {
            if (i != from) out += ',';
            AppendExpression(out, task.Vectors[i], false);
        }
    };
    const auto call = [&](std::string_view name, char open, char close) {
        out += name;
        out += open;
        vectors(0, task.Vectors.size());
        out += close;
    };
    const auto points = [&task, &out](std::size_t from, std::size_t count, bool commas) {
        for (std::size_t i = from; i < from + count; ++i) {
            if (commas && i != from) out += ',';
            out += task.Points[i];
        }
    };
    switch (task.Kind) {
    case TaskKind::Coordinates:
        vectors(0, 1);
        break;
    case TaskKind::Length:
        call("", '|', '|');
        break;
    // Both kinds use round brackets; the number of vectors inside tells them apart, just as
    // ReadTask does by counting commas.
    case TaskKind::Dot:
    case TaskKind::Mixed:
        call("", '(', ')');
        break;
    case TaskKind::Cross:
        call("", '[', ']');
        break;
    case TaskKind::Cosine:
        call("cos", '(', ')');
        break;
    case TaskKind::Angle:
        call("угол", '(', ')');
        break;
    case TaskKind::Projection:
        out += "пр_";
        AppendExpression(out, task.Vectors[1], false);
        out += '(';
        vectors(0, 1);
        out += ')';
        break;
    case TaskKind::TriangleArea:
        out += "S(";
        points(0, 3, false);
        out += ')';
        break;
    case TaskKind::ParallelogramArea:
        call("S", '(', ')');
        break;
    case TaskKind::PyramidVolume:
        out += "V(";
        points(0, 4, false);
        out += ')';
        break;
    case TaskKind::ParallelepipedVolume:
        call("V", '(', ')');
        break;
    case TaskKind::Height:
        out += "h(";
        points(0, 1, false);
        out += ',';
        points(1, 3, false);
        out += ')';
        break;
    case TaskKind::Collinear:
        call("коллинеарны", '(', ')');
        break;
    case TaskKind::Orthogonal:
        call("ортогональны", '(', ')');
        break;
    case TaskKind::Coplanar:
        call("компланарны", '(', ')');
        break;
    case TaskKind::CoplanarPoints:
        out += "компланарны(";
        points(0, 4, true);
        out += ')';
        break;
    // A flat task carries its own text, and its vector and point lists are not used here.
    case TaskKind::Flat:
        out = task.Flat.Text;
        break;
    case TaskKind::Basis:
        vectors(0, 1);
        out += " в базисе ";
        // Everything after the first vector is the basis, two or three vectors as ReadTask
        // requires.
        vectors(1, task.Vectors.size() - 1);
        break;
    }
    return out;
}

} // namespace tavrix::geometry
