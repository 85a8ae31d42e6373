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
#include "matrix/FormatFixed.h"
#include "platform/Extended.h"

namespace tavrix {

namespace {

struct NumberMatrix {
    int Rows = 0;
    int Columns = 0;
    std::vector<RoundedNumber> Entries;

    const RoundedNumber& At(int r, int c) const {
        return Entries[static_cast<std::size_t>(r) * static_cast<std::size_t>(Columns) + static_cast<std::size_t>(c)];
    }
};

NumberMatrix ReadNumbers(const TypedMatrix& typed) {
    NumberMatrix m{typed.Rows, typed.Columns, {}};
    m.Entries.reserve(typed.Entries.size());
    for (const std::string_view entry : typed.Entries)
        m.Entries.push_back(RoundedEntry(entry));
    return m;
}

double Largest(const NumberMatrix& m) {
    double largest = 0;
    for (const RoundedNumber& v : m.Entries)
        if (std::isfinite(v.Value)) largest = std::max(largest, std::fabs(v.Value));
    return largest;
}

// The rank by elimination with the largest remaining entry as pivot. An entry
// counts as zero below 1E-12 of the largest one, or, when `withinRounding`,
// also within what the rounding of the entries can make of it.
int RoundedRank(const NumberMatrix& m, bool withinRounding) {
    std::vector<double> a;
    double halfUnit = 0;
    for (const RoundedNumber& v : m.Entries) {
        a.push_back(v.Value);
        halfUnit = std::max(halfUnit, v.HalfUnit);
    }
    const double threshold = std::max(1E-12 * Largest(m), withinRounding ? 2 * halfUnit : 0.0);
    const auto at = [&](int r, int c) -> double& {
        return a[static_cast<std::size_t>(r) * static_cast<std::size_t>(m.Columns) + static_cast<std::size_t>(c)];
    };
    std::vector<int> columns(static_cast<std::size_t>(m.Columns));
    for (int c = 0; c < m.Columns; ++c)
        columns[static_cast<std::size_t>(c)] = c;
    int rank = 0;
    while (rank < m.Rows && rank < m.Columns) {
        int pr = -1, pc = -1;
        double best = threshold;
        for (int r = rank; r < m.Rows; ++r)
            for (int c = rank; c < m.Columns; ++c)
                if (std::fabs(at(r, columns[static_cast<std::size_t>(c)])) > best) {
                    best = std::fabs(at(r, columns[static_cast<std::size_t>(c)]));
                    pr = r;
                    pc = c;
                }
        if (pr < 0) break;
        std::swap(columns[static_cast<std::size_t>(rank)], columns[static_cast<std::size_t>(pc)]);
        for (int c = 0; c < m.Columns; ++c)
            std::swap(at(pr, c), at(rank, c));
        const double pivot = at(rank, columns[static_cast<std::size_t>(rank)]);
        for (int r = rank + 1; r < m.Rows; ++r) {
            const double f = at(r, columns[static_cast<std::size_t>(rank)]) / pivot;
            for (int c = 0; c < m.Columns; ++c)
                at(r, c) -= f * at(rank, c);
        }
        ++rank;
    }
    return rank;
}

std::string FactorText(double v) {
    return FormatGeneral(v == 0 ? 0.0 : v, 6);
}

// A value as the student would have written it: with their decimals, else in full.
std::string ValueText(double v, int decimals) {
    if (decimals > 0) return FormatFixed(v, 15, decimals);
    return FormatGeneral(v == 0 ? 0.0 : v, AnswerDigits);
}

class StepCheck {
public:
    StepCheck(const NumberMatrix& before, const NumberMatrix& step, const TypedMatrix& typed, long long& budget)
        : before_(before), step_(step), typed_(typed), budget_(budget), m_(before.Rows), n_(before.Columns) {
        const double scale = std::max(Largest(before), Largest(step));
        slack_ = 1E-11 * scale;
        gram_.resize(static_cast<std::size_t>(m_) * static_cast<std::size_t>(m_));
        for (int p = 0; p < m_; ++p)
            for (int q = p; q < m_; ++q) {
                double s = 0;
                for (int j = 0; j < n_; ++j)
                    s += P(p, j) * P(q, j);
                gram_[Pair(p, q)] = gram_[Pair(q, p)] = s;
            }
    }

