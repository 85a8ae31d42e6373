// Fraction mode of the check: exact rationals, with residues modulo a prime to
// find the rows a step's row may come from before any exact arithmetic is done.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/ChainCheck.h"
#include "check/EntryReading.h"
#include "course/ExactRational.h"
#include "platform/Conversions.h"

namespace tavrix {

namespace {

using boost::multiprecision::cpp_int;
using Q = ExactRational;
using Residues = std::vector<std::uint32_t>;

struct ExactMatrix {
    int Rows = 0;
    int Columns = 0;
    std::vector<Q> Values;

    const Q& At(int r, int c) const {
        return Values[static_cast<std::size_t>(r) * static_cast<std::size_t>(Columns) + static_cast<std::size_t>(c)];
    }
};

ExactMatrix ReadExact(const TypedMatrix& typed) {
    ExactMatrix m{typed.Rows, typed.Columns, {}};
    m.Values.reserve(typed.Entries.size());
    for (const std::string_view entry : typed.Entries)
        m.Values.push_back(ExactEntry(entry));
    return m;
}

// Residues modulo one of these primes below 2^31, so that a product fits 64
// bits on every target. An entry's denominator of up to 30 digits is a
// multiple of at most three of them, so one of the list serves any two matrices
// but those of a task made against it; then the search is exact throughout.
constexpr std::uint32_t Primes[] = {2147483647U, 2147483629U, 2147483587U, 2147483579U,
                                    2147483563U, 2147483549U, 2147483543U, 2147483497U};

std::uint32_t Mul(std::uint32_t a, std::uint32_t b, std::uint32_t p) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(a) * b % p);
}
std::uint32_t Sub(std::uint32_t a, std::uint32_t b, std::uint32_t p) {
    return a >= b ? a - b : a + (p - b);
}
std::uint32_t Add(std::uint32_t a, std::uint32_t b, std::uint32_t p) {
    return Sub(a, p - b, p);
}
std::uint32_t Inverse(std::uint32_t a, std::uint32_t p) {
    std::uint32_t result = 1, base = a;
    for (std::uint32_t e = p - 2; e != 0; e >>= 1) {
        if ((e & 1U) != 0) result = Mul(result, base, p);
        base = Mul(base, base, p);
    }
    return result;
}
std::uint32_t Residue(const cpp_int& v, std::uint32_t p) {
    const auto r = static_cast<long long>(cpp_int(v % p));
    return static_cast<std::uint32_t>(r < 0 ? r + p : r);
}

// The residues of every entry, or nothing when a denominator is a multiple of p.
std::optional<Residues> Image(const ExactMatrix& m, std::uint32_t p) {
    Residues out;
    out.reserve(m.Values.size());
    for (const Q& v : m.Values) {
        const std::uint32_t num = Residue(numerator(v), p);
        if (denominator(v) == 1) {
            out.push_back(num);
            continue;
        }
        const std::uint32_t den = Residue(denominator(v), p);
        if (den == 0) return std::nullopt;
        out.push_back(Mul(num, Inverse(den, p), p));
    }
    return out;
}

// The rank modulo p: never above the exact rank.
int ResidueRank(Residues a, int rows, int columns, std::uint32_t p) {
    const auto at = [&](int r, int c) -> std::uint32_t& {
        return a[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)];
    };
    int rank = 0;
    for (int c = 0; c < columns && rank < rows; ++c) {
        int pivot = rank;
        while (pivot < rows && at(pivot, c) == 0)
            ++pivot;
        if (pivot == rows) continue;
        for (int k = c; k < columns; ++k)
            std::swap(at(pivot, k), at(rank, k));
        const std::uint32_t inverse = Inverse(at(rank, c), p);
        for (int r = rank + 1; r < rows; ++r) {
            if (at(r, c) == 0) continue;
            const std::uint32_t f = Mul(at(r, c), inverse, p);
            for (int k = c; k < columns; ++k)
                at(r, k) = Sub(at(r, k), Mul(f, at(rank, k), p), p);
        }
        ++rank;
    }
    return rank;
}

