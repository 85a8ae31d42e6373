// Expanding det(A - λE): the rule of order 2, a line with zeros or the six-term
// rule of order 3, and a line into minors of order 3 for order 4.
#include "eigen/Characteristic.h"
#include "eigen/Index.h"

#include <functional>
#include <string>
#include <utility>

#include "eigen/Formulas.h"
#include "matrix/Printers.h"
#include "platform/Conversions.h"
#include "port/WindowServices.h"

namespace tavrix::eigen {

namespace {

// A square matrix of entries of A - λE (constants and a-λ).
struct PolyMatrix {
    int Order = 0;
    std::vector<Polynomial> Cells;
    // The row and column of A that each row and column stands for (from 1).
    std::vector<int> RowOf;
    std::vector<int> ColumnOf;

    const Polynomial& At(int r, int c) const { return Cells[Cell(r - 1, c - 1, Order)]; }
    PolyMatrix Minor(int row, int column) const {
        PolyMatrix m;
        m.Order = Order - 1;
        for (int r = 1; r <= Order; ++r) {
            if (r == row) continue;
            m.RowOf.push_back(RowOf[static_cast<std::size_t>(r - 1)]);
            for (int c = 1; c <= Order; ++c)
                if (c != column) m.Cells.push_back(At(r, c));
        }
        for (int c = 1; c <= Order; ++c)
            if (c != column) m.ColumnOf.push_back(ColumnOf[static_cast<std::size_t>(c - 1)]);
        return m;
    }
};

// A block of the matrix's entries (4, -λ, 1/2-λ) as formulas.
void RecordEntries(worked::Block block, const PolyMatrix& m, NumberWriter write) {
    for (int r = 1; r <= m.Order; ++r)
        for (int c = 1; c <= m.Order; ++c)
            block.AddFormula(EntryExpr(m.At(r, c), write), EigenStyle());
    RecordBlock(std::move(block));
}

// An expanded determinant: its terms as formulas, its value collected, and
// the factors kept outside.
struct Expanded {
    std::vector<std::pair<char, worked::Expr>> Sum;
    Polynomial Value;
    std::vector<ExactRational> Outside;
    Polynomial Rest;
};

// A sum of terms as a formula: one term alone stays itself.
worked::Expr SumExpr(const std::vector<std::pair<char, worked::Expr>>& terms) {
    return worked::Sum(terms);
}

void AddTerm(Expanded& e, bool minus, std::vector<worked::Expr> factors) {
    worked::Expr product = factors.size() == 1 ? std::move(factors[0]) : worked::Product(std::move(factors));
    e.Sum.emplace_back(minus ? '-' : '+', std::move(product));
}

Expanded Expand2(const PolyMatrix& m, NumberWriter write) {
    Expanded e;
    AddTerm(e, false, {EntryExpr(m.At(1, 1), write), EntryExpr(m.At(2, 2), write)});
    AddTerm(e, true, {EntryExpr(m.At(1, 2), write), EntryExpr(m.At(2, 1), write)});
    e.Value = m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1);
    e.Rest = e.Value;
    return e;
}

// The row (line < Order + 1) or column (line > Order) with the most zeros; rows first on a tie.
int LineWithMostZeros(const PolyMatrix& m, int& zeros) {
    int best = 1;
    zeros = -1;
    for (int line = 1; line <= 2 * m.Order; ++line) {
        int count = 0;
        for (int k = 1; k <= m.Order; ++k) {
            const Polynomial& entry = line <= m.Order ? m.At(line, k) : m.At(k, line - m.Order);
            if (entry.IsZero()) ++count;
        }
        if (count > zeros) {
            zeros = count;
            best = line;
        }
    }
    return best;
}

Expanded ExpandAlong(const PolyMatrix& m, int line, NumberWriter write,
                     const std::function<Expanded(const PolyMatrix&, int, int)>& minorOf) {
    Expanded e;
    int nonZero = 0;
    for (int k = 1; k <= m.Order; ++k) {
        const int r = line <= m.Order ? line : k;
        const int c = line <= m.Order ? k : line - m.Order;
        const Polynomial& entry = m.At(r, c);
        if (entry.IsZero()) continue;
        ++nonZero;
        const Expanded minor = minorOf(m.Minor(r, c), r, c);
        const bool minus = (r + c) % 2 != 0;
        // A minor that stands for its value alone keeps that value's own brackets.
        const bool alone = minor.Sum.size() == 1;
        worked::Expr minorExpr = alone ? minor.Sum.front().second : SumExpr(minor.Sum);
        AddTerm(e, minus, {EntryExpr(entry, write), std::move(minorExpr)});
        const Polynomial term = entry * minor.Value;
        e.Value = minus ? e.Value - term : e.Value + term;
        // Only an entry a-λ is a factor the course keeps outside.
        if (entry.Degree() >= 1) {
            e.Outside = minor.Outside;
            e.Outside.insert(e.Outside.begin(), entry.At(0));
            e.Rest = minor.Rest;
        }
    }
    if (nonZero != 1 || e.Outside.empty()) {
        e.Outside.clear();
        e.Rest = e.Value;
    }
    return e;
}

Expanded Expand3(const PolyMatrix& m, NumberWriter write) {
    int zeros = 0;
    const int line = LineWithMostZeros(m, zeros);
    if (zeros > 0)
        return ExpandAlong(m, line, write,
                           [write](const PolyMatrix& minor, int, int) { return Expand2(minor, write); });
    Expanded e;
    const auto x = [&m, write](int r, int c) { return EntryExpr(m.At(r, c), write); };
    const int plus[3][3] = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}};
    const int minus[3][3] = {{3, 2, 1}, {2, 1, 3}, {1, 3, 2}};
    for (const auto& cols : plus) {
        AddTerm(e, false, {x(1, cols[0]), x(2, cols[1]), x(3, cols[2])});
        e.Value = e.Value + m.At(1, cols[0]) * m.At(2, cols[1]) * m.At(3, cols[2]);
    }
    for (const auto& cols : minus) {
        AddTerm(e, true, {x(1, cols[0]), x(2, cols[1]), x(3, cols[2])});
        e.Value = e.Value - m.At(1, cols[0]) * m.At(2, cols[1]) * m.At(3, cols[2]);
    }
    e.Rest = e.Value;
    return e;
}

