// The matrix command: named matrices, then tasks, one a line, each an
// expression or a matrix equation, read into a tree, its sizes checked
// throughout (the unit matrix E taking the order its place needs) before any
// working, then worked in turn step by step.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/AlgebraCommands.h"
#include "algebra/AlgebraWorking.h"
#include "algebra/MatrixEntry.h"
#include "course/TypedMatrix.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "port/EntryText.h"

namespace tavrix {

namespace {

using algebra::Entry;
using algebra::Grid;

// The longest task and the deepest brackets: far beyond any exercise, and
// small enough that no reading or checking takes long.
constexpr std::size_t MaxTaskLength = 300;
constexpr int MaxDepth = 30;
constexpr int MaxPower = 99;
// The most products of two numbers an entry's tasks may write out together
// (the entries of their products, powers, inverses, determinants and checks):
// ten products of two 29 by 29 matrices, whose working is still read in well
// under a second.
constexpr long long MaxWrittenProducts = 250000;

std::string SquareMessage(long long rows, long long columns) {
    return "Матрица должна быть квадратной, а в ней " + CountedNoun(rows, "строка", "строки", "строк") + " и " +
           CountedNoun(columns, "столбец", "столбца", "столбцов");
}

bool IsName(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// ---- The expression tree ----

enum class Op { Number, Name, Unit, Det, Negate, Add, Subtract, Multiply, Transpose, Power, Inverse };

struct Node {
    Op Kind = Op::Number;
    int A = -1;
    int B = -1;
    int Exponent = 0;
    // A named matrix's name, and its place among the definitions.
    std::string Name;
    int Matrix = -1;
    // The part of the task it computes, as typed ("det A" for «detA»); for a
    // power or an inverse also its base, brackets included.
    std::string Text;
    std::string Base;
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
        node.Text = std::string(text);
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

    // Inside bars a bar closes the determinant; elsewhere it opens one.
    bool StartsFactor(char c) const {
        return IsDigit(c) || c == '.' || IsName(c) || c == '(' || c == 'd' || c == 'D' || (c == '|' && bars_ == 0);
    }

    // A term; after a unary minus at `minusAt`, its leading number takes the
    // sign ("-2A" is the number -2 times A), or else the term is negated. A
    // number written right after a number or an exponent would read as a
    // factor of a different value («1/2.5», «A^1.5»), and is refused.
    int Term(std::size_t minusAt) {
        const std::size_t start = pos_;
        int left = Factor();
        const bool folded =
            minusAt != std::string_view::npos && nodes_[static_cast<std::size_t>(left)].Kind == Op::Number;
        if (folded) {
            Node& number = nodes_[static_cast<std::size_t>(left)];
            number.Literal.insert(0, 1, '-');
            number.Text = std::string(task_.substr(minusAt, pos_ - minusAt));
        }
        const std::size_t from = folded ? minusAt : start;
        Op last = nodes_[static_cast<std::size_t>(left)].Kind;
        while (Peek() == '*' || StartsFactor(Peek())) {
            const bool star = Peek() == '*';
            if (star) ++pos_;
            const bool afterNumber =
                last == Op::Number || last == Op::Power || last == Op::Inverse || last == Op::Transpose;
            if (!star && afterNumber && (IsDigit(Peek()) || Peek() == '.' || Peek() == ','))
                throw Exception("Ошибка в выражении: после «" + std::string(task_.substr(0, pos_)) +
                                "» число без знака действия");
            const int right = Factor();
            last = nodes_[static_cast<std::size_t>(right)].Kind;
            left = Add(Make(Op::Multiply, left, right, From(from)));
        }
        if (minusAt != std::string_view::npos && !folded) left = Add(Make(Op::Negate, left, -1, From(minusAt)));
        return left;
    }

    [[noreturn]] void BadExponent(std::size_t caret) const {
        throw Exception("Ошибка в выражении: после «" + std::string(task_.substr(0, caret + 1)) +
                        "» нужны T, -1 или целое число от 0 до " + IntToStr(MaxPower));
    }

    // An exponent is T, -1 or a whole number, and nothing more: «A^-12» and «A^1.5» are refused.
    int Factor() {
        const std::size_t start = pos_;
        int base = Primary();
        while (Peek() == '^') {
            const std::string baseText(From(start));
            const std::size_t caret = pos_;
            ++pos_;
            Node node;
            node.A = base;
            node.Base = baseText;
            if (Peek() == 'T') {
                ++pos_;
                node.Kind = Op::Transpose;
            } else if (task_.substr(pos_).starts_with("(-1)")) {
                pos_ += 4;
                node.Kind = Op::Inverse;
            } else if (task_.substr(pos_).starts_with("-1")) {
                pos_ += 2;
                if (IsDigit(Peek()) || Peek() == '.' || Peek() == ',' || Peek() == '/') BadExponent(caret);
                node.Kind = Op::Inverse;
            } else {
                int power = 0;
                std::size_t digits = 0;
                while (IsDigit(Peek()) && digits < 3) {
                    power = power * 10 + (Peek() - '0');
                    ++pos_;
                    ++digits;
                }
                if (digits == 0 || power > MaxPower || IsDigit(Peek()) || Peek() == '.' || Peek() == ',' ||
                    Peek() == '/')
                    BadExponent(caret);
                node.Kind = Op::Power;
                node.Exponent = power;
            }
            node.Text = From(start);
            base = Add(std::move(node));
        }
        return base;
    }

    // Whether «det» (of any case) starts at `at`.
    bool DetAt(std::size_t at) const { return Lower(at) == 'd' && Lower(at + 1) == 'e' && Lower(at + 2) == 't'; }

    int Primary() {
        const std::size_t start = pos_;
        const char c = Peek();
        if (IsDigit(c) || c == '.' || c == ',') return Number();
        const bool det = DetAt(pos_) && pos_ + 3 < task_.size() && task_[pos_ + 3] == '(';
        // «det A»: the determinant of the factor after it, «det» written in small letters after its first.
        const bool bareDet = !det && (c == 'd' || c == 'D') && task_.substr(pos_ + 1).starts_with("et") &&
                             pos_ + 3 < task_.size() && StartsFactor(task_[pos_ + 3]);
        if (bareDet) {
            pos_ += 3;
            const int operand = Factor();
            Node node = Make(Op::Det, operand, -1, {});
            node.Text = "det " + nodes_[static_cast<std::size_t>(operand)].Text;
            return Add(std::move(node));
        }
        if (IsName(c) && !det) {
            const std::size_t length = algebra::NameLength(task_, pos_);
            pos_ += length;
            Node node;
            node.Name = std::string(From(start));
            node.Kind = node.Name == "E" ? Op::Unit : Op::Name;
            node.Text = node.Name;
            return Add(std::move(node));
        }
        if (c == '|') {
            ++pos_;
            ++bars_;
            if (++depth_ > MaxDepth) Fail("скобки вложены глубже " + IntToStr(MaxDepth) + " раз");
            const int inner = Sum();
            --depth_;
            --bars_;
            if (Peek() != '|') {
                if (pos_ >= task_.size()) Fail("не хватает закрывающей черты «|»");
                Unexpected();
            }
            ++pos_;
            return Add(Make(Op::Det, inner, -1, From(start)));
        }
        if (c == '(' || det) {
            if (det) pos_ += 3;
            ++pos_;
            if (++depth_ > MaxDepth) Fail("скобки вложены глубже " + IntToStr(MaxDepth) + " раз");
            // Bars outside the brackets do not close inside them.
            const int outerBars = bars_;
            bars_ = 0;
            const int inner = Sum();
            bars_ = outerBars;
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
        node.Text = std::string(From(start));
        node.Literal = node.Text;
        node.Scalar = true;
        return Add(std::move(node));
    }

    std::string_view task_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    // The determinants between bars open at this point.
    int bars_ = 0;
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

    // Checks the sizes throughout and gives the products of two numbers the
    // working will write out (its blocks counted as products too).
    long long Check(int root) {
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
        const Node& result = nodes_[static_cast<std::size_t>(root)];
        if (!result.Scalar) cost += static_cast<long long>(result.Rows) * result.Columns;
        return cost;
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
            const algebra::Definition* d = entry_.Find(node.Name);
            if (d == nullptr) throw Exception("Матрица " + node.Name + " не задана");
            node.Matrix = static_cast<int>(d - entry_.Matrices.data());
            node.Rows = shapes_.Known(d->Typed.Rows);
            node.Columns = shapes_.Known(d->Typed.Columns);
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

// The part of a task that node `i` computes, as a formula for the typeset
// faces: its numbers read by the mode's reader, a determinant between bars, Aᵀ,
// A⁻¹ and Aⁿ as powers. The result field keeps the task as typed (Worded).
template <typename Arithmetic> worked::Expr NodeFormula(const std::vector<Node>& nodes, int i) {
    using namespace worked;
    const Node& node = nodes[static_cast<std::size_t>(i)];
    const auto part = [&nodes](int k) { return NodeFormula<Arithmetic>(nodes, k); };
    // A sum or a product whose left operand is one of its kind continues it
    // (A + B - C, A·B·C); a right one stays whole, in the brackets it was typed in.
    const auto flat = [&part](int k, Shape shape, std::vector<std::pair<char, Expr>>& into) {
        Expr e = part(k);
        if (e.Kind != shape) {
            into.emplace_back('+', std::move(e));
            return;
        }
        for (std::size_t t = 0; t < e.Parts.size(); ++t)
            into.emplace_back(e.SignAt(t), std::move(e.Parts[t]));
    };
    switch (node.Kind) {
    case Op::Number:
        return ValueExpr<Arithmetic>(Arithmetic::Read(node.Literal));
    case Op::Name:
    case Op::Unit:
        return Named(node.Name.empty() ? "E" : node.Name);
    case Op::Det:
        return Abs(part(node.A));
    case Op::Negate:
        return Negate(part(node.A));
    case Op::Add:
    case Op::Subtract: {
        std::vector<std::pair<char, Expr>> terms;
        flat(node.A, Shape::Sum, terms);
        terms.emplace_back(node.Kind == Op::Subtract ? '-' : '+', part(node.B));
        return Sum(std::move(terms));
    }
    case Op::Multiply: {
        std::vector<std::pair<char, Expr>> factors;
        flat(node.A, Shape::Product, factors);
        std::vector<Expr> parts;
        parts.reserve(factors.size() + 1);
        for (auto& f : factors)
            parts.push_back(std::move(f.second));
        parts.push_back(part(node.B));
        return Product(std::move(parts));
    }
    case Op::Transpose:
        return Power(part(node.A), Named("T"));
    case Op::Power:
        return Power(part(node.A), Int(node.Exponent));
    case Op::Inverse:
        return Power(part(node.A), Int(-1));
    }
    return {};
}

// A line of the working that is a formula: "A^2-3A+2E =" as typed, A² − 3A + 2E = typeset
// (without `text`, the formula's own text).
inline void FormulaLine(const std::string& text, worked::Expr formula) {
    Record(worked::Formula(text.empty() ? std::move(formula) : worked::Worded(text, std::move(formula))));
}

template <typename Arithmetic> class Evaluator {
public:
    using Value = typename Arithmetic::Value;
    struct Result {
        bool Scalar = false;
        Value Number = Value(0);
        Grid<Value> Matrix;
    };

    // Every definition is read before any working, the unused ones too.
    explicit Evaluator(const Entry& entry) {
        for (const algebra::Definition& d : entry.Matrices) {
            Grid<Value>& m = matrices_.emplace_back(d.Typed.Rows, d.Typed.Columns);
            for (int r = 1; r <= m.Rows; ++r)
                for (int c = 1; c <= m.Columns; ++c)
                    m.At(r, c) = Arithmetic::Read(d.Typed.At(r, c));
            algebra::SettleTyped<Arithmetic>(m);
        }
    }

    // The task whose tree is `nodes` is worked next.
    void Work(const std::vector<Node>& nodes) { nodes_ = &nodes; }

    const Grid<Value>& Named(int matrix) const { return matrices_[static_cast<std::size_t>(matrix)]; }
    long long& Written() { return written_; }

    Result Evaluate(int i) {
        const Node& node = (*nodes_)[static_cast<std::size_t>(i)];
        switch (node.Kind) {
        case Op::Number:
            return Scalar(Literal(node.Literal));
        case Op::Name:
            return Matrix(Named(node.Matrix));
        case Op::Unit:
            return Matrix(algebra::UnitGrid<Value>(node.Rows));
        case Op::Det: {
            const Result a = Evaluate(node.A);
            const std::string name(node.Text);
            const worked::Expr typeset = Formula(node);
            if (a.Matrix.Rows >= 4) {
                const Grid<Value>& m = a.Matrix;
                return Scalar(EliminationDeterminant<Arithmetic>(
                    m.Rows, [&m](int r, int c) { return m.At(r, c); }, name, &typeset));
            }
            return Scalar(algebra::RecordedDeterminant<Arithmetic>(a.Matrix, name, &typeset));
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
            StepLine(node.Text, Formula(node));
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

    // "name =" before a matrix, the name as typed and as a formula.
    static void StepLine(std::string_view name, worked::Expr formula) {
        FormulaLine(std::string(name) + " =", worked::Chain(std::move(formula)).Equals(worked::Expr{}));
    }
    worked::Expr Formula(const Node& node) const {
        return NodeFormula<Arithmetic>(*nodes_, static_cast<int>(&node - nodes_->data()));
    }

    static Result Block(Result r) {
        algebra::RecordGrid<Arithmetic>(r.Matrix);
        return r;
    }

    // One step: "name = value" for a number, "name =" and the block for a matrix.
    Result Step(const Node& node, Result r) const {
        if (r.Scalar) {
            // "2*det A = -4": the part as typed, its value as the course writes it.
            FormulaLine(
                std::string(),
                worked::Chain(worked::Worded(node.Text, Formula(node))).Equals(ValueExpr<Arithmetic>(r.Number)));
            return r;
        }
        StepLine(node.Text, Formula(node));
        return Block(std::move(r));
    }

    // A number of the task, cut out by the parser, read by the mode's one reader of entries.
    static Value Literal(const std::string& text) { return Arithmetic::Read(text); }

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
            StepLine(k == node.Exponent ? std::string(node.Text) : std::string(node.Base) + "^" + IntToStr(k),
                     worked::Power(Formula((*nodes_)[static_cast<std::size_t>(node.A)]), worked::Int(k)));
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
        StepLine(node.Text, Formula(node));
        RowReducer<Arithmetic> work = InverseWork<Arithmetic>(n, [&m](int r, int c) { return m.At(r, c); });
        if (!ReduceToInverse(work, n))
            throw Exception("Матрица " + std::string(node.Base) + " вырождена: обратной матрицы нет");
        Grid<Value> inverse(n, n);
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c)
                inverse.At(r, c) = work.At(r, n + c);
        return Matrix(std::move(inverse));
    }

    const std::vector<Node>* nodes_ = nullptr;
    std::vector<Grid<Value>> matrices_;
    // The characters of written-out products of the whole entry.
    long long written_ = 0;
};

// A matrix equation: X alone or between named matrices on one side, an
// expression without X on the other; X = Left^-1 * (other) * Right^-1.
struct Equation {
    std::string Left, Right;
    std::string Other;
    std::string Solution;
    // The side with X as the check writes it: "A*X", "X*A", "A*X*B".
    std::string Product;
};

// Where the unknown X stands in `side` (a name X, not X1), or npos.
std::size_t FindUnknown(std::string_view side) {
    for (std::size_t i = 0; i < side.size();) {
        const std::size_t length = algebra::NameLength(side, i);
        if (length == 1 && side[i] == 'X') return i;
        i += length == 0 ? 1 : length;
    }
    return std::string_view::npos;
}

// The equation a task states, or nothing when it is an expression.
std::optional<Equation> ParseEquation(std::string_view task, const Entry& entry) {
    const auto equals = task.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const auto fail = [] {
        throw Exception("Ошибка в уравнении: ожидается AX=B, XA=B или AXB=C, где A и B — имена матриц, "
                        "C — выражение без X");
    };
    if (task.find('=', equals + 1) != std::string_view::npos) fail();
    std::string_view xSide = task.substr(0, equals), other = task.substr(equals + 1);
    if (FindUnknown(xSide) == std::string_view::npos) std::swap(xSide, other);
    if (FindUnknown(xSide) == std::string_view::npos || FindUnknown(other) != std::string_view::npos || other.empty())
        fail();
    // The side with X: names, a '*' allowed between two of them.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < xSide.size();) {
        if (xSide[i] == '*' && !names.empty() && i + 1 < xSide.size() && xSide[i + 1] != '*') ++i;
        const std::size_t length = algebra::NameLength(xSide, i);
        if (length == 0) fail();
        names.emplace_back(xSide.substr(i, length));
        i += length;
    }
    const auto x = std::find(names.begin(), names.end(), "X") - names.begin();
    if (names.size() > 3 || std::count(names.begin(), names.end(), "X") != 1 || (names.size() == 3 && x != 1)) fail();
    for (const std::string& name : names)
        if (name == "E") fail();
    if (entry.Find("X") != nullptr) throw Exception("Матрица X — неизвестная уравнения: её не задают");
    Equation equation;
    equation.Other = std::string(other);
    if (x > 0) equation.Left = names.front();
    if (x + 1 < static_cast<std::ptrdiff_t>(names.size())) equation.Right = names.back();
    const bool name = algebra::NameLength(other, 0) == other.size();
    const std::string b = name || names.size() == 1 ? equation.Other : "(" + equation.Other + ")";
    equation.Solution = b;
    if (!equation.Left.empty()) equation.Solution = equation.Left + "^-1*" + equation.Solution;
    if (!equation.Right.empty()) equation.Solution += "*" + equation.Right + "^-1";
    for (const std::string& n : names)
        equation.Product += (equation.Product.empty() ? "" : "*") + n;
    return equation;
}

inline const std::string& StringX() {
    static const std::string x = "X";
    return x;
}

// One task read and checked: its tree, and its equation when it is one.
struct Plan {
    std::string_view Typed;
    std::optional<Equation> Solved;
    std::vector<Node> Nodes;
    int Root = 0;
};

// An equation as the course writes it, A·X·B = C: the side with X a product
// of names, the other side as typed, read again.
template <typename Arithmetic> worked::Expr EquationFormula(const Equation& equation) {
    std::vector<worked::Expr> names;
    for (const std::string* name : {&equation.Left, &StringX(), &equation.Right})
        if (!name->empty()) names.push_back(worked::Named(*name));
    int otherRoot = 0;
    const std::vector<Node> other = Parser(equation.Other).Parse(otherRoot);
    return worked::Chain(worked::Product(std::move(names))).Equals(NodeFormula<Arithmetic>(other, otherRoot));
}

template <typename Arithmetic> void Work(Evaluator<Arithmetic>& evaluator, const Plan& plan, const Entry& entry) {
    const auto named = [&entry, &evaluator ](const std::string& name) -> const auto& {
        return evaluator.Named(static_cast<int>(entry.Find(name) - entry.Matrices.data()));
    };
    const std::optional<Equation>& equation = plan.Solved;
    if (equation) {
        for (const std::string* factor : {&equation->Left, &equation->Right}) {
            // AXA=C: one matrix, one determinant.
            if (factor->empty() || (factor == &equation->Right && *factor == equation->Left)) continue;
            if (!InverseExists<Arithmetic>(named(*factor), *factor))
                throw Exception("Матрица " + *factor + " вырождена: обратной матрицы нет");
        }
        FormulaLine("X = " + equation->Solution,
                    worked::Chain(worked::Named("X")).Equals(NodeFormula<Arithmetic>(plan.Nodes, plan.Root)));
    }
    evaluator.Work(plan.Nodes);
    const auto result = evaluator.Evaluate(plan.Root);
    if (result.Scalar) {
        Record(worked::Formula(worked::Chain(worked::Text("Результат")).Equals(ValueExpr<Arithmetic>(result.Number)),
                               {}, true));
        return;
    }
    algebra::RecordGrid<Arithmetic>(result.Matrix, equation ? "X =" : "Результат:", true, false,
                                    equation ? worked::Chain(worked::Named("X")).Equals(worked::Expr{})
                                             : worked::Expr{});
    if (!equation || (equation->Left.empty() && equation->Right.empty())) return;

    // The solution substituted back: the side with X, every entry of its products written out.
    FormulaLine("Проверка: " + equation->Product + " = " + equation->Other, EquationFormula<Arithmetic>(*equation));
    std::vector<worked::Expr> names;
    for (const std::string* name : {&equation->Left, &StringX(), &equation->Right})
        if (!name->empty()) names.push_back(worked::Named(*name));
    auto product = result.Matrix;
    if (!equation->Left.empty()) {
        if (!equation->Right.empty())
            FormulaLine(equation->Left + "*X =", worked::Chain(worked::Product({names[0], names[1]})).Equals({}));
        product = algebra::RecordedProduct<Arithmetic>(named(equation->Left), product, evaluator.Written());
        algebra::RecordGrid<Arithmetic>(product);
    }
    if (!equation->Right.empty()) {
        if (!equation->Left.empty())
            FormulaLine(equation->Product + " =", worked::Chain(worked::Product(names)).Equals({}));
        product = algebra::RecordedProduct<Arithmetic>(product, named(equation->Right), evaluator.Written());
        algebra::RecordGrid<Arithmetic>(product);
    }
}

// What the determinants and the check of an equation add to its working.
long long EquationCost(const Equation& equation, const Node& x, const Entry& entry) {
    long long cost = 0;
    for (const std::string* factor : {&equation.Left, &equation.Right}) {
        if (factor->empty()) continue;
        const long long n = entry.Find(*factor)->Typed.Rows;
        cost += n * n * n + n * x.Rows * x.Columns;
    }
    return cost;
}

} // namespace

void RunMatrixAlgebraCommand() {
    const auto text = PrepareEntryText();
    if (!text) return;
    const Entry entry = algebra::SplitEntry(*text);
    if (entry.Tasks.empty()) return;
    // Every task is read and checked before any working.
    std::vector<Plan> plans;
    plans.reserve(entry.Tasks.size());
    long long cost = 0;
    for (const algebra::Task& task : entry.Tasks) {
        Plan& plan = plans.emplace_back();
        plan.Typed = task.Typed;
        plan.Solved = ParseEquation(task.Text, entry);
        const std::string_view parsed = plan.Solved ? std::string_view(plan.Solved->Solution) : task.Text;
        plan.Nodes = Parser(parsed).Parse(plan.Root);
        cost += Checker(plan.Nodes, entry).Check(plan.Root);
        if (plan.Solved) cost += EquationCost(*plan.Solved, plan.Nodes[static_cast<std::size_t>(plan.Root)], entry);
        if (cost > MaxWrittenProducts)
            throw Exception("Слишком длинное решение: в нём больше " + IntToStr(MaxWrittenProducts) +
                            " произведений чисел; разбейте задачу на части");
    }
    const auto run = [&](auto arithmetic) {
        using Arithmetic = decltype(arithmetic);
        Evaluator<Arithmetic> evaluator(entry);
        for (const Plan& plan : plans) {
            // Each of several tasks under its own line as typed: "2*detA" is 2·|A|, "AX=B" A·X = B typeset.
            if (plans.size() > 1)
                Record(worked::Sentence(
                    worked::LineKind::Heading,
                    worked::Worded(plan.Typed, plan.Solved ? EquationFormula<Arithmetic>(*plan.Solved)
                                                           : NodeFormula<Arithmetic>(plan.Nodes, plan.Root))));
            Work(evaluator, plan, entry);
        }
    };
    if (IsFractionMode())
        run(FractionArithmetic{});
    else
        run(NumberArithmetic{});
}

} // namespace tavrix
