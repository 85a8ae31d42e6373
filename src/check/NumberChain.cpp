// Number mode of the check: the student's decimals were rounded by hand, so a
// row fits when some factors put every entry within its rounding; the factors
// that do form a convex polygon, searched at its corners.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Parsing/GeneralFormat.h"
#include "check/ChainCheck.h"
#include "check/EntryReading.h"
#include "check/Grid.h"
#include "check/StepSearch.h"
#include "platform/Exceptions.h"
#include "platform/Extended.h"

namespace tavrix {

namespace {

using Numbers = Grid<RoundedNumber>;

// Every number typed is a Double read from decimal text, off from the decimal
// by half a unit in its last binary place (about 1E-16 of it), and a sum of a
// row's 30 products adds as much again per product. These bounds are set far
// above both and far below any slip a student makes:
// an entry that stands for zero beside the largest entry (as the course commands' zero);
constexpr double ZeroScale = 1E-12;
// what a combination of two rows may be off by, beside the largest entry of the two matrices;
constexpr double CombinationSlack = 1E-11;
// what a value's own rounding adds, beside the value;
constexpr double ValueSlack = 1E-12;
// a least-squares fit's residual may exceed the rounding allowed by the error of its own sums;
constexpr double ResidualSlack = 1E-6;
// two rows are not parallel when their Gram determinant is at least this share of the product of their squares;
constexpr double ParallelScale = 1E-10;
// two edges of the polygon of factors cross when their determinant is at least this share of its two products.
constexpr double CrossingScale = 1E-14;

Numbers ReadNumbers(const TypedMatrix& typed) {
    Numbers m(typed.Rows, typed.Columns);
    for (int r = 1; r <= typed.Rows; ++r)
        for (int c = 1; c <= typed.Columns; ++c)
            m(r, c) = RoundedEntry(typed.At(r, c));
    return m;
}

double Largest(const Numbers& m) {
    double largest = 0;
    for (const RoundedNumber& v : m.Cells)
        if (std::isfinite(v.Value)) largest = std::max(largest, std::fabs(v.Value));
    return largest;
}

// The rank by elimination with the largest remaining entry as pivot. An entry
// counts as zero below ZeroScale of the largest one, or, when `withinRounding`,
// also within what the rounding of the entries can make of it.
int RoundedRank(const Numbers& m, bool withinRounding) {
    Grid<double> a(m.Rows, m.Columns);
    double halfUnit = 0;
    for (std::size_t k = 0; k < m.Cells.size(); ++k) {
        a.Cells[k] = m.Cells[k].Value;
        halfUnit = std::max(halfUnit, m.Cells[k].HalfUnit);
    }
    // Within rounding: an entry made of two rounded ones, each off by up to half a unit, may be off by a whole unit.
    const double threshold = std::max(ZeroScale * Largest(m), withinRounding ? 2 * halfUnit : 0.0);
    std::vector<int> columns(static_cast<std::size_t>(m.Columns) + 1);
    for (int c = 1; c <= m.Columns; ++c)
        columns[static_cast<std::size_t>(c)] = c;
    const auto column = [&](int c) { return columns[static_cast<std::size_t>(c)]; };
    int rank = 0;
    while (rank < m.Rows && rank < m.Columns) {
        int pr = 0, pc = 0;
        double best = threshold;
        for (int r = rank + 1; r <= m.Rows; ++r)
            for (int c = rank + 1; c <= m.Columns; ++c)
                if (std::fabs(a(r, column(c))) > best) {
                    best = std::fabs(a(r, column(c)));
                    pr = r;
                    pc = c;
                }
        if (pr == 0) break;
        ++rank;
        std::swap(columns[static_cast<std::size_t>(rank)], columns[static_cast<std::size_t>(pc)]);
        for (int c = 1; c <= m.Columns; ++c)
            std::swap(a(pr, c), a(rank, c));
        const double pivot = a(rank, column(rank));
        for (int r = rank + 1; r <= m.Rows; ++r) {
            const double f = a(r, column(rank)) / pivot;
            for (int c = 1; c <= m.Columns; ++c)
                a(r, c) -= f * a(rank, c);
        }
    }
    return rank;
}

CheckNumber Rounded(double v, int decimals, int digits) {
    CheckNumber number;
    number.Exact = false;
    number.Value = v == 0 ? 0.0 : v;
    number.Decimals = decimals;
    number.Digits = digits;
    return number;
}

// The rounded policy of the step search: its keys and values are the Doubles
// typed, and an entry stands for any value within its rounding.
class RoundedPolicy {
public:
    using Key = double;
    static constexpr bool ExactKeys = false;
    using Value = double;