// The characteristic polynomial with its factors kept outside: (6-λ)*(λ² - λ - 2), or the polynomial.
worked::Expr FactoredExpr(const Characteristic& c, NumberWriter write) {
    if (c.Outside.empty()) return PolynomialExpr(c.Whole, write);
    std::vector<worked::Expr> factors;
    for (const ExactRational& a : c.Outside)
        factors.push_back(worked::Fence(EntryExpr(Polynomial::DiagonalEntry(a), write)));
    factors.push_back(worked::Fence(PolynomialExpr(c.Rest, write)));
    return worked::Product(std::move(factors));
}

worked::Expr ValueExpr(const Expanded& e, NumberWriter write) {
    return FactoredExpr(Characteristic{e.Value, e.Outside, e.Rest}, write);
}

const char* const DetName = "det(A - λE)";

// The heading of a minor's block: "M[1,2] =".
std::string MinorHeading(const PolyMatrix& m, int r, int c) {
    return "M[" + IntToStr(m.RowOf[static_cast<std::size_t>(r - 1)]) + "," +
           IntToStr(m.ColumnOf[static_cast<std::size_t>(c - 1)]) + "] =";
}

worked::Expr MinorExpr(const PolyMatrix& m, int r, int c) {
    return worked::Minor(m.RowOf[static_cast<std::size_t>(r - 1)], m.ColumnOf[static_cast<std::size_t>(c - 1)]);
}

// `name`: det(A - λE) or the minor's symbol.
void RecordExpansion(const Expanded& e, NumberWriter write, worked::Expr name) {
    RecordFormula(worked::Chain(std::move(name)).Equals(SumExpr(e.Sum)).Equals(ValueExpr(e, write)));
}

