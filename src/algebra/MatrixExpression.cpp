// The matrix command: named matrices, then an expression or a matrix equation,
// read into a tree, its sizes checked throughout (the unit matrix E taking the
// order its place needs) before any working, then evaluated step by step.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/AlgebraCommands.h"
#include "algebra/AlgebraWorking.h"
#include "course/TypedMatrix.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Locale.h"
#include "port/EntryText.h"

namespace tavrix {

namespace {

using algebra::Grid;

// The longest task and the deepest brackets: far beyond any exercise, and
// small enough that no reading or checking takes long.
constexpr std::size_t MaxTaskLength = 300;
constexpr int MaxDepth = 30;
constexpr int MaxPower = 99;
// The most products of two numbers a task may write out (the entries of its
// products, powers, inverses and determinants): ten products of two 29 by 29
// matrices, whose working is still read in well under a second.
constexpr long long MaxWrittenProducts = 250000;

constexpr std::string_view LineBreak = "\r\n";

// A named matrix as typed: its rows, each split into its entries.
struct Definition {
    char Name = 0;
    int FirstLine = 0;
    std::vector<std::string_view> Lines;
};

std::string SquareMessage(long long rows, long long columns) {
    return "Матрица должна быть квадратной, а в ней " + CountedNoun(rows, "строка", "строки", "строк") + " и " +
           CountedNoun(columns, "столбец", "столбца", "столбцов");
}

bool IsName(char c) {
    return c >= 'A' && c <= 'Z';
}

// ---- The entry: definitions and the task ----

struct Entry {
    std::array<std::optional<Definition>, 26> Matrices;
    std::string_view Task;
};

Entry SplitEntry(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const auto end = text.find(LineBreak);
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + LineBreak.size());
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    Entry entry;
    if (lines.empty()) return entry;
    entry.Task = lines.back();
    const auto isHeader = [](std::string_view line) { return line.size() == 2 && IsName(line[0]) && line[1] == '='; };
    if (isHeader(entry.Task))
        throw Exception("Последней строкой напишите выражение или уравнение, например «2A-B^T» или «AX=B»");
    Definition* current = nullptr;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (isHeader(line)) {
            const char name = line[0];
            if (name == 'E') throw Exception("Имя E занято единичной матрицей: назовите матрицу другой буквой");
            auto& slot = entry.Matrices[static_cast<std::size_t>(name - 'A')];
            if (slot) throw Exception(std::string("Матрица ") + name + " задана дважды");
            slot = Definition{name, static_cast<int>(i) + 2, {}};
            current = &*slot;
        } else if (line.empty()) {
            current = nullptr;
        } else if (current != nullptr) {
            if (current->Lines.size() == static_cast<std::size_t>(CourseMaxOrder))
                throw Exception(std::string("В матрице ") + current->Name + " больше " + IntToStr(CourseMaxOrder) +
                                " строк");
            current->Lines.push_back(line);
        } else {
            throw Exception("Строка " + IntToStr(static_cast<long long>(i) + 1) +
                            " не относится ни к одной матрице: перед строками матрицы напишите её имя, например «A =»");
        }
    }
    for (const auto& slot : entry.Matrices) {
        if (!slot) continue;
        const Definition& d = *slot;
        if (d.Lines.empty()) throw Exception(std::string("Матрица ") + d.Name + " задана без строк");
        const auto count = [](std::string_view line) {
            return static_cast<long long>(std::count(line.begin(), line.end(), ',')) + 1;
        };
        const long long columns = count(d.Lines.front());
        if (columns > CourseMaxOrder)
            throw Exception(std::string("В матрице ") + d.Name + " больше " + IntToStr(CourseMaxOrder) + " столбцов");
        for (std::size_t r = 1; r < d.Lines.size(); ++r) {
            const long long n = count(d.Lines[r]);
            if (n != columns)
                throw Exception(
                    std::string("В матрице ") + d.Name + " в строке " + IntToStr(static_cast<long long>(r) + 1) + " " +
                    CountedNoun(n, "элемент", "элемента", "элементов") + ", а в первой " + IntToStr(columns));
        }
    }
    return entry;
}

// ---- The expression tree ----

enum class Op { Number, Name, Unit, Det, Negate, Add, Subtract, Multiply, Transpose, Power, Inverse };