    RoundedPolicy(const Numbers& before, const Numbers& step, const TypedMatrix& typed, int rankBefore, int rankAfter)
        : before_(before), step_(step), typed_(typed), m_(before.Rows), n_(before.Columns), rankBefore_(rankBefore),
          rankAfter_(rankAfter), gram_(m_, m_) {
        slack_ = CombinationSlack * std::max(Largest(before), Largest(step));
        for (int p = 1; p <= m_; ++p)
            for (int q = p; q <= m_; ++q) {
                double s = 0;
                for (int j = 1; j <= n_; ++j)
                    s += P(p, j) * P(q, j);
                gram_(p, q) = gram_(q, p) = s;
            }
    }

    int Rows() const { return m_; }
    int Columns() const { return n_; }
    static bool HasKeys() { return true; }
    double BeforeKey(int r, int c) const { return P(r, c); }
    double StepKey(int r, int c) const { return W(r, c); }
    static double Zero() { return 0; }
    static double One() { return 1; }
    static double Mul(double a, double b) { return a * b; }
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Div(double a, double b) { return a / b; }
    static double Neg(double a) { return -a; }
    static bool IsZero(double a) { return a == 0; }
    bool KeyAgrees(int i, int j, double value) const { return Agrees(i, j, value); }

    double Before(int r, int c) const { return P(r, c); }
    double Step(int r, int c) const { return W(r, c); }
    bool Agrees(int i, int j, double value) const {
        if (!std::isfinite(value)) return false;
        const RoundedNumber& w = step_(i, j);
        return std::fabs(value - w.Value) <= w.HalfUnit + slack_ + ValueSlack * std::fabs(value);
    }
    bool Negates(int i, int j, double value) const {
        return std::fabs(value) > step_(i, j).HalfUnit + slack_ && !Agrees(i, j, value) && Agrees(i, j, -value);
    }
    bool WrittenZero(int i, int j) const { return W(i, j) == 0; }
    // A factor a student multiplies by at sight is at most 12 and at least 1/12 in size.
    static bool SmallFactor(double k) { return std::fabs(k) <= 12 && std::fabs(k) >= 1.0 / 12; }
    // Its size as the fraction of small numbers it is near, so that -1/3 is simpler than -0.35. A factor
    // from typed Doubles lands within 1E-6 of a denominator of such a fraction only when the entries it
    // comes from are exact: the binary error is far smaller, a hand rounding far larger.
    static int FactorSize(double k) {
        for (int den = 1; den <= 12; ++den) {
            const double num = std::round(k * den);
            if (std::fabs(k * den - num) <= 1E-6 * den) return static_cast<int>(std::fabs(num)) + den;
        }
        return 1000;
    }

