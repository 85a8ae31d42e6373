// The check of one step, written once for both modes: which rows of the step
// are no row operation on the matrix before it, the simplest operation that
// explains each, the rows that fit only in a way unlike the step's others, and
// the row whose change lost the rank. A policy supplies the mode's numbers.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "check/ChainCheck.h"

namespace tavrix {

// What a policy gives the search (rows and columns from 1, i a row of the step):
//   Key, Value: the numbers the candidates are searched in (residues modulo a
//     prime, or doubles) and the numbers a verdict is made of (exact rationals,
//     or doubles);
//   ExactKeys: keys are exact, so one entry determines a factor;
//   Rows(), Columns(); HasKeys(): false when no residues exist, and then only
//     the rows' fit and the rank are checked;
//   BeforeKey(r, c), StepKey(r, c), Zero(), One(), Mul, Add, Sub, Div, Neg,
//     IsZero(key), KeyAgrees(i, j, key): step entry (i, j) stands for key;
//   Before(r, c), Step(r, c), Agrees(i, j, value), Negates(i, j, value): the
//     written entry is the value with the other sign; WrittenZero(i, j);
//   SmallFactor(value): a factor a student multiplies by at sight, and
//     FactorSize(value): how simple it is, smaller for simpler;
//   RowFits(i): row i is a·(row p) + b·(row q) of the matrix before, a ≠ 0;
//   RankFell(before, after), RankWithRow(i): the step's rank with row i as it was;
//   Number(value, i, j), Factor(value), Written(i, j): the verdict's values.
template <typename Policy> class StepSearch {
    using Key = typename Policy::Key;
    using Value = typename Policy::Value;

public:
    StepSearch(Policy& policy, long long& budget)
        : p_(policy), budget_(budget), m_(policy.Rows()), n_(policy.Columns()),
          lead_(static_cast<std::size_t>(m_) + 1, 0), leadInverse_(static_cast<std::size_t>(m_) + 1) {
        if (!p_.HasKeys()) return;
        for (int r = 1; r <= m_; ++r)
            for (int j = 1; j <= n_ && lead_[static_cast<std::size_t>(r)] == 0; ++j)
                if (!p_.IsZero(B(r, j))) {
                    lead_[static_cast<std::size_t>(r)] = j;
                    leadInverse_[static_cast<std::size_t>(r)] = p_.Div(p_.One(), B(r, j));
                }
    }

    StepVerdict Run() {
        StepVerdict verdict;
        std::vector<int> unusual;
        for (int i = 1; i <= m_; ++i) {
            if (!p_.RowFits(i))
                verdict.Rows.push_back(Explain(i));
            else if (!Plain(i))
                unusual.push_back(i);
        }
        // A row that fits only with factors unlike its step's other rows (all plain, as a student's
        // elimination writes them) is doubted when a plain operation misses it in one entry: in two columns
        // every row is some combination of two independent rows, and only this shows a slip there.
        if (unusual.size() == 1)
            if (auto doubt = PlainMiss(unusual.front())) verdict.Doubts.push_back(std::move(*doubt));
        if (p_.RankFell(verdict.RankBefore, verdict.RankAfter)) verdict.Lost = FindLost(verdict.RankBefore);
        return verdict;
    }

private:
    // A search over every pair of rows is bounded by the run's budget; these
    // are the columns that give a candidate its factors.
    static constexpr int InformativeColumns = 5;

    Key B(int r, int c) const { return p_.BeforeKey(r, c); }
    Key W(int r, int c) const { return p_.StepKey(r, c); }

    Key Combination(int p, const Key& a, int q, const Key& b, int j) const {
        Key v = p_.Mul(a, B(p, j));
        return q == 0 ? v : p_.Add(v, p_.Mul(b, B(q, j)));
    }

    // The columns where a·(row p) + b·(row q) of the matrix before (q = 0: no
    // second row) is not row i, counted until more than `limit`; `column` is the last.
    int Misses(int i, int p, const Key& a, int q, const Key& b, int limit, int& column) {
        int misses = 0;
        for (int j = 1; j <= n_ && misses <= limit; ++j) {
            --budget_;
            if (!p_.KeyAgrees(i, j, Combination(p, a, q, b, j))) {
                ++misses;
                column = j;
            }
        }
        return misses;
    }
    bool Exactly(int i, int p, const Key& a, int q, const Key& b) {
        int column = 0;
        return Misses(i, p, a, q, b, 0, column) == 0;
    }

    int FirstNonZero(int r) const { return lead_[static_cast<std::size_t>(r)]; }
    // x divided by row r's leading entry before the step.
    Key OverLead(const Key& x, int r) const { return p_.Mul(x, leadInverse_[static_cast<std::size_t>(r)]); }

    // The row as an operation a student writes: a row kept or moved (an
    // exchange), multiplied by a number, or with a multiple of another row
    // added; its own row is tried first, as it is the likeliest.
    bool Plain(int i) {
        if (!p_.HasKeys()) return true;
        if (PlainFrom(i, i)) return true;
        for (int p = 1; p <= m_; ++p)
            if (p != i && PlainFrom(i, p)) return true;
        return false;
    }

    // Row i is c·(row p), or row p plus a multiple of another row.
    bool PlainFrom(int i, int p) {
        const Key one = p_.One();
        if (const int j = FirstNonZero(p); j != 0 && Exactly(i, p, OverLead(W(i, j), p), 0, one)) return true;
        // Exactly, row i minus row p is k·(row q), k ≠ 0, only for a row q that leads where the difference does.
        int differs = 0;
        if constexpr (Policy::ExactKeys) {
            for (int j = 1; j <= n_ && differs == 0; ++j)
                if (!p_.KeyAgrees(i, j, B(p, j))) differs = j;
            if (differs == 0) return true;
        }
        for (int q = 1; q <= m_; ++q) {
            if (q == p || (differs != 0 && FirstNonZero(q) != differs)) continue;
            const int first = FirstNonZero(q);
            if (first == 0) continue;
            // The factor from q's leading entry; rounded keys also from an entry the step made zero, which
            // rounding leaves exact.
            for (int j = first; j <= (Policy::ExactKeys ? first : n_); ++j) {
                if (j != first && !(p_.WrittenZero(i, j) && !p_.IsZero(B(q, j)))) continue;
                const Key rest = p_.Sub(W(i, j), B(p, j));
                const Key k = j == first ? OverLead(rest, q) : p_.Div(rest, B(q, j));
                if (Exactly(i, p, one, q, k)) return true;
            }
        }
        return false;
    }

    // The verdict's slip for a·(row p) + b·(row q), or nothing when it misses
    // row i in more than `most` entries (or in none).
    std::optional<RowSlip> SlipOf(int i, SlipKind kind, int p, const Value& a, int q, const Value& b,
                                  std::size_t most) const {
        RowSlip slip;
        slip.Row = i;
        slip.Kind = kind;
        for (int j = 1; j <= n_; ++j) {
            Value expected = a * p_.Before(p, j);
            if (q != 0) expected += b * p_.Before(q, j);
            if (p_.Agrees(i, j, expected)) continue;
            if (slip.Entries.size() == most) return std::nullopt;
            slip.Entries.push_back({j, p_.Number(expected, i, j), p_.Written(i, j), p_.Negates(i, j, expected)});
        }
        if (slip.Entries.empty()) return std::nullopt;
        slip.Operation = {p, p_.Factor(a), q, q == 0 ? CheckNumber{} : p_.Factor(b)};
        return slip;
    }

    // Row i is row i before it with its entries moved among two or more columns.
    std::optional<RowSlip> Permuted(int i) const {
        RowSlip slip;
        slip.Row = i;
        slip.Kind = SlipKind::Permuted;
        for (int j = 1; j <= n_; ++j)
            if (!p_.Agrees(i, j, p_.Before(i, j))) slip.Columns.push_back(j);
        if (slip.Columns.size() < 2) return std::nullopt;
        std::vector<bool> used(slip.Columns.size(), false);
        for (const int j : slip.Columns) {
            bool found = false;
            for (std::size_t k = 0; k < slip.Columns.size() && !found; ++k)
                if (!used[k] && slip.Columns[k] != j && p_.Agrees(i, j, p_.Before(i, slip.Columns[k])))
                    used[k] = found = true;
            if (!found) return std::nullopt;
        }
        return slip;
    }

    // The simplest operation that misses row i in exactly one entry: the row
    // kept, multiplied by a small number, with a small multiple of another row
    // added, or another row copied; of two alike, the one with the simpler factor.
    std::optional<RowSlip> OneMiss(int i) {
        if (!p_.HasKeys()) return std::nullopt;
        const Key one = p_.One();
        int column = 0;
        if (Misses(i, i, one, 0, one, 1, column) == 1)
            if (auto slip = SlipOf(i, SlipKind::Unchanged, i, Value(1), 0, Value(0), 1)) return slip;
        std::optional<RowSlip> best;
        int bestSize = 0;
        const auto offer = [&](std::optional<RowSlip> slip, const Value& factor) {
            if (!slip || !p_.SmallFactor(factor)) return;
            const int size = p_.FactorSize(factor);
            if (!best || size < bestSize) {
                best = std::move(slip);
                bestSize = size;
            }
        };
        for (int j = 1; j <= n_ && budget_ > 0; ++j) {
            if (p_.IsZero(B(i, j)) || p_.IsZero(W(i, j))) continue;
            if (Misses(i, i, p_.Div(W(i, j), B(i, j)), 0, one, 1, column) != 1) continue;
            const Value k = p_.Step(i, j) / p_.Before(i, j);
            offer(SlipOf(i, SlipKind::Combination, i, k, 0, Value(0), 1), k);
        }
        if (best) return best;
        for (int q = 1; q <= m_ && budget_ > 0; ++q) {
            if (q == i) continue;
            for (int j = 1; j <= n_; ++j) {
                if (p_.IsZero(B(q, j))) continue;
                const Key k = p_.Div(p_.Sub(W(i, j), B(i, j)), B(q, j));
                if (p_.IsZero(k) || Misses(i, i, one, q, k, 1, column) != 1) continue;
                const Value exact = (p_.Step(i, j) - p_.Before(i, j)) / p_.Before(q, j);
                offer(SlipOf(i, SlipKind::Combination, i, Value(1), q, exact, 1), exact);
                break;
            }
        }
        if (best) return best;
        for (int q = 1; q <= m_; ++q)
            if (q != i && Misses(i, q, one, 0, one, 1, column) == 1)
                if (auto slip = SlipOf(i, SlipKind::Combination, q, Value(1), 0, Value(0), 1)) return slip;
        return std::nullopt;
    }

    // The combination of one or two rows that agrees with row i in the most
    // entries, among those that two of its first informative entries give.
    RowSlip BestCombination(int i) {
        RowSlip unexplained;
        unexplained.Row = i;
        if (!p_.HasKeys() || budget_ <= 0) return unexplained;
        struct Candidate {
            int P = 0, Q = 0, J1 = 0, J2 = 0, Agree = 0;
        } best;
        const auto consider = [&](int p, int q, const Key& a, const Key& b, int j1, int j2) {
            // Worth counting only while it may still agree in half the entries and beat the best.
            const int allowed = n_ - std::max(best.Agree + 1, (n_ + 1) / 2);
            int column = 0;
            const int misses = Misses(i, p, a, q, b, allowed, column);
            if (misses <= allowed && n_ - misses > best.Agree) best = {p, q, j1, j2, n_ - misses};
        };
        const auto singles = [&](int p) {
            int tried = 0;
            for (int j = 1; j <= n_ && tried < InformativeColumns; ++j) {
                if (p_.IsZero(B(p, j)) || p_.IsZero(W(i, j))) continue;
                ++tried;
                consider(p, 0, p_.Div(W(i, j), B(p, j)), p_.Zero(), j, 0);
            }
        };
        const auto pairs = [&](int p, int q) {
            if (budget_ <= 0) return;
            std::vector<int> columns;
            for (int j = 1; j <= n_ && static_cast<int>(columns.size()) < InformativeColumns; ++j)
                if (!p_.IsZero(B(p, j)) || !p_.IsZero(B(q, j))) columns.push_back(j);
            for (std::size_t x = 0; x < columns.size(); ++x)
                for (std::size_t y = x + 1; y < columns.size(); ++y) {
                    const int j1 = columns[x], j2 = columns[y];
                    const Key det = p_.Sub(p_.Mul(B(p, j1), B(q, j2)), p_.Mul(B(p, j2), B(q, j1)));
                    --budget_;
                    if (p_.IsZero(det)) continue;
                    const Key a = p_.Div(p_.Sub(p_.Mul(W(i, j1), B(q, j2)), p_.Mul(W(i, j2), B(q, j1))), det);
                    const Key b = p_.Div(p_.Sub(p_.Mul(B(p, j1), W(i, j2)), p_.Mul(B(p, j2), W(i, j1))), det);
                    if (!p_.IsZero(a) && !p_.IsZero(b)) consider(p, q, a, b, j1, j2);
                }
        };
        // The row's own position first: of candidates that agree equally, the one that keeps it is likelier.
        singles(i);
        for (int q = 1; q <= m_; ++q)
            if (q != i) pairs(i, q);
        for (int p = 1; p <= m_; ++p)
            if (p != i) singles(p);
        for (int p = 1; p <= m_; ++p)
            for (int q = p + 1; q <= m_; ++q)
                if (p != i && q != i) pairs(p, q);
        if (2 * best.Agree < n_ || best.P == 0) return unexplained;

        // The factors from the two entries that gave them, in the verdict's numbers.
        const Value& w1 = p_.Step(i, best.J1);
        Value a, b(0);
        if (best.Q == 0) {
            a = w1 / p_.Before(best.P, best.J1);
        } else {
            const Value& p1 = p_.Before(best.P, best.J1);
            const Value& p2 = p_.Before(best.P, best.J2);
            const Value& q1 = p_.Before(best.Q, best.J1);
            const Value& q2 = p_.Before(best.Q, best.J2);
            const Value& w2 = p_.Step(i, best.J2);
            const Value det = p1 * q2 - p2 * q1;
            a = (w1 * q2 - w2 * q1) / det;
            b = (p1 * w2 - p2 * w1) / det;
        }
        auto slip = SlipOf(i, SlipKind::Combination, best.P, a, best.Q, b, static_cast<std::size_t>(n_));
        return slip ? *slip : unexplained;
    }

    RowSlip Explain(int i) {
        if (auto slip = Permuted(i)) return *slip;
        if (auto slip = OneMiss(i)) return *slip;
        return BestCombination(i);
    }

    // An operation of elimination that misses row i in one entry: the row
    // kept, another row copied (an exchange), the row plus the multiple of
    // another that makes one of its entries the zero written there, or the row
    // divided by its leading entry where a 1 is written.
    std::optional<RowSlip> PlainMiss(int i) {
        if (!p_.HasKeys()) return std::nullopt;
        const Key one = p_.One();
        int column = 0;
        if (Misses(i, i, one, 0, one, 1, column) == 1)
            if (auto slip = SlipOf(i, SlipKind::Unchanged, i, Value(1), 0, Value(0), 1)) return slip;
        for (int q = 1; q <= m_; ++q)
            if (q != i && Misses(i, q, one, 0, one, 1, column) == 1)
                if (auto slip = SlipOf(i, SlipKind::Combination, q, Value(1), 0, Value(0), 1)) return slip;
        for (int q = 1; q <= m_; ++q) {
            if (q == i) continue;
            for (int j = 1; j <= n_; ++j) {
                if (!p_.WrittenZero(i, j) || p_.IsZero(B(i, j)) || p_.IsZero(B(q, j))) continue;
                const Key k = p_.Neg(p_.Div(B(i, j), B(q, j)));
                if (Misses(i, i, one, q, k, 1, column) != 1) continue;
                const Value exact = -(p_.Before(i, j) / p_.Before(q, j));
                if (auto slip = SlipOf(i, SlipKind::Combination, i, Value(1), q, exact, 1)) return slip;
            }
        }
        const int lead = FirstNonZero(i);
        if (lead != 0 && p_.KeyAgrees(i, lead, one) && Misses(i, i, p_.Div(one, B(i, lead)), 0, one, 1, column) == 1)
            return SlipOf(i, SlipKind::Combination, i, Value(1) / p_.Before(i, lead), 0, Value(0), 1);
        return std::nullopt;
    }

    // The changed row without whose change the rank would not have fallen.
    RowSlip FindLost(int rankBefore) {
        for (int i = 1; i <= m_; ++i) {
            bool changed = false;
            for (int j = 1; j <= n_ && !changed; ++j)
                changed = !p_.Agrees(i, j, p_.Before(i, j));
            if (!changed || p_.RankWithRow(i) < rankBefore) continue;
            if (auto slip = OneMiss(i)) return *slip;
            RowSlip lost;
            lost.Row = i;
            return lost;
        }
        return {};
    }

    Policy& p_;
    long long& budget_;
    int m_;
    int n_;
    // Each row's leading column before the step (0 for a zero row) and the inverse of its entry there.
    std::vector<int> lead_;
    std::vector<Key> leadInverse_;
};

} // namespace tavrix