struct Node {
    Op Kind = Op::Number;
    int A = -1;
    int B = -1;
    int Exponent = 0;
    char Letter = 0;
    // The part of the task it computes, as typed; for a power or an inverse
    // also its base, brackets included.
    std::string_view Text;
    std::string_view Base;
    // A number's text, its sign included.
    std::string Literal;
    // Its shape: a number, or rows by columns (dimension ids, see Shapes).
    bool Scalar = false;
    int Rows = -1;
    int Columns = -1;
};

class Parser {
public:
    explicit Parser(std::string_view task) : task_(task) {}

    std::vector<Node> Parse(int& root) {
        if (task_.size() > MaxTaskLength)
            throw Exception("Ошибка в выражении: оно длиннее " + IntToStr(static_cast<long long>(MaxTaskLength)) +
                            " знаков");
        root = Sum();
        if (pos_ < task_.size()) {
            if (task_[pos_] == ')') Fail("лишняя закрывающая скобка");
            Unexpected();
        }
        return std::move(nodes_);
    }

private:
    [[noreturn]] void Fail(std::string_view what) const {
        std::string message = "Ошибка в выражении: ";
        message += what;
        if (pos_ == 0)
            message += " в начале";
        else
            message += " после «" + std::string(task_.substr(0, pos_)) + "»";
        throw Exception(message);
    }