    bool RowFits(int i) const {
        std::vector<double> w(static_cast<std::size_t>(n_) + 1), t(static_cast<std::size_t>(n_) + 1);
        bool nearZero = true;
        for (int j = 1; j <= n_; ++j) {
            w[static_cast<std::size_t>(j)] = W(i, j);
            t[static_cast<std::size_t>(j)] = step_(i, j).HalfUnit + slack_;
            nearZero = nearZero && std::fabs(w[static_cast<std::size_t>(j)]) <= t[static_cast<std::size_t>(j)];
        }
        // A row that may stand for zeros is left to the rank's test.
        if (nearZero) return true;
        for (int p = 1; p <= m_; ++p)
            if (FitsSingle(p, w, t)) return true;
        double allowed = 0;
        for (int j = 1; j <= n_; ++j)
            allowed += t[static_cast<std::size_t>(j)] * t[static_cast<std::size_t>(j)];
        std::vector<double> pw(static_cast<std::size_t>(m_) + 1);
        for (int p = 1; p <= m_; ++p) {
            double s = 0;
            for (int j = 1; j <= n_; ++j)
                s += P(p, j) * w[static_cast<std::size_t>(j)];
            pw[static_cast<std::size_t>(p)] = s;
        }
        for (int p = 1; p <= m_; ++p)
            for (int q = p + 1; q <= m_; ++q) {
                // The least-squares factors: no factors fit when even they leave more than the rounding allows.
                const double pp = gram_(p, p), qq = gram_(q, q), pq = gram_(p, q);
                const double det = pp * qq - pq * pq;
                if (!(std::fabs(det) > ParallelScale * pp * qq)) continue;
                const double a = (pw[static_cast<std::size_t>(p)] * qq - pw[static_cast<std::size_t>(q)] * pq) / det;
                const double b = (pp * pw[static_cast<std::size_t>(q)] - pq * pw[static_cast<std::size_t>(p)]) / det;
                double residual = 0;
                for (int j = 1; j <= n_; ++j) {
                    const double r = a * P(p, j) + b * P(q, j) - w[static_cast<std::size_t>(j)];
                    residual += r * r;
                }
                if (!(residual <= allowed * (1 + ResidualSlack))) continue;
                if (FitsPair(p, q, a, b, w, t)) return true;
            }
        return false;
    }

    bool RankFell(int& before, int& after) const {
        if (rankAfter_ >= rankBefore_) return false;
        before = rankBefore_;
        after = rankAfter_;
        return true;
    }
    int RankWithRow(int i) const {
        Numbers m = step_;
        for (int c = 1; c <= n_; ++c)
            m(i, c) = before_(i, c);
        return RoundedRank(m, false);
    }

    CheckNumber Number(double v, int i, int j) const { return Rounded(v, step_(i, j).Decimals, AnswerDigits); }
    static CheckNumber Factor(double v) { return Rounded(v, 0, 6); }
    std::string Written(int i, int j) const { return std::string(typed_.At(i, j)); }

private:
    double P(int r, int c) const { return before_(r, c).Value; }
    double W(int r, int c) const { return step_(r, c).Value; }

    // a·(row p) within the rounding of every entry, a ≠ 0: the intersection of one interval per entry.
    bool FitsSingle(int p, const std::vector<double>& w, const std::vector<double>& t) const {
        double low = -std::numeric_limits<double>::infinity(), high = std::numeric_limits<double>::infinity();
        for (int j = 1; j <= n_; ++j) {
            const double x = P(p, j), y = w[static_cast<std::size_t>(j)], r = t[static_cast<std::size_t>(j)];
            if (x == 0) {
                if (!(std::fabs(y) <= r)) return false;
                continue;
            }
            double from = (y - r) / x, to = (y + r) / x;
            if (from > to) std::swap(from, to);
            low = std::max(low, from);
            high = std::min(high, to);
        }
        const double margin = ValueSlack * std::max(std::fabs(low), std::fabs(high));
        return low <= high + margin && !(low == 0 && high == 0);
    }

    bool FitsAt(int p, int q, double a, double b, const std::vector<double>& w, const std::vector<double>& t) const {
        if (!std::isfinite(a) || !std::isfinite(b)) return false;
        for (int j = 1; j <= n_; ++j) {
            const double x = a * P(p, j), y = b * P(q, j), target = w[static_cast<std::size_t>(j)];
            const double margin = ValueSlack * (std::fabs(x) + std::fabs(y) + std::fabs(target));
            if (!(std::fabs(x + y - target) <= t[static_cast<std::size_t>(j)] + margin)) return false;
        }
        return true;
    }