    bool RowFits(int i) {
        std::vector<double> w(static_cast<std::size_t>(n_)), t(static_cast<std::size_t>(n_));
        bool nearZero = true;
        for (int j = 0; j < n_; ++j) {
            w[static_cast<std::size_t>(j)] = step_.At(i, j).Value;
            t[static_cast<std::size_t>(j)] = step_.At(i, j).HalfUnit + slack_;
            nearZero = nearZero && std::fabs(w[static_cast<std::size_t>(j)]) <= t[static_cast<std::size_t>(j)];
        }
        // A row that may stand for zeros is left to the rank's test.
        if (nearZero) return true;
        for (int p = 0; p < m_; ++p)
            if (FitsSingle(p, w, t)) return true;
        double allowed = 0;
        for (const double v : t)
            allowed += v * v;
        std::vector<double> pw(static_cast<std::size_t>(m_));
        for (int p = 0; p < m_; ++p) {
            double s = 0;
            for (int j = 0; j < n_; ++j)
                s += P(p, j) * w[static_cast<std::size_t>(j)];
            pw[static_cast<std::size_t>(p)] = s;
        }
        for (int p = 0; p < m_; ++p)
            for (int q = p + 1; q < m_; ++q) {
                // The least-squares factors: no factors fit when even they leave more than the rounding allows.
                const double pp = gram_[Pair(p, p)], qq = gram_[Pair(q, q)], pq = gram_[Pair(p, q)];
                const double det = pp * qq - pq * pq;
                if (!(std::fabs(det) > 1E-10 * pp * qq)) continue;
                const double a = (pw[static_cast<std::size_t>(p)] * qq - pw[static_cast<std::size_t>(q)] * pq) / det;
                const double b = (pp * pw[static_cast<std::size_t>(q)] - pq * pw[static_cast<std::size_t>(p)]) / det;
                double residual = 0;
                for (int j = 0; j < n_; ++j) {
                    const double r = a * P(p, j) + b * P(q, j) - w[static_cast<std::size_t>(j)];
                    residual += r * r;
                }
                if (!(residual <= allowed * (1 + 1E-6))) continue;
                if (FitsPair(p, q, a, b, w, t)) return true;
            }
        return false;
    }

    RowSlip Explain(int i) {
        RowSlip slip;
        slip.Row = i + 1;
        if (budget_ <= 0) return slip;
        struct Candidate {
            int P = -1, Q = -1;
            double A = 0, B = 0;
            int Agree = 0;
        } best;
        const auto consider = [&](int p, int q, double a, double b) {
            if (!std::isfinite(a) || !std::isfinite(b)) return;
            const int allowed = n_ - std::max(best.Agree + 1, (n_ + 1) / 2);
            int agree = 0;
            for (int j = 0; j < n_ && j - agree <= allowed; ++j) {
                --budget_;
                if (Agrees(i, j, Combination(p, q, a, b, j))) ++agree;
            }
            if (agree > best.Agree) best = {p, q, a, b, agree};
        };
        const auto singles = [&](int p) {
            int tried = 0;
            for (int j = 0; j < n_ && tried < InformativeColumns; ++j) {
                if (P(p, j) == 0 || W(i, j) == 0) continue;
                ++tried;
                consider(p, -1, W(i, j) / P(p, j), 0);
            }
        };
        const auto pairs = [&](int p, int q) {
            if (budget_ <= 0) return;
            std::vector<int> columns;
            for (int j = 0; j < n_ && static_cast<int>(columns.size()) < InformativeColumns; ++j)
                if (P(p, j) != 0 || P(q, j) != 0) columns.push_back(j);
            for (std::size_t x = 0; x < columns.size(); ++x)
                for (std::size_t y = x + 1; y < columns.size(); ++y) {
                    const int j1 = columns[x], j2 = columns[y];
                    const double det = P(p, j1) * P(q, j2) - P(p, j2) * P(q, j1);
                    if (det == 0) continue;
                    const double a = (W(i, j1) * P(q, j2) - W(i, j2) * P(q, j1)) / det;
                    const double b = (P(p, j1) * W(i, j2) - P(p, j2) * W(i, j1)) / det;
                    if (a != 0 && b != 0) consider(p, q, a, b);
                }
        };
        // The row's own position first: of candidates that agree equally, the one that keeps it is likelier.
        singles(i);
        for (int q = 0; q < m_; ++q)
            if (q != i) pairs(i, q);
        for (int p = 0; p < m_; ++p)
            if (p != i) singles(p);
        for (int p = 0; p < m_; ++p)
            for (int q = p + 1; q < m_; ++q)
                if (p != i && q != i) pairs(p, q);
        if (2 * best.Agree < n_ || best.P < 0) return slip;
        for (int j = 0; j < n_; ++j) {
            const double expected = Combination(best.P, best.Q, best.A, best.B, j);
            if (!Agrees(i, j, expected))
                slip.Entries.push_back(
                    {j + 1, ValueText(expected, step_.At(i, j).Decimals), std::string(typed_.At(i + 1, j + 1))});
        }
        slip.Operation =
            OperationText(best.P + 1, FactorText(best.A), best.Q + 1, best.Q < 0 ? std::string() : FactorText(best.B));
        return slip;
    }

private:
    static constexpr int InformativeColumns = 5;

    double P(int r, int c) const { return before_.At(r, c).Value; }
    double W(int r, int c) const { return step_.At(r, c).Value; }
    std::size_t Pair(int p, int q) const {
        return static_cast<std::size_t>(p) * static_cast<std::size_t>(m_) + static_cast<std::size_t>(q);
    }
    double Combination(int p, int q, double a, double b, int j) const {
        return a * P(p, j) + (q < 0 ? 0.0 : b * P(q, j));
    }
    bool Agrees(int i, int j, double value) const {
        const RoundedNumber& w = step_.At(i, j);
        return std::fabs(value - w.Value) <= w.HalfUnit + slack_ + 1E-12 * std::fabs(value);
    }