    [[noreturn]] void Unexpected() const {
        if (pos_ >= task_.size()) Fail("выражение обрывается");
        // The whole character, however many bytes it takes.
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(task_[pos_]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        Fail("непонятный знак «" + std::string(task_.substr(pos_, length)) + "»");
    }

    char Peek() const { return pos_ < task_.size() ? task_[pos_] : '\0'; }

    int Add(Node node) {
        nodes_.push_back(std::move(node));
        return static_cast<int>(nodes_.size()) - 1;
    }

    static Node Make(Op kind, int a, int b, std::string_view text) {
        Node node;
        node.Kind = kind;
        node.A = a;
        node.B = b;
        node.Text = text;
        return node;
    }

    std::string_view From(std::size_t start) const { return task_.substr(start, pos_ - start); }

    int Sum() {
        const std::size_t start = pos_;
        int left;
        if (Peek() == '-' || Peek() == '+') {
            const bool minus = Peek() == '-';
            ++pos_;
            left = Term(minus ? start : std::string_view::npos);
        } else {
            left = Term(std::string_view::npos);
        }
        while (Peek() == '+' || Peek() == '-') {
            const Op op = Peek() == '+' ? Op::Add : Op::Subtract;
            ++pos_;
            const int right = Term(std::string_view::npos);
            left = Add(Make(op, left, right, From(start)));
        }
        return left;
    }

    static bool StartsFactor(char c) {
        return (c >= '0' && c <= '9') || c == '.' || IsName(c) || c == '(' || c == 'd' || c == 'D';
    }

    // A term; after a unary minus at `minusAt`, its leading number takes the
    // sign ("-2A" is the number -2 times A), or else the term is negated.
    int Term(std::size_t minusAt) {
        const std::size_t start = pos_;
        int left = Factor();
        const bool folded =
            minusAt != std::string_view::npos && nodes_[static_cast<std::size_t>(left)].Kind == Op::Number;
        if (folded) {
            Node& number = nodes_[static_cast<std::size_t>(left)];
            number.Literal.insert(0, 1, '-');
            number.Text = task_.substr(minusAt, pos_ - minusAt);
        }
        const std::size_t from = folded ? minusAt : start;
        while (Peek() == '*' || StartsFactor(Peek())) {
            if (Peek() == '*') ++pos_;
            const int right = Factor();
            left = Add(Make(Op::Multiply, left, right, From(from)));
        }
        if (minusAt != std::string_view::npos && !folded) left = Add(Make(Op::Negate, left, -1, From(minusAt)));
        return left;
    }

    int Factor() {
        const std::size_t start = pos_;
        int base = Primary();
        while (Peek() == '^') {
            const std::string_view baseText = From(start);
            ++pos_;
            Node node;
            node.A = base;
            node.Base = baseText;
            if (Peek() == 'T') {
                ++pos_;
                node.Kind = Op::Transpose;
            } else if (task_.substr(pos_).starts_with("-1") || task_.substr(pos_).starts_with("(-1)")) {
                pos_ += Peek() == '-' ? 2 : 4;
                node.Kind = Op::Inverse;
            } else {
                int power = 0;
                std::size_t digits = 0;
                while (Peek() >= '0' && Peek() <= '9' && digits < 3) {
                    power = power * 10 + (Peek() - '0');
                    ++pos_;
                    ++digits;
                }
                if (digits == 0 || power > MaxPower || (Peek() >= '0' && Peek() <= '9')) {
                    throw Exception("Ошибка в выражении: после «" +
                                    std::string(task_.substr(0, start + baseText.size() + 1)) +
                                    "» нужны T, -1 или целое число от 0 до " + IntToStr(MaxPower));
                }
                node.Kind = Op::Power;
                node.Exponent = power;
            }
            node.Text = From(start);
            base = Add(std::move(node));
        }
        return base;
    }

    int Primary() {
        const std::size_t start = pos_;
        const char c = Peek();
        if ((c >= '0' && c <= '9') || c == '.' || c == ',') return Number();
        const bool det = Lower(pos_) == 'd' && Lower(pos_ + 1) == 'e' && Lower(pos_ + 2) == 't' &&
                         pos_ + 3 < task_.size() && task_[pos_ + 3] == '(';
        if (IsName(c) && !det) {
            ++pos_;
            Node node;
            node.Kind = c == 'E' ? Op::Unit : Op::Name;
            node.Letter = c;
            node.Text = From(start);
            return Add(std::move(node));
        }
        if (c == '(' || det) {
            if (det) pos_ += 3;
            ++pos_;
            if (++depth_ > MaxDepth) Fail("скобки вложены глубже " + IntToStr(MaxDepth) + " раз");
            const int inner = Sum();
            --depth_;
            if (Peek() != ')') {
                if (pos_ >= task_.size()) Fail("не хватает закрывающей скобки");
                Unexpected();
            }
            ++pos_;
            if (!det) return inner;
            return Add(Make(Op::Det, inner, -1, From(start)));
        }
        Unexpected();
    }

    char Lower(std::size_t at) const {
        if (at >= task_.size()) return '\0';
        const char c = task_[at];
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }

    // An integer, a decimal (with a point or a comma) or an integer fraction.
    int Number() {
        const std::size_t start = pos_;
        const auto digits = [this] {
            const std::size_t from = pos_;
            while (Peek() >= '0' && Peek() <= '9')
                ++pos_;
            return pos_ - from;
        };
        std::size_t count = digits();
        if (Peek() == '.' || Peek() == ',') {
            ++pos_;
            const std::size_t fraction = digits();
            if (count + fraction == 0) {
                pos_ = start;
                Unexpected();
            }
            count += fraction;
        } else if (Peek() == '/' && pos_ + 1 < task_.size() && task_[pos_ + 1] >= '0' && task_[pos_ + 1] <= '9') {
            ++pos_;
            count = std::max(count, digits());
        }
        if (count > static_cast<std::size_t>(MaxEntryDigits))
            throw Exception("Слишком длинное число: не более " + IntToStr(MaxEntryDigits) + " цифр");
        Node node;
        node.Kind = Op::Number;
        node.Text = From(start);
        node.Literal = std::string(node.Text);
        node.Scalar = true;
        return Add(std::move(node));
    }

    std::string_view task_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::vector<Node> nodes_;
};

// ---- Sizes: every dimension an id, the unit matrix's unknown until its place fixes it ----

class Shapes {
public:
    int Known(int value) {
        parent_.push_back(static_cast<int>(parent_.size()));
        value_.push_back(value);
        return static_cast<int>(parent_.size()) - 1;
    }
    int Unknown() { return Known(0); }
    int Find(int d) {
        while (parent_[static_cast<std::size_t>(d)] != d)
            d = parent_[static_cast<std::size_t>(d)] =
                parent_[static_cast<std::size_t>(parent_[static_cast<std::size_t>(d)])];
        return d;
    }
    int Value(int d) { return value_[static_cast<std::size_t>(Find(d))]; }
    // Makes the two one dimension; false when both are known and differ.
    bool Unify(int a, int b) {
        a = Find(a);
        b = Find(b);
        if (a == b) return true;
        const int va = value_[static_cast<std::size_t>(a)], vb = value_[static_cast<std::size_t>(b)];
        if (va != 0 && vb != 0 && va != vb) return false;
        parent_[static_cast<std::size_t>(a)] = b;
        if (vb == 0) value_[static_cast<std::size_t>(b)] = va;
        return true;
    }
    std::string Text(int d) {
        const int v = Value(d);
        return v == 0 ? "n" : IntToStr(v);
    }

private:
    std::vector<int> parent_;
    std::vector<int> value_;
};

class Checker {
public:
    Checker(std::vector<Node>& nodes, const Entry& entry) : nodes_(nodes), entry_(entry) {}