    // The factors that fit form a convex polygon bounded by the lines
    // a·P[j] + b·Q[j] = w[j] ± t[j]: when it is not empty, one of its corners
    // (where two such lines of different entries cross) fits too. The rows are
    // not parallel, so two entries' lines do cross and the polygon is bounded.
    bool FitsPair(int p, int q, double a, double b, const std::vector<double>& w, const std::vector<double>& t) const {
        if (FitsAt(p, q, a, b, w, t)) return true;
        struct Edge {
            int Entry;
            double X, Y, Right;
        };
        std::vector<Edge> edges;
        for (int j = 1; j <= n_; ++j) {
            const double x = P(p, j), y = P(q, j), c = w[static_cast<std::size_t>(j)],
                         r = t[static_cast<std::size_t>(j)];
            if (x == 0 && y == 0) {
                if (!(std::fabs(c) <= r)) return false;
                continue;
            }
            edges.push_back({j, x, y, c - r});
            edges.push_back({j, x, y, c + r});
        }
        for (std::size_t u = 0; u < edges.size(); ++u)
            for (std::size_t v = u + 1; v < edges.size(); ++v) {
                const Edge& e = edges[u];
                const Edge& f = edges[v];
                if (e.Entry == f.Entry) continue;
                const double det = e.X * f.Y - e.Y * f.X;
                if (!(std::fabs(det) > CrossingScale * (std::fabs(e.X * f.Y) + std::fabs(e.Y * f.X)))) continue;
                const double ca = (e.Right * f.Y - f.Right * e.Y) / det;
                const double cb = (e.X * f.Right - f.X * e.Right) / det;
                if (FitsAt(p, q, ca, cb, w, t)) return true;
            }
        return false;
    }

    const Numbers& before_;
    const Numbers& step_;
    const TypedMatrix& typed_;
    int m_;
    int n_;
    int rankBefore_;
    int rankAfter_;
    double slack_ = 0;
    Grid<double> gram_;
};

// A sum of products of rounded numbers in extended precision, checked as every
// number-mode sum is (a side past the Double range is the platform's overflow,
// not INF), with how far the roundings of its factors may move it.
struct RoundedSum {
    Extended Sum = 0;
    double Allowed = 0;
    double Size = 0;