// Order 4: the line with the most zeros, each minor of a non-zero entry shown
// and expanded as order 3, then the sum collected.
Expanded Expand4(const PolyMatrix& m, NumberWriter write) {
    int zeros = 0;
    const int line = LineWithMostZeros(m, zeros);
    std::vector<std::pair<char, worked::Expr>> terms;
    for (int k = 1; k <= 4; ++k) {
        const int r = line <= 4 ? line : k;
        const int c = line <= 4 ? k : line - 4;
        if (m.At(r, c).IsZero()) continue;
        const bool minus = (r + c) % 2 != 0;
        terms.emplace_back(minus ? '-' : '+', worked::Product({EntryExpr(m.At(r, c), write), MinorExpr(m, r, c)}));
    }
    RecordFormula(worked::Chain(worked::Text(DetName)).Equals(worked::Sum(std::move(terms))));
    Expanded e = ExpandAlong(m, line, write, [&](const PolyMatrix& minor, int r, int c) {
        worked::Block block = NewBlock(3, 3, 0, worked::Numbers::Decimals, MinorHeading(m, r, c));
        block.HeadingFormula =
            std::make_shared<const worked::Expr>(worked::Chain(MinorExpr(m, r, c)).Equals(worked::Expr{}));
        block.Determinant = true;
        RecordEntries(std::move(block), minor, write);
        Expanded inner = Expand3(minor, write);
        RecordExpansion(inner, write, MinorExpr(m, r, c));
        // In the sum the minor stands for its value.
        worked::Expr valueExpr = ValueExpr(inner, write);
        inner.Sum = {{'+', inner.Outside.empty() ? worked::Fence(std::move(valueExpr)) : std::move(valueExpr)}};
        return inner;
    });
    return e;
}

} // namespace

ExactRational Determinant(std::vector<ExactRational> a, int n) {
    ExactRational det = 1;
    const auto at = [&a, n](int r, int c) -> ExactRational& { return a[Cell(r, c, n)]; };
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        while (pivot < n && at(pivot, col).is_zero())
            ++pivot;
        if (pivot == n) return 0;
        if (pivot != col) {
            for (int c = 0; c < n; ++c)
                std::swap(at(pivot, c), at(col, c));
            det = -det;
        }
        det *= at(col, col);
        for (int r = col + 1; r < n; ++r) {
            const ExactRational factor = at(r, col) / at(col, col);
            for (int c = col; c < n; ++c)
                at(r, c) -= factor * at(col, c);
        }
    }
    return det;
}

Characteristic WorkCharacteristic(const std::vector<ExactRational>& a, int n, NumberWriter write,
                                  worked::Numbers kind) {
    PolyMatrix m;
    m.Order = n;
    for (int r = 1; r <= n; ++r) {
        m.RowOf.push_back(r);
        m.ColumnOf.push_back(r);
        for (int c = 1; c <= n; ++c) {
            const ExactRational& entry = a[Cell(r - 1, c - 1, n)];
            m.Cells.push_back(r == c ? Polynomial::DiagonalEntry(entry) : Polynomial::Constant(entry));
        }
    }
    worked::Block shifted = NewBlock(n, n, 0, worked::Numbers::Decimals, "A - λE =");
    shifted.HeadingFormula = std::make_shared<const worked::Expr>(
        worked::Chain(worked::Sum({{'+', worked::Named("A")}, {'-', worked::Product({Lambda(), worked::Named("E")})}}))
            .Equals(worked::Expr{}));
    RecordEntries(std::move(shifted), m, write);

    Expanded e;
    if (n == 2) {
        e = Expand2(m, write);
        RecordExpansion(e, write, worked::Text(DetName));
    } else if (n == 3) {
        e = Expand3(m, write);
        RecordExpansion(e, write, worked::Text(DetName));
    } else {
        e = Expand4(m, write);
        // A single factor kept outside (the line's one entry a-λ): the sum is its value already.
        if (!e.Outside.empty())
            RecordFormula(worked::Chain(worked::Text(DetName)).Equals(ValueExpr(e, write)));
        else
            RecordExpansion(e, write, worked::Text(DetName));
    }
    Characteristic result{e.Value, e.Outside, e.Rest};
    // Fraction mode's bound on the numbers of a working; number mode has its doubles' range.
    if (kind == worked::Numbers::Fractions)
        for (const ExactRational& coefficient : result.Whole.Coefficients())
            CheckWorkingSize(coefficient);

    // The two coefficients that A gives without expanding.
    ExactRational trace = 0;
    for (int i = 0; i < n; ++i)
        trace += a[Cell(i, i, n)];
    std::string check = "Проверка: det A = ";
    write(check, Determinant(a, n));
    check += " — свободный член, (-1)^";
    check += IntToStr(n - 1);
    check += "*tr A = ";
    write(check, (n - 1) % 2 == 0 ? trace : ExactRational(-trace));
    check += " — коэффициент при ";
    AppendPower(check, n - 1);
    RecordLine(worked::LineKind::Text, check);

    RecordFormula(worked::Series({worked::Text("Характеристическое уравнение: "),
                                  worked::Chain(FactoredExpr(result, write)).Equals(worked::Int(0))}));
    return result;
}

} // namespace tavrix::eigen