    void Check(int root) {
        Visit(root);
        for (Node& node : nodes_)
            if (node.Kind == Op::Unit && shapes_.Value(node.Rows) == 0)
                throw Exception("Не из чего узнать порядок единичной матрицы E: рядом с ней нет матрицы");
        for (Node& node : nodes_) {
            if (node.Scalar) continue;
            node.Rows = shapes_.Value(node.Rows);
            node.Columns = shapes_.Value(node.Columns);
        }
        long long cost = 0;
        for (const Node& node : nodes_) {
            if (node.Scalar) continue;
            const long long r = node.Rows, c = node.Columns;
            switch (node.Kind) {
            case Op::Multiply: {
                const Node& a = nodes_[static_cast<std::size_t>(node.A)];
                cost += a.Scalar ? r * c : r * c * a.Columns;
                break;
            }
            case Op::Power:
                cost += r * r * r * std::max(node.Exponent - 1, 1);
                break;
            case Op::Inverse:
                // Gauss–Jordan beside the unit matrix, its blocks of long fractions the costliest working.
                cost += 4 * r * r * r;
                break;
            case Op::Name:
                break;
            default:
                cost += r * c;
            }
        }
        for (const Node& node : nodes_)
            if (node.Kind == Op::Det) {
                const long long n = nodes_[static_cast<std::size_t>(node.A)].Rows;
                cost += n * n * n;
            }
        if (cost > MaxWrittenProducts)
            throw Exception("Слишком длинное решение: в нём больше " + IntToStr(MaxWrittenProducts) +
                            " произведений чисел; разбейте задачу на части");
    }

private:
    Node& At(int i) { return nodes_[static_cast<std::size_t>(i)]; }

    std::string SizeOf(const Node& n) { return shapes_.Text(n.Rows) + "×" + shapes_.Text(n.Columns); }

    void RequireSquare(Node& base) {
        if (!shapes_.Unify(base.Rows, base.Columns))
            throw Exception(SquareMessage(shapes_.Value(base.Rows), shapes_.Value(base.Columns)));
    }

    void Visit(int i) {
        Node& node = At(i);
        if (node.A >= 0) Visit(node.A);
        if (node.B >= 0) Visit(node.B);
        switch (node.Kind) {
        case Op::Number:
            node.Scalar = true;
            return;
        case Op::Name: {
            const auto& slot = entry_.Matrices[static_cast<std::size_t>(node.Letter - 'A')];
            if (!slot) throw Exception(std::string("Матрица ") + node.Letter + " не задана");
            node.Rows = shapes_.Known(static_cast<int>(slot->Lines.size()));
            node.Columns = shapes_.Known(
                static_cast<int>(std::count(slot->Lines.front().begin(), slot->Lines.front().end(), ',') + 1));
            return;
        }
        case Op::Unit:
            node.Rows = node.Columns = shapes_.Unknown();
            return;
        case Op::Det: {
            Node& a = At(node.A);
            if (a.Scalar) throw Exception("Ошибка в выражении: det(...) берётся от матрицы, а не от числа");
            RequireSquare(a);
            node.Scalar = true;
            return;
        }
        case Op::Negate:
            Same(node, At(node.A));
            return;
        case Op::Add:
        case Op::Subtract: {
            Node& a = At(node.A);
            Node& b = At(node.B);
            const bool add = node.Kind == Op::Add;
            if (a.Scalar && b.Scalar) {
                node.Scalar = true;
                return;
            }
            if (a.Scalar || b.Scalar) {
                const std::string size = SizeOf(a.Scalar ? b : a);
                if (add)
                    throw Exception(a.Scalar ? "Нельзя сложить число и матрицу " + size
                                             : "Нельзя сложить матрицу " + size + " и число");
                throw Exception(a.Scalar ? "Нельзя вычесть матрицу " + size + " из числа"
                                         : "Нельзя вычесть число из матрицы " + size);
            }
            if (!shapes_.Unify(a.Rows, b.Rows) || !shapes_.Unify(a.Columns, b.Columns)) {
                if (add) throw Exception("Нельзя сложить матрицы " + SizeOf(a) + " и " + SizeOf(b));
                throw Exception("Нельзя вычесть из матрицы " + SizeOf(a) + " матрицу " + SizeOf(b));
            }
            Same(node, a);
            return;
        }
        case Op::Multiply: {
            Node& a = At(node.A);
            Node& b = At(node.B);
            if (a.Scalar || b.Scalar) {
                Same(node, a.Scalar ? b : a);
                return;
            }
            if (!shapes_.Unify(a.Columns, b.Rows)) {
                const int columns = shapes_.Value(a.Columns), rows = shapes_.Value(b.Rows);
                throw Exception("Нельзя умножить матрицу " + SizeOf(a) + " на матрицу " + SizeOf(b) + ": в первой " +
                                CountedNoun(columns, "столбец", "столбца", "столбцов") + ", во второй " +
                                CountedNoun(rows, "строка", "строки", "строк"));
            }
            node.Rows = a.Rows;
            node.Columns = b.Columns;
            return;
        }
        case Op::Transpose: {
            Node& a = At(node.A);
            if (a.Scalar) throw Exception("Ошибка в выражении: транспонировать можно матрицу, а не число");
            node.Rows = a.Columns;
            node.Columns = a.Rows;
            return;
        }
        case Op::Power:
        case Op::Inverse: {
            Node& a = At(node.A);
            if (!a.Scalar) RequireSquare(a);
            Same(node, a);
            return;
        }
        }
    }