    void Add(const RoundedNumber& a, const RoundedNumber& x) {
        const Extended product = ExtMul(a.Value, x.Value);
        Sum = ExtAdd(Sum, product);
        Allowed += std::fabs(a.Value) * x.HalfUnit + std::fabs(x.Value) * a.HalfUnit + a.HalfUnit * x.HalfUnit;
        Size += std::fabs(RoundToDouble(product));
    }
    // The sum may be `right` (rounded too) within the roundings.
    bool May(const RoundedNumber& right) const {
        return std::fabs(RoundToDouble(Sum) - right.Value) <=
               Allowed + right.HalfUnit + ValueSlack * (Size + std::fabs(right.Value));
    }
};

} // namespace

ChainVerdict CheckNumberChain(const TypedChain& chain) {
    std::vector<Numbers> matrices;
    for (const TypedMatrix& typed : chain.Matrices)
        matrices.push_back(ReadNumbers(typed));

    ChainVerdict verdict;
    long long budget = 10'000'000;
    // A rank falls when the step's is below the least the matrix before it may
    // have within its rounding: a row that was a multiple of another only up to
    // the rounding may become zero.
    std::vector<int> ranks, leastRanks;
    for (const Numbers& m : matrices) {
        ranks.push_back(RoundedRank(m, false));
        leastRanks.push_back(RoundedRank(m, true));
    }
    for (std::size_t k = 1; k < matrices.size(); ++k) {
        const bool fell = ranks[k] < leastRanks[k - 1];
        RoundedPolicy policy(matrices[k - 1], matrices[k], chain.Matrices[k], fell ? leastRanks[k - 1] : 0,
                             fell ? ranks[k] : 0);
        verdict.Steps.push_back(StepSearch<RoundedPolicy>(policy, budget).Run());
    }

    const Numbers& last = matrices.back();
    verdict.Last = FindEchelon(
        last.Rows, last.Columns, [&](int r, int c) { return last(r, c).Value == 0; },
        [&](int r, int c) { return last(r, c).Value == 1; });
    if (verdict.Last.Contradiction != 0) {
        const RoundedNumber& b = last(verdict.Last.Contradiction, last.Columns);
        verdict.Last.RightSide = Rounded(b.Value, b.Decimals, AnswerDigits);
    }
    return verdict;
}

void CheckNumberAnswer(const TypedChain& chain, AnswerVerdict& verdict) {
    const TypedMatrix& typed = chain.Matrices.front();
    const int n = typed.Columns - 1;
    std::vector<std::optional<std::vector<std::pair<int, RoundedNumber>>>> values;
    TypedAnswer answer;
    try {
        answer = ReadAnswer(chain.AnswerLines, n);
        for (const auto& value : answer.Values) {
            if (!value) {
                values.emplace_back();
                continue;
            }
            std::vector<std::pair<int, RoundedNumber>> terms;
            for (const TypedTerm& term : *value) {
                RoundedNumber coefficient =
                    term.Coefficient.empty() ? RoundedNumber{1, 0, 0} : RoundedEntry(term.Coefficient);
                if (term.Negative) coefficient.Value = -coefficient.Value;
                terms.emplace_back(term.Unknown, coefficient);
            }
            values.emplace_back(std::move(terms));
        }
    } catch (const Exception& e) {
        verdict.Form = AnswerForm::Unread;
        verdict.Problem = e.Message();
        return;
    }
    const Numbers task = ReadNumbers(typed);
    Numbers coefficients(task.Rows, n);
    for (int r = 1; r <= task.Rows; ++r)
        for (int j = 1; j <= n; ++j)
            coefficients(r, j) = task(r, j);
    verdict.Rank = RoundedRank(coefficients, false);
    verdict.AugmentedRank = RoundedRank(task, false);
    verdict.Kind = verdict.AugmentedRank > verdict.Rank ? SystemKind::None
                   : verdict.Rank < n                   ? SystemKind::Infinite
                                                        : SystemKind::Unique;
    if (answer.Inconsistent) {
        verdict.Form = AnswerForm::Inconsistent;
        verdict.Right = verdict.Kind == SystemKind::None;
        return;
    }
    verdict.Form = answer.General ? AnswerForm::General : AnswerForm::Values;
    verdict.Right = true;
    verdict.FreeExpected = n - verdict.Rank;
    for (const auto& value : values)
        verdict.Free += value ? 0 : 1;
    const RoundedNumber one{1, 0, 0}, zero{0, 0, 0};
    for (int r = 1; r <= task.Rows && verdict.Right; ++r) {
        RoundedSum constant;
        std::vector<RoundedSum> free(static_cast<std::size_t>(n) + 1);
        for (int j = 1; j <= n; ++j) {
            const auto& value = values[static_cast<std::size_t>(j - 1)];
            if (!value) {
                free[static_cast<std::size_t>(j)].Add(task(r, j), one);
                continue;
            }
            for (const auto& [unknown, coefficient] : *value)
                (unknown == 0 ? constant : free[static_cast<std::size_t>(unknown)]).Add(task(r, j), coefficient);
        }
        bool holds = constant.May(task(r, n + 1));
        for (int j = 1; j <= n && holds; ++j)
            holds = free[static_cast<std::size_t>(j)].May(zero);
        if (holds) continue;
        verdict.Right = false;
        verdict.Equation = r;
        verdict.LeftConstant = Rounded(RoundToDouble(constant.Sum), 0, AnswerDigits);
        for (int j = 1; j <= n; ++j)
            if (!free[static_cast<std::size_t>(j)].May(zero))
                verdict.LeftTerms.push_back({j, Rounded(RoundToDouble(free[static_cast<std::size_t>(j)].Sum), 0, 6)});
        verdict.RightSide = Rounded(task(r, n + 1).Value, 0, AnswerDigits);
    }
    if (verdict.Right && verdict.Form == AnswerForm::General && verdict.Free != verdict.FreeExpected)
        verdict.Right = false;
}

} // namespace tavrix