int ExactRank(const ExactMatrix& m) {
    std::vector<std::vector<Q>> a(static_cast<std::size_t>(m.Rows));
    for (int r = 0; r < m.Rows; ++r)
        for (int c = 0; c < m.Columns; ++c)
            a[static_cast<std::size_t>(r)].push_back(m.At(r, c));
    int rank = 0;
    for (int c = 0; c < m.Columns && rank < m.Rows; ++c) {
        int pivot = rank;
        while (pivot < m.Rows && a[static_cast<std::size_t>(pivot)][static_cast<std::size_t>(c)].is_zero())
            ++pivot;
        if (pivot == m.Rows) continue;
        std::swap(a[static_cast<std::size_t>(pivot)], a[static_cast<std::size_t>(rank)]);
        const auto& top = a[static_cast<std::size_t>(rank)];
        for (int r = rank + 1; r < m.Rows; ++r) {
            auto& row = a[static_cast<std::size_t>(r)];
            if (row[static_cast<std::size_t>(c)].is_zero()) continue;
            const Q f = row[static_cast<std::size_t>(c)] / top[static_cast<std::size_t>(c)];
            for (int k = c; k < m.Columns; ++k)
                row[static_cast<std::size_t>(k)] -= f * top[static_cast<std::size_t>(k)];
        }
        ++rank;
    }
    return rank;
}

std::string Text(const Q& v) {
    std::string out;
    AppendRational(out, v);
    return out;
}

// One step: the matrix before it (as the student wrote it) and the step's matrix.
class StepCheck {
public:
    StepCheck(const ExactMatrix& before, const ExactMatrix& step, const TypedMatrix& typed, const Residues* beforeImage,
              const Residues* stepImage, std::uint32_t prime, long long& budget)
        : before_(before), step_(step), typed_(typed), beforeImage_(beforeImage), stepImage_(stepImage), p_(prime),
          budget_(budget), m_(before.Rows), n_(before.Columns) {
        for (int r = 0; r < m_; ++r) {
            beforeLead_.push_back(ExactLead(before_, r));
            stepLead_.push_back(ExactLead(step_, r));
        }
        if (beforeImage_ != nullptr) PrepareReducedPairs();
    }

    bool RowFits(int i) {
        if (stepLead_[static_cast<std::size_t>(i)] < 0) return ZeroRowFits();
        if (beforeImage_ == nullptr) return SearchEveryPair(i);
        std::vector<std::uint32_t> w(StepResidues(i), StepResidues(i) + n_);
        if (std::all_of(w.begin(), w.end(), [](std::uint32_t v) { return v == 0; })) return SearchEveryPair(i);
        std::vector<std::uint32_t> r(static_cast<std::size_t>(n_));
        for (int p = 0; p < m_; ++p) {
            const int c = residueLead_[static_cast<std::size_t>(p)];
            if (c < 0) continue;
            const std::uint32_t* row = BeforeResidues(p);
            const std::uint32_t f = Mul(w[static_cast<std::size_t>(c)], Inverse(row[c], p_), p_);
            bool zero = true;
            for (int j = 0; j < n_; ++j) {
                r[static_cast<std::size_t>(j)] = Sub(w[static_cast<std::size_t>(j)], Mul(f, row[j], p_), p_);
                zero = zero && r[static_cast<std::size_t>(j)] == 0;
            }
            if (zero) {
                // Its residues are a multiple of row p; exactly it may also need a second row.
                if (FitsSingle(p, i)) return true;
                for (int q = 0; q < m_; ++q)
                    if (q != p && FitsPair(p, q, i)) return true;
                continue;
            }
            const std::uint64_t hash = NormalizedHash(r);
            for (int q = 0; q < m_; ++q)
                if (q != p && reducedHash_[Pair(p, q)] == hash && FitsPair(p, q, i)) return true;
        }
        return false;
    }