    static void Same(Node& node, const Node& like) {
        node.Scalar = like.Scalar;
        node.Rows = like.Rows;
        node.Columns = like.Columns;
    }

    std::vector<Node>& nodes_;
    const Entry& entry_;
    Shapes shapes_;
};

// ---- Evaluation with the working ----

template <typename Arithmetic> class Evaluator {
public:
    using Value = typename Arithmetic::Value;
    struct Result {
        bool Scalar = false;
        Value Number = Value(0);
        Grid<Value> Matrix;
    };

    Evaluator(const std::vector<Node>& nodes, const Entry& entry) : nodes_(nodes) {
        // Every definition is read before any working, the unused ones too.
        for (const auto& slot : entry.Matrices) {
            if (!slot) continue;
            const Definition& d = *slot;
            Grid<Value>& m = matrices_[static_cast<std::size_t>(d.Name - 'A')];
            const int columns = static_cast<int>(std::count(d.Lines.front().begin(), d.Lines.front().end(), ',') + 1);
            m = Grid<Value>(static_cast<int>(d.Lines.size()), columns);
            for (int r = 1; r <= m.Rows; ++r) {
                std::string_view line = d.Lines[static_cast<std::size_t>(r - 1)];
                for (int c = 1; c <= columns; ++c) {
                    const auto comma = line.find(',');
                    m.At(r, c) = Arithmetic::Read(line.substr(0, comma));
                    line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
                }
            }
            algebra::SettleTyped<Arithmetic>(m);
        }
    }

    Result Evaluate(int i) {
        const Node& node = nodes_[static_cast<std::size_t>(i)];
        switch (node.Kind) {
        case Op::Number:
            return Scalar(Literal(node.Literal));
        case Op::Name:
            return Matrix(matrices_[static_cast<std::size_t>(node.Letter - 'A')]);
        case Op::Unit:
            return Matrix(algebra::UnitGrid<Value>(node.Rows));
        case Op::Det: {
            const Result a = Evaluate(node.A);
            const std::string name(node.Text);
            if (a.Matrix.Rows >= 4) {
                const Grid<Value>& m = a.Matrix;
                return Scalar(EliminationDeterminant<Arithmetic>(
                    m.Rows, [&m](int r, int c) { return m.At(r, c); }, name));
            }
            return Scalar(algebra::RecordedDeterminant<Arithmetic>(a.Matrix, name));
        }
        case Op::Negate: {
            Result a = Evaluate(node.A);
            if (a.Scalar) return Step(node, Scalar(Arithmetic::Negated(a.Number)));
            for (Value& v : a.Matrix.Cells)
                v = Arithmetic::Negated(v);
            return Step(node, std::move(a));
        }
        case Op::Add:
        case Op::Subtract: {
            Result a = Evaluate(node.A);
            const Result b = Evaluate(node.B);
            const bool subtract = node.Kind == Op::Subtract;
            if (a.Scalar) return Step(node, Scalar(Combine(a.Number, b.Number, subtract)));
            for (std::size_t k = 0; k < a.Matrix.Cells.size(); ++k)
                a.Matrix.Cells[k] = Combine(a.Matrix.Cells[k], b.Matrix.Cells[k], subtract);
            return Step(node, std::move(a));
        }
        case Op::Multiply: {
            Result a = Evaluate(node.A);
            Result b = Evaluate(node.B);
            if (a.Scalar && b.Scalar) return Step(node, Scalar(Arithmetic::Product(a.Number, b.Number)));
            if (a.Scalar || b.Scalar) {
                const Value k = a.Scalar ? a.Number : b.Number;
                Result m = a.Scalar ? std::move(b) : std::move(a);
                for (Value& v : m.Matrix.Cells)
                    v = Arithmetic::Product(k, v);
                return Step(node, std::move(m));
            }
            StepLine(node.Text);
            return Block(Matrix(algebra::RecordedProduct<Arithmetic>(a.Matrix, b.Matrix, written_)));
        }
        case Op::Transpose: {
            const Result a = Evaluate(node.A);
            Grid<Value> t(a.Matrix.Columns, a.Matrix.Rows);
            for (int r = 1; r <= t.Rows; ++r)
                for (int c = 1; c <= t.Columns; ++c)
                    t.At(r, c) = a.Matrix.At(c, r);
            return Step(node, Matrix(std::move(t)));
        }
        case Op::Power:
            return Power(node, Evaluate(node.A));
        case Op::Inverse:
            return Inverse(node, Evaluate(node.A));
        }
        return {};
    }

private:
    static Result Scalar(Value v) {
        Result r;
        r.Scalar = true;
        r.Number = std::move(v);
        return r;
    }
    static Result Matrix(Grid<Value> m) {
        Result r;
        r.Matrix = std::move(m);
        return r;
    }

    static Value Combine(const Value& a, const Value& b, bool subtract) {
        algebra::Accumulator<Arithmetic> sum;
        sum.Add(a);
        if (subtract)
            sum.Subtract(b);
        else
            sum.Add(b);
        return sum.Result();
    }

    static void StepLine(std::string_view name) { RecordLine(worked::LineKind::Heading, std::string(name) + " ="); }

    static Result Block(Result r) {
        algebra::RecordGrid<Arithmetic>(r.Matrix);
        return r;
    }

    // One step: "name = value" for a number, "name =" and the block for a matrix.
    static Result Step(const Node& node, Result r) { return Step(std::string(node.Text), std::move(r)); }
    static Result Step(const std::string& name, Result r) {
        if (r.Scalar) {
            RecordAnswer(name, name + " = ", algebra::ValueText<Arithmetic>(r.Number));
            return r;
        }
        StepLine(name);
        return Block(std::move(r));
    }

    Value Literal(const std::string& text) const {
        if constexpr (std::is_same_v<Value, double>) {
            const auto slash = text.find('/');
            if (slash != std::string::npos) {
                const double den = Arithmetic::Read(text.substr(slash + 1));
                if (den == 0) RaiseDivisionByZero();
                return Arithmetic::Quotient(Arithmetic::Read(text.substr(0, slash)), den);
            }
            std::string decimal = text;
            for (char& c : decimal)
                if (c == '.' || c == ',') c = DecimalSeparator;
            return Arithmetic::Read(decimal);
        } else {
            const auto point = text.find_first_of(".,");
            if (point == std::string::npos) return Arithmetic::Read(text);
            std::string digits = text.substr(0, point) + text.substr(point + 1);
            std::string scale = "1" + std::string(text.size() - point - 1, '0');
            if (digits == "-" || digits.empty()) digits += '0';
            return Arithmetic::Read(digits) / Arithmetic::Read(scale);
        }
    }

    Result Power(const Node& node, Result base) {
        if (base.Scalar) {
            Value v(1);
            for (int k = 0; k < node.Exponent; ++k)
                v = Arithmetic::Product(v, base.Number);
            return Step(node, Scalar(std::move(v)));
        }
        if (node.Exponent == 0) return Step(node, Matrix(algebra::UnitGrid<Value>(base.Matrix.Rows)));
        if (node.Exponent == 1) return Step(node, std::move(base));
        Grid<Value> power = base.Matrix;
        for (int k = 2; k <= node.Exponent; ++k) {
            StepLine(k == node.Exponent ? std::string(node.Text) : std::string(node.Base) + "^" + IntToStr(k));
            power = algebra::RecordedProduct<Arithmetic>(power, base.Matrix, written_);
            algebra::RecordGrid<Arithmetic>(power);
        }
        return Matrix(std::move(power));
    }

    Result Inverse(const Node& node, Result base) {
        if (base.Scalar) {
            if (Arithmetic::IsExactZero(base.Number))
                throw Exception("Ошибка в выражении: деление на ноль в «" + std::string(node.Text) + "»");
            return Step(node, Scalar(Arithmetic::Reciprocal(base.Number)));
        }
        const Grid<Value>& m = base.Matrix;
        const int n = m.Rows;
        StepLine(node.Text);
        RowReducer<Arithmetic> work = InverseWork<Arithmetic>(n, [&m](int r, int c) { return m.At(r, c); });
        if (!ReduceToInverse(work, n))
            throw Exception("Матрица " + std::string(node.Base) + " вырождена: обратной матрицы нет");
        Grid<Value> inverse(n, n);
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                inverse.At(r, c) = work.At(r, n + c);
        return Matrix(std::move(inverse));
    }

    const std::vector<Node>& nodes_;
    std::array<Grid<Value>, 26> matrices_;
    long long written_ = 0;
};

template <typename Arithmetic>
void Solve(const std::vector<Node>& nodes, int root, const Entry& entry, std::string_view answerHeading) {
    Evaluator<Arithmetic> evaluator(nodes, entry);
    const auto result = evaluator.Evaluate(root);
    if (result.Scalar) {
        RecordAnswer("Результат", "Результат = ", algebra::ValueText<Arithmetic>(result.Number));
        return;
    }
    algebra::RecordGrid<Arithmetic>(result.Matrix, std::string(answerHeading), true);
}

// AX=B, XA=B or AXB=C (a '*' allowed between the letters) as the expression
// that solves it: A^-1*B, B*A^-1 or A^-1*C*B^-1; nothing when the task is no equation.
std::optional<std::string> EquationSolution(std::string_view task, const Entry& entry) {
    const auto equals = task.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const auto fail = [] {
        throw Exception("Ошибка в уравнении: ожидается AX=B, XA=B или AXB=C, где буквы — имена матриц");
    };
    std::string left;
    const std::string_view leftText = task.substr(0, equals);
    for (std::size_t i = 0; i < leftText.size(); ++i) {
        if (leftText[i] == '*' && i > 0 && i + 1 < leftText.size() && leftText[i - 1] != '*') continue;
        if (!IsName(leftText[i]) || leftText[i] == 'E') fail();
        left += leftText[i];
    }
    const std::string_view right = task.substr(equals + 1);
    if (right.size() != 1 || !IsName(right[0]) || right[0] == 'E' || right[0] == 'X') fail();
    const auto x = left.find('X');
    if (x == std::string::npos || left.find('X', x + 1) != std::string::npos || left.size() < 2 || left.size() > 3 ||
        (left.size() == 3 && x != 1))
        fail();
    if (entry.Matrices['X' - 'A']) throw Exception("Матрица X — неизвестная уравнения: её не задают");
    const std::string b(1, right[0]);
    if (left.size() == 3) return std::string(1, left[0]) + "^-1*" + b + "*" + left[2] + "^-1";
    if (x == 1) return std::string(1, left[0]) + "^-1*" + b;
    return b + "*" + left[1] + "^-1";
}

} // namespace

void RunMatrixAlgebraCommand() {
    const auto text = PrepareEntryText();
    if (!text) return;
    const Entry entry = SplitEntry(*text);
    if (entry.Task.empty()) return;
    const std::optional<std::string> solution = EquationSolution(entry.Task, entry);
    const std::string_view task = solution ? std::string_view(*solution) : entry.Task;
    int root = 0;
    std::vector<Node> nodes = Parser(task).Parse(root);
    Checker(nodes, entry).Check(root);
    if (solution) RecordLine(worked::LineKind::Heading, "X = " + *solution);
    const std::string_view heading = solution ? "X =" : "Результат:";
    if (IsFractionMode())
        Solve<FractionArithmetic>(nodes, root, entry, heading);
    else
        Solve<NumberArithmetic>(nodes, root, entry, heading);
}

} // namespace tavrix