    // a·(row p) within the rounding of every entry, a ≠ 0: the intersection of one interval per entry.
    bool FitsSingle(int p, const std::vector<double>& w, const std::vector<double>& t) const {
        double low = -std::numeric_limits<double>::infinity(), high = std::numeric_limits<double>::infinity();
        for (int j = 0; j < n_; ++j) {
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
        const double margin = 1E-12 * std::max(std::fabs(low), std::fabs(high));
        return low <= high + margin && !(low == 0 && high == 0);
    }

    bool FitsAt(int p, int q, double a, double b, const std::vector<double>& w, const std::vector<double>& t) const {
        if (!std::isfinite(a) || !std::isfinite(b)) return false;
        for (int j = 0; j < n_; ++j) {
            const double x = a * P(p, j), y = b * P(q, j), target = w[static_cast<std::size_t>(j)];
            const double margin = 1E-12 * (std::fabs(x) + std::fabs(y) + std::fabs(target));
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
        for (int j = 0; j < n_; ++j) {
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
                if (!(std::fabs(det) > 1E-14 * (std::fabs(e.X * f.Y) + std::fabs(e.Y * f.X)))) continue;
                const double ca = (e.Right * f.Y - f.Right * e.Y) / det;
                const double cb = (e.X * f.Right - f.X * e.Right) / det;
                if (FitsAt(p, q, ca, cb, w, t)) return true;
            }
        return false;
    }

    const NumberMatrix& before_;
    const NumberMatrix& step_;
    const TypedMatrix& typed_;
    long long& budget_;
    int m_;
    int n_;
    double slack_ = 0;
    std::vector<double> gram_;
};

} // namespace

ChainVerdict CheckNumberChain(const TypedChain& chain) {
    std::vector<NumberMatrix> matrices;
    for (const TypedMatrix& typed : chain.Matrices)
        matrices.push_back(ReadNumbers(typed));
    std::vector<RoundedNumber> answer;
    for (const std::string_view value : chain.Answer)
        answer.push_back(RoundedEntry(value));

    ChainVerdict verdict;
    long long budget = 10'000'000;
    // A rank falls when the step's is below the least the matrix before it may
    // have within its rounding: a row that was a multiple of another only up to
    // the rounding may become zero.
    std::vector<int> ranks, leastRanks;
    for (const NumberMatrix& m : matrices) {
        ranks.push_back(RoundedRank(m, false));
        leastRanks.push_back(RoundedRank(m, true));
    }
    for (std::size_t k = 1; k < matrices.size(); ++k) {
        StepCheck check(matrices[k - 1], matrices[k], chain.Matrices[k], budget);
        StepVerdict& result = verdict.Steps.emplace_back();
        for (int i = 0; i < matrices[k].Rows; ++i)
            if (!check.RowFits(i)) result.Rows.push_back(check.Explain(i));
        if (ranks[k] < leastRanks[k - 1]) {
            result.RankBefore = leastRanks[k - 1];
            result.RankAfter = ranks[k];
        }
    }

    const NumberMatrix& last = matrices.back();
    verdict.Last = FindEchelon(
        last.Rows, last.Columns, [&](int r, int c) { return last.At(r - 1, c - 1).Value == 0; },
        [&](int r, int c) { return last.At(r - 1, c - 1).Value == 1; });

    if (!answer.empty()) {
        const NumberMatrix& task = matrices.front();
        const int n = task.Columns - 1;
        AnswerVerdict& result = verdict.Answer;
        result.Given = true;
        result.Right = true;
        for (int r = 0; r < task.Rows && result.Right; ++r) {
            // The left side in extended precision, checked as every number-mode sum
            // is: a side past the Double range is the platform's overflow, not INF.
            Extended left = 0;
            double allowed = task.At(r, n).HalfUnit, size = std::fabs(task.At(r, n).Value);
            for (int j = 0; j < n; ++j) {
                const RoundedNumber& a = task.At(r, j);
                const RoundedNumber& x = answer[static_cast<std::size_t>(j)];
                const Extended product = ExtMul(a.Value, x.Value);
                left = ExtAdd(left, product);
                allowed += std::fabs(a.Value) * x.HalfUnit + std::fabs(x.Value) * a.HalfUnit + a.HalfUnit * x.HalfUnit;
                size += std::fabs(RoundToDouble(product));
            }
            const double leftValue = RoundToDouble(left);
            const double right = task.At(r, n).Value;
            if (!(std::fabs(leftValue - right) <= allowed + 1E-12 * size)) {
                result.Right = false;
                result.Equation = r + 1;
                result.LeftSide = ValueText(leftValue, 0);
                result.RightSide = ValueText(right, 0);
            }
        }
        NumberMatrix coefficients{task.Rows, n, {}};
        for (int r = 0; r < task.Rows; ++r)
            for (int j = 0; j < n; ++j)
                coefficients.Entries.push_back(task.At(r, j));
        const int rank = RoundedRank(coefficients, false);
        result.Kind = ranks[0] > rank ? SystemKind::None : rank < n ? SystemKind::Infinite : SystemKind::Unique;
    }
    return verdict;
}

} // namespace tavrix