    // The combination of one or two rows that agrees with row i in the most
    // entries, among those that two of its first informative entries give.
    RowSlip Explain(int i) {
        RowSlip slip;
        slip.Row = i + 1;
        if (beforeImage_ == nullptr || budget_ <= 0) return slip;
        const std::uint32_t* w = StepResidues(i);
        Candidate best;
        // The factors are a/scale and b/scale: no inverse is taken for a candidate.
        const auto consider = [&](int p, int q, std::uint32_t a, std::uint32_t b, std::uint32_t scale, int j1, int j2) {
            const std::uint32_t* P = BeforeResidues(p);
            const std::uint32_t* Qr = q < 0 ? nullptr : BeforeResidues(q);
            // A candidate is worth counting only while it may still agree in half the entries and beat the best.
            const int allowed = n_ - std::max(best.Agree + 1, (n_ + 1) / 2);
            int agree = 0;
            for (int j = 0; j < n_ && j - agree <= allowed; ++j) {
                --budget_;
                std::uint32_t v = Mul(a, P[j], p_);
                if (Qr != nullptr) v = Add(v, Mul(b, Qr[j], p_), p_);
                if (v == Mul(scale, w[j], p_)) ++agree;
            }
            if (agree > best.Agree) best = {p, q, j1, j2, agree};
        };
        const auto singles = [&](int p) {
            const std::uint32_t* P = BeforeResidues(p);
            int tried = 0;
            for (int j = 0; j < n_ && tried < InformativeColumns; ++j) {
                if (P[j] == 0 || w[j] == 0) continue;
                ++tried;
                consider(p, -1, w[j], 0, P[j], j, -1);
            }
        };
        const auto pairs = [&](int p, int q) {
            if (budget_ <= 0) return;
            const std::uint32_t* P = BeforeResidues(p);
            const std::uint32_t* Qr = BeforeResidues(q);
            std::vector<int> columns;
            for (int j = 0; j < n_ && static_cast<int>(columns.size()) < InformativeColumns; ++j)
                if (P[j] != 0 || Qr[j] != 0) columns.push_back(j);
            for (std::size_t x = 0; x < columns.size(); ++x)
                for (std::size_t y = x + 1; y < columns.size(); ++y) {
                    const int j1 = columns[x], j2 = columns[y];
                    const std::uint32_t det = Sub(Mul(P[j1], Qr[j2], p_), Mul(P[j2], Qr[j1], p_), p_);
                    if (det == 0) continue;
                    const std::uint32_t a = Sub(Mul(w[j1], Qr[j2], p_), Mul(w[j2], Qr[j1], p_), p_);
                    const std::uint32_t b = Sub(Mul(P[j1], w[j2], p_), Mul(P[j2], w[j1], p_), p_);
                    --budget_;
                    if (a != 0 && b != 0) consider(p, q, a, b, det, j1, j2);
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

        // The exact factors from the two entries that gave them.
        Q a, b;
        const Q& w1 = step_.At(i, best.J1);
        if (best.Q < 0) {
            a = w1 / before_.At(best.P, best.J1);
        } else {
            const Q& p1 = before_.At(best.P, best.J1);
            const Q& p2 = before_.At(best.P, best.J2);
            const Q& q1 = before_.At(best.Q, best.J1);
            const Q& q2 = before_.At(best.Q, best.J2);
            const Q& w2 = step_.At(i, best.J2);
            const Q det = p1 * q2 - p2 * q1;
            a = (w1 * q2 - w2 * q1) / det;
            b = (p1 * w2 - p2 * w1) / det;
        }
        for (int j = 0; j < n_; ++j) {
            Q expected = a * before_.At(best.P, j);
            if (best.Q >= 0) expected += b * before_.At(best.Q, j);
            if (expected != step_.At(i, j))
                slip.Entries.push_back({j + 1, Text(expected), std::string(typed_.At(i + 1, j + 1))});
        }
        slip.Operation = OperationText(best.P + 1, Text(a), best.Q + 1, best.Q < 0 ? std::string() : Text(b));
        return slip;
    }

private:
    static constexpr int InformativeColumns = 5;

    struct Candidate {
        int P = -1;
        int Q = -1;
        int J1 = -1;
        int J2 = -1;
        int Agree = 0;
    };

    static int ExactLead(const ExactMatrix& m, int r) {
        for (int c = 0; c < m.Columns; ++c)
            if (!m.At(r, c).is_zero()) return c;
        return -1;
    }

    const std::uint32_t* BeforeResidues(int r) const {
        return beforeImage_->data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(n_);
    }
    const std::uint32_t* StepResidues(int r) const {
        return stepImage_->data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(n_);
    }
    std::size_t Pair(int p, int q) const {
        return static_cast<std::size_t>(p) * static_cast<std::size_t>(m_) + static_cast<std::size_t>(q);
    }

    // The residues scaled to a leading 1 and folded into one number; 0 for a zero row.
    std::uint64_t NormalizedHash(const std::vector<std::uint32_t>& r) const {
        std::size_t lead = 0;
        while (lead < r.size() && r[lead] == 0)
            ++lead;
        if (lead == r.size()) return 0;
        const std::uint32_t inverse = Inverse(r[lead], p_);
        std::uint64_t hash = 1469598103934665603ULL + lead;
        for (std::size_t j = lead; j < r.size(); ++j)
            hash = (hash ^ Mul(r[j], inverse, p_)) * 1099511628211ULL;
        return hash | 1U;
    }

    // For each row p, every other row with row p's multiple taken off at p's
    // leading column: a step's row comes from rows p and q just when, reduced
    // in the same way, it is a multiple of q's.
    void PrepareReducedPairs() {
        reducedHash_.assign(static_cast<std::size_t>(m_) * static_cast<std::size_t>(m_), 0);
        std::vector<std::uint32_t> r(static_cast<std::size_t>(n_));
        for (int p = 0; p < m_; ++p) {
            const std::uint32_t* P = BeforeResidues(p);
            int c = 0;
            while (c < n_ && P[c] == 0)
                ++c;
            residueLead_.push_back(c == n_ ? -1 : c);
            if (c == n_) continue;
            const std::uint32_t inverse = Inverse(P[c], p_);
            for (int q = 0; q < m_; ++q) {
                if (q == p) continue;
                const std::uint32_t* Qr = BeforeResidues(q);
                const std::uint32_t f = Mul(Qr[c], inverse, p_);
                for (int j = 0; j < n_; ++j)
                    r[static_cast<std::size_t>(j)] = Sub(Qr[j], Mul(f, P[j], p_), p_);
                reducedHash_[Pair(p, q)] = NormalizedHash(r);
            }
        }
    }

    // Row i of the step is a times row p exactly, a ≠ 0.
    bool FitsSingle(int p, int i) const {
        const int c = beforeLead_[static_cast<std::size_t>(p)];
        if (c < 0 || c != stepLead_[static_cast<std::size_t>(i)]) return false;
        const Q a = step_.At(i, c) / before_.At(p, c);
        for (int j = c + 1; j < n_; ++j)
            if (a * before_.At(p, j) != step_.At(i, j)) return false;
        return true;
    }

    // Row i of the step is a·(row p) + b·(row q) exactly; it is not zero, so (a, b) ≠ (0, 0).
    bool FitsPair(int p, int q, int i) const {
        const int c1 = beforeLead_[static_cast<std::size_t>(p)];
        if (c1 < 0) return FitsSingle(q, i);
        const Q& p1 = before_.At(p, c1);
        const Q g = before_.At(q, c1) / p1;
        int c2 = -1;
        Q q2;
        for (int j = c1 + 1; j < n_ && c2 < 0; ++j) {
            Q reduced = before_.At(q, j) - g * before_.At(p, j);
            if (!reduced.is_zero()) {
                c2 = j;
                q2 = std::move(reduced);
            }
        }
        if (c2 < 0) return FitsSingle(p, i);
        const Q f = step_.At(i, c1) / p1;
        const Q b = (step_.At(i, c2) - f * before_.At(p, c2)) / q2;
        const Q a = (step_.At(i, c1) - b * before_.At(q, c1)) / p1;
        for (int j = 0; j < n_; ++j)
            if (a * before_.At(p, j) + b * before_.At(q, j) != step_.At(i, j)) return false;
        return true;
    }

    bool SearchEveryPair(int i) const {
        for (int p = 0; p < m_; ++p) {
            if (FitsSingle(p, i)) return true;
            for (int q = p + 1; q < m_; ++q)
                if (FitsPair(p, q, i)) return true;
        }
        return false;
    }

    // A zero row is 1·(row p) + b·(row q) when row p is zero or a multiple of another row.
    bool ZeroRowFits() {
        if (zeroRowFits_) return *zeroRowFits_;
        bool fits = false;
        for (int p = 0; p < m_ && !fits; ++p) {
            const int c = beforeLead_[static_cast<std::size_t>(p)];
            if (c < 0) {
                fits = true;
                break;
            }
            for (int q = p + 1; q < m_ && !fits; ++q) {
                if (beforeLead_[static_cast<std::size_t>(q)] != c) continue;
                const Q a = before_.At(q, c) / before_.At(p, c);
                bool multiple = true;
                for (int j = c + 1; j < n_ && multiple; ++j)
                    multiple = a * before_.At(p, j) == before_.At(q, j);
                fits = multiple;
            }
        }
        zeroRowFits_ = fits;
        return fits;
    }

    const ExactMatrix& before_;
    const ExactMatrix& step_;
    const TypedMatrix& typed_;
    const Residues* beforeImage_;
    const Residues* stepImage_;
    std::uint32_t p_;
    long long& budget_;
    int m_;
    int n_;
    std::vector<int> beforeLead_;
    std::vector<int> stepLead_;
    std::vector<int> residueLead_;
    std::vector<std::uint64_t> reducedHash_;
    std::optional<bool> zeroRowFits_;
};

} // namespace

ChainVerdict CheckExactChain(const TypedChain& chain) {
    std::vector<ExactMatrix> matrices;
    for (const TypedMatrix& typed : chain.Matrices)
        matrices.push_back(ReadExact(typed));
    std::vector<Q> answer;
    for (const std::string_view value : chain.Answer)
        answer.push_back(ExactEntry(value));

    ChainVerdict verdict;
    // The search for the likeliest combinations of wrong rows is bounded over the run, so that no entry takes a second.
    long long budget = 10'000'000;
    std::vector<std::optional<Residues>> images;
    images.reserve(matrices.size());
    for (const ExactMatrix& m : matrices)
        images.push_back(Image(m, Primes[0]));
    std::vector<std::optional<int>> exactRanks(matrices.size());
    const auto exactRank = [&](std::size_t k) {
        if (!exactRanks[k]) exactRanks[k] = ExactRank(matrices[k]);
        return *exactRanks[k];
    };

    for (std::size_t k = 1; k < matrices.size(); ++k) {
        const ExactMatrix& before = matrices[k - 1];
        const ExactMatrix& step = matrices[k];
        std::optional<Residues> beforeImage, stepImage;
        std::uint32_t prime = Primes[0];
        if (images[k - 1] && images[k]) {
            beforeImage = images[k - 1];
            stepImage = images[k];
        } else {
            for (const std::uint32_t p : Primes) {
                beforeImage = Image(before, p);
                stepImage = Image(step, p);
                prime = p;
                if (beforeImage && stepImage) break;
            }
            if (!beforeImage || !stepImage) beforeImage.reset(), stepImage.reset();
        }
        const Residues* bi = beforeImage ? &*beforeImage : nullptr;
        const Residues* si = stepImage ? &*stepImage : nullptr;
        StepCheck check(before, step, chain.Matrices[k], bi, si, prime, budget);
        StepVerdict& result = verdict.Steps.emplace_back();
        for (int i = 0; i < step.Rows; ++i)
            if (!check.RowFits(i)) result.Rows.push_back(check.Explain(i));
        // A rank below the exact one modulo p is confirmed exactly before it is reported.
        const bool mayFall = bi == nullptr || ResidueRank(*si, step.Rows, step.Columns, prime) <
                                                  ResidueRank(*bi, before.Rows, before.Columns, prime);
        if (mayFall && exactRank(k) < exactRank(k - 1)) {
            result.RankBefore = exactRank(k - 1);
            result.RankAfter = exactRank(k);
        }
    }

    const ExactMatrix& last = matrices.back();
    verdict.Last = FindEchelon(
        last.Rows, last.Columns, [&](int r, int c) { return last.At(r - 1, c - 1).is_zero(); },
        [&](int r, int c) { return last.At(r - 1, c - 1) == 1; });

    if (!answer.empty()) {
        const ExactMatrix& task = matrices.front();
        const int n = task.Columns - 1;
        AnswerVerdict& result = verdict.Answer;
        result.Given = true;
        result.Right = true;
        for (int r = 0; r < task.Rows && result.Right; ++r) {
            Q left = 0;
            for (int j = 0; j < n; ++j)
                left += task.At(r, j) * answer[static_cast<std::size_t>(j)];
            if (left != task.At(r, n)) {
                result.Right = false;
                result.Equation = r + 1;
                result.LeftSide = Text(left);
                result.RightSide = Text(task.At(r, n));
            }
        }
        ExactMatrix coefficients{task.Rows, n, {}};
        for (int r = 0; r < task.Rows; ++r)
            for (int j = 0; j < n; ++j)
                coefficients.Values.push_back(task.At(r, j));
        const int rank = ExactRank(coefficients);
        const int augmented = exactRank(0);
        result.Kind = augmented > rank ? SystemKind::None : rank < n ? SystemKind::Infinite : SystemKind::Unique;
    }
    return verdict;
}

} // namespace tavrix
