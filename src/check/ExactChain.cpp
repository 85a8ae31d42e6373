// Fraction mode of the check: exact rationals, with residues modulo a prime to
// find the rows a step's row may come from before any exact arithmetic is done.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/ChainCheck.h"
#include "check/EntryReading.h"
#include "check/Grid.h"
#include "check/StepSearch.h"
#include "exact/ExactRational.h"
#include "platform/Exceptions.h"

namespace tavrix {

namespace {

using boost::multiprecision::cpp_int;
using Q = ExactRational;
using Residues = Grid<std::uint32_t>;

Grid<Q> ReadExact(const TypedMatrix& typed) {
    Grid<Q> m(typed.Rows, typed.Columns);
    for (int r = 1; r <= typed.Rows; ++r)
        for (int c = 1; c <= typed.Columns; ++c)
            m(r, c) = ExactEntry(typed.At(r, c));
    return m;
}

// Residues modulo one of these primes below 2^31, so that a product fits 64
// bits on every target. An entry's denominator of up to 30 digits is a
// multiple of at most three of them, so one of the list serves any two matrices
// but those of a task made against it; then only the rows' fit and the rank are checked.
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
std::optional<Residues> Image(const Grid<Q>& m, std::uint32_t p) {
    Residues out(m.Rows, m.Columns);
    for (std::size_t k = 0; k < m.Cells.size(); ++k) {
        const Q& v = m.Cells[k];
        const std::uint32_t num = Residue(numerator(v), p);
        if (denominator(v) == 1) {
            out.Cells[k] = num;
            continue;
        }
        const std::uint32_t den = Residue(denominator(v), p);
        if (den == 0) return std::nullopt;
        out.Cells[k] = Mul(num, Inverse(den, p), p);
    }
    return out;
}

// The rank modulo p: never above the exact rank.
int ResidueRank(Residues a, std::uint32_t p) {
    const int rows = a.Rows, columns = a.Columns;
    int rank = 0;
    for (int c = 1; c <= columns && rank < rows; ++c) {
        int pivot = rank + 1;
        while (pivot <= rows && a(pivot, c) == 0)
            ++pivot;
        if (pivot > rows) continue;
        ++rank;
        for (int k = c; k <= columns; ++k)
            std::swap(a(pivot, k), a(rank, k));
        const std::uint32_t inverse = Inverse(a(rank, c), p);
        for (int r = rank + 1; r <= rows; ++r) {
            if (a(r, c) == 0) continue;
            const std::uint32_t f = Mul(a(r, c), inverse, p);
            for (int k = c; k <= columns; ++k)
                a(r, k) = Sub(a(r, k), Mul(f, a(rank, k), p), p);
        }
    }
    return rank;
}

int ExactRank(Grid<Q> a) {
    int rank = 0;
    for (int c = 1; c <= a.Columns && rank < a.Rows; ++c) {
        int pivot = rank + 1;
        while (pivot <= a.Rows && a(pivot, c).is_zero())
            ++pivot;
        if (pivot > a.Rows) continue;
        ++rank;
        for (int k = c; k <= a.Columns; ++k)
            std::swap(a(pivot, k), a(rank, k));
        for (int r = rank + 1; r <= a.Rows; ++r) {
            if (a(r, c).is_zero()) continue;
            const Q f = a(r, c) / a(rank, c);
            for (int k = c; k <= a.Columns; ++k)
                a(r, k) -= f * a(rank, k);
        }
    }
    return rank;
}

// The exact fit of a step's row as a·(row p) + b·(row q), a ≠ 0: candidate
// pairs found by their residues (a row reduced by row p's multiple at p's
// leading column is a multiple of row q's reduction), then confirmed exactly.
class ExactFit {
public:
    ExactFit(const Grid<Q>& before, const Grid<Q>& step, const Residues* beforeImage, const Residues* stepImage,
             std::uint32_t prime)
        : before_(before), step_(step), beforeImage_(beforeImage), stepImage_(stepImage), p_(prime), m_(before.Rows),
          n_(before.Columns), beforeLead_(static_cast<std::size_t>(m_) + 1),
          stepLead_(static_cast<std::size_t>(m_) + 1) {
        for (int r = 1; r <= m_; ++r) {
            beforeLead_[static_cast<std::size_t>(r)] = ExactLead(before_, r);
            stepLead_[static_cast<std::size_t>(r)] = ExactLead(step_, r);
        }
        if (beforeImage_ != nullptr) PrepareReducedPairs();
    }

    bool RowFits(int i) {
        if (stepLead_[static_cast<std::size_t>(i)] == 0) return ZeroRowFits();
        if (beforeImage_ == nullptr) return SearchEveryPair(i);
        std::vector<std::uint32_t> w(stepImage_->Row(i), stepImage_->Row(i) + n_);
        if (std::all_of(w.begin(), w.end(), [](std::uint32_t v) { return v == 0; })) return SearchEveryPair(i);
        std::vector<std::uint32_t> r(static_cast<std::size_t>(n_));
        for (int p = 1; p <= m_; ++p) {
            const int c = residueLead_[static_cast<std::size_t>(p)];
            if (c == 0) continue;
            const std::uint32_t* row = beforeImage_->Row(p);
            const std::uint32_t f = Mul(w[static_cast<std::size_t>(c - 1)], Inverse(row[c - 1], p_), p_);
            bool zero = true;
            for (int j = 0; j < n_; ++j) {
                r[static_cast<std::size_t>(j)] = Sub(w[static_cast<std::size_t>(j)], Mul(f, row[j], p_), p_);
                zero = zero && r[static_cast<std::size_t>(j)] == 0;
            }
            if (zero) {
                // Its residues are a multiple of row p; exactly it may also need a second row.
                if (FitsSingle(p, i)) return true;
                for (int q = 1; q <= m_; ++q)
                    if (q != p && FitsPair(p, q, i)) return true;
                continue;
            }
            const std::uint64_t hash = NormalizedHash(r);
            for (int q = 1; q <= m_; ++q)
                if (q != p && reducedHash_(p, q) == hash && FitsPair(p, q, i)) return true;
        }
        return false;
    }

private:
    static int ExactLead(const Grid<Q>& m, int r) {
        for (int c = 1; c <= m.Columns; ++c)
            if (!m(r, c).is_zero()) return c;
        return 0;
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
        reducedHash_ = Grid<std::uint64_t>(m_, m_);
        residueLead_.assign(static_cast<std::size_t>(m_) + 1, 0);
        std::vector<std::uint32_t> r(static_cast<std::size_t>(n_));
        for (int p = 1; p <= m_; ++p) {
            const std::uint32_t* P = beforeImage_->Row(p);
            int c = 0;
            while (c < n_ && P[c] == 0)
                ++c;
            if (c == n_) continue;
            residueLead_[static_cast<std::size_t>(p)] = c + 1;
            const std::uint32_t inverse = Inverse(P[c], p_);
            for (int q = 1; q <= m_; ++q) {
                if (q == p) continue;
                const std::uint32_t* Qr = beforeImage_->Row(q);
                const std::uint32_t f = Mul(Qr[c], inverse, p_);
                for (int j = 0; j < n_; ++j)
                    r[static_cast<std::size_t>(j)] = Sub(Qr[j], Mul(f, P[j], p_), p_);
                reducedHash_(p, q) = NormalizedHash(r);
            }
        }
    }

    // Row i of the step is a times row p exactly, a ≠ 0.
    bool FitsSingle(int p, int i) const {
        const int c = beforeLead_[static_cast<std::size_t>(p)];
        if (c == 0 || c != stepLead_[static_cast<std::size_t>(i)]) return false;
        const Q a = step_(i, c) / before_(p, c);
        for (int j = c + 1; j <= n_; ++j)
            if (a * before_(p, j) != step_(i, j)) return false;
        return true;
    }

    // Row i of the step is a·(row p) + b·(row q) exactly; it is not zero, so (a, b) ≠ (0, 0).
    bool FitsPair(int p, int q, int i) const {
        const int c1 = beforeLead_[static_cast<std::size_t>(p)];
        if (c1 == 0) return FitsSingle(q, i);
        const Q& p1 = before_(p, c1);
        const Q g = before_(q, c1) / p1;
        int c2 = 0;
        Q q2;
        for (int j = c1 + 1; j <= n_ && c2 == 0; ++j) {
            Q reduced = before_(q, j) - g * before_(p, j);
            if (!reduced.is_zero()) {
                c2 = j;
                q2 = std::move(reduced);
            }
        }
        if (c2 == 0) return FitsSingle(p, i);
        const Q f = step_(i, c1) / p1;
        const Q b = (step_(i, c2) - f * before_(p, c2)) / q2;
        const Q a = (step_(i, c1) - b * before_(q, c1)) / p1;
        for (int j = 1; j <= n_; ++j)
            if (a * before_(p, j) + b * before_(q, j) != step_(i, j)) return false;
        return true;
    }

    bool SearchEveryPair(int i) const {
        for (int p = 1; p <= m_; ++p) {
            if (FitsSingle(p, i)) return true;
            for (int q = p + 1; q <= m_; ++q)
                if (FitsPair(p, q, i)) return true;
        }
        return false;
    }

    // A zero row is 1·(row p) + b·(row q) when row p is zero or a multiple of another row.
    bool ZeroRowFits() {
        if (zeroRowFits_) return *zeroRowFits_;
        bool fits = false;
        for (int p = 1; p <= m_ && !fits; ++p) {
            const int c = beforeLead_[static_cast<std::size_t>(p)];
            if (c == 0) {
                fits = true;
                break;
            }
            for (int q = p + 1; q <= m_ && !fits; ++q) {
                if (beforeLead_[static_cast<std::size_t>(q)] != c) continue;
                const Q a = before_(q, c) / before_(p, c);
                bool multiple = true;
                for (int j = c + 1; j <= n_ && multiple; ++j)
                    multiple = a * before_(p, j) == before_(q, j);
                fits = multiple;
            }
        }
        zeroRowFits_ = fits;
        return fits;
    }

    const Grid<Q>& before_;
    const Grid<Q>& step_;
    const Residues* beforeImage_;
    const Residues* stepImage_;
    std::uint32_t p_;
    int m_;
    int n_;
    std::vector<int> beforeLead_;
    std::vector<int> stepLead_;
    std::vector<int> residueLead_;
    Grid<std::uint64_t> reducedHash_;
    std::optional<bool> zeroRowFits_;
};

// The exact policy of the step search: residues as its keys, exact rationals as its values.
class ExactPolicy {
public:
    using Key = std::uint32_t;
    static constexpr bool ExactKeys = true;
    using Value = Q;

    ExactPolicy(const Grid<Q>& before, const Grid<Q>& step, const TypedMatrix& typed, const Residues* beforeImage,
                const Residues* stepImage, std::uint32_t prime, int rankBefore, int rankAfter)
        : before_(before), step_(step), typed_(typed), beforeImage_(beforeImage), stepImage_(stepImage), prime_(prime),
          rankBefore_(rankBefore), rankAfter_(rankAfter), fit_(before, step, beforeImage, stepImage, prime) {}

    int Rows() const { return before_.Rows; }
    int Columns() const { return before_.Columns; }
    bool HasKeys() const { return beforeImage_ != nullptr; }
    Key BeforeKey(int r, int c) const { return (*beforeImage_)(r, c); }
    Key StepKey(int r, int c) const { return (*stepImage_)(r, c); }
    static Key Zero() { return 0; }
    static Key One() { return 1; }
    Key Mul(Key a, Key b) const { return tavrix::Mul(a, b, prime_); }
    Key Add(Key a, Key b) const { return tavrix::Add(a, b, prime_); }
    Key Sub(Key a, Key b) const { return tavrix::Sub(a, b, prime_); }
    Key Div(Key a, Key b) const { return tavrix::Mul(a, Inverse(b, prime_), prime_); }
    Key Neg(Key a) const { return tavrix::Sub(0, a, prime_); }
    static bool IsZero(Key a) { return a == 0; }
    bool KeyAgrees(int i, int j, Key value) const { return (*stepImage_)(i, j) == value; }

    const Q& Before(int r, int c) const { return before_(r, c); }
    const Q& Step(int r, int c) const { return step_(r, c); }
    bool Agrees(int i, int j, const Q& value) const { return step_(i, j) == value; }
    bool Negates(int i, int j, const Q& value) const { return !value.is_zero() && step_(i, j) == -value; }
    bool WrittenZero(int i, int j) const { return step_(i, j).is_zero(); }
    // What a student multiplies by at sight: a fraction of numbers up to 12.
    static bool SmallFactor(const Q& k) { return !k.is_zero() && abs(numerator(k)) <= 12 && denominator(k) <= 12; }
    static int FactorSize(const Q& k) { return static_cast<int>(cpp_int(abs(numerator(k)) + denominator(k))); }

    bool RowFits(int i) { return fit_.RowFits(i); }
    bool RankFell(int& before, int& after) const {
        if (rankAfter_ >= rankBefore_) return false;
        before = rankBefore_;
        after = rankAfter_;
        return true;
    }
    int RankWithRow(int i) const {
        Grid<Q> m = step_;
        for (int c = 1; c <= m.Columns; ++c)
            m(i, c) = before_(i, c);
        return ExactRank(std::move(m));
    }

    static CheckNumber Number(const Q& v, int /*i*/, int /*j*/) { return Factor(v); }
    static CheckNumber Factor(const Q& v) {
        CheckNumber number;
        number.Rational = v;
        return number;
    }
    std::string Written(int i, int j) const { return std::string(typed_.At(i, j)); }

private:
    const Grid<Q>& before_;
    const Grid<Q>& step_;
    const TypedMatrix& typed_;
    const Residues* beforeImage_;
    const Residues* stepImage_;
    std::uint32_t prime_;
    int rankBefore_;
    int rankAfter_;
    ExactFit fit_;
};

CheckNumber Exact(const Q& v) {
    return ExactPolicy::Factor(v);
}

} // namespace

ChainVerdict CheckExactChain(const TypedChain& chain) {
    std::vector<Grid<Q>> matrices;
    for (const TypedMatrix& typed : chain.Matrices)
        matrices.push_back(ReadExact(typed));

    ChainVerdict verdict;
    // The search for the likeliest combinations of wrong rows is bounded over the run, so that no entry takes a second.
    long long budget = 10'000'000;
    std::vector<std::optional<Residues>> images;
    images.reserve(matrices.size());
    for (const Grid<Q>& m : matrices)
        images.push_back(Image(m, Primes[0]));
    std::vector<std::optional<int>> exactRanks(matrices.size());
    const auto exactRank = [&](std::size_t k) {
        if (!exactRanks[k]) exactRanks[k] = ExactRank(matrices[k]);
        return *exactRanks[k];
    };

    for (std::size_t k = 1; k < matrices.size(); ++k) {
        const Grid<Q>& before = matrices[k - 1];
        const Grid<Q>& step = matrices[k];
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
        // A rank below the exact one modulo p is confirmed exactly before it is reported.
        const bool mayFall = bi == nullptr || ResidueRank(*si, prime) < ResidueRank(*bi, prime);
        int rankBefore = 0, rankAfter = 0;
        if (mayFall && exactRank(k) < exactRank(k - 1)) {
            rankBefore = exactRank(k - 1);
            rankAfter = exactRank(k);
        }
        ExactPolicy policy(before, step, chain.Matrices[k], bi, si, prime, rankBefore, rankAfter);
        verdict.Steps.push_back(StepSearch<ExactPolicy>(policy, budget).Run());
    }

    const Grid<Q>& last = matrices.back();
    verdict.Last = FindEchelon(
        last.Rows, last.Columns, [&](int r, int c) { return last(r, c).is_zero(); },
        [&](int r, int c) { return last(r, c) == 1; });
    if (verdict.Last.Contradiction != 0) verdict.Last.RightSide = Exact(last(verdict.Last.Contradiction, last.Columns));
    return verdict;
}

void CheckExactAnswer(const TypedChain& chain, AnswerVerdict& verdict) {
    const TypedMatrix& typed = chain.Matrices.front();
    const int n = typed.Columns - 1;
    // The answer is read first: one that cannot be read is reported after the steps.
    std::vector<std::optional<std::vector<std::pair<int, Q>>>> values;
    TypedAnswer answer;
    try {
        answer = ReadAnswer(chain.AnswerLines, n);
        for (const auto& value : answer.Values) {
            if (!value) {
                values.emplace_back();
                continue;
            }
            std::vector<std::pair<int, Q>> terms;
            for (const TypedTerm& term : *value) {
                Q coefficient = term.Coefficient.empty() ? Q(1) : ExactEntry(term.Coefficient);
                terms.emplace_back(term.Unknown, term.Negative ? Q(-coefficient) : coefficient);
            }
            values.emplace_back(std::move(terms));
        }
    } catch (const Exception& e) {
        verdict.Form = AnswerForm::Unread;
        verdict.Problem = e.Message();
        return;
    }
    const Grid<Q> task = ReadExact(typed);
    Grid<Q> coefficients(task.Rows, n);
    for (int r = 1; r <= task.Rows; ++r)
        for (int j = 1; j <= n; ++j)
            coefficients(r, j) = task(r, j);
    verdict.Rank = ExactRank(coefficients);
    verdict.AugmentedRank = ExactRank(task);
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
    // Each equation's left side as a constant and a coefficient of each free unknown: the answer holds
    // for every value of them just when the constant is the right side and every coefficient is zero.
    for (int r = 1; r <= task.Rows && verdict.Right; ++r) {
        Q constant = 0;
        std::vector<Q> free(static_cast<std::size_t>(n) + 1);
        for (int j = 1; j <= n; ++j) {
            const auto& value = values[static_cast<std::size_t>(j - 1)];
            if (!value) {
                free[static_cast<std::size_t>(j)] += task(r, j);
                continue;
            }
            for (const auto& [unknown, coefficient] : *value) {
                if (unknown == 0)
                    constant += task(r, j) * coefficient;
                else
                    free[static_cast<std::size_t>(unknown)] += task(r, j) * coefficient;
            }
        }
        const bool holds =
            constant == task(r, n + 1) && std::all_of(free.begin(), free.end(), [](const Q& v) { return v.is_zero(); });
        if (holds) continue;
        verdict.Right = false;
        verdict.Equation = r;
        verdict.LeftConstant = Exact(constant);
        for (int j = 1; j <= n; ++j)
            if (!free[static_cast<std::size_t>(j)].is_zero())
                verdict.LeftTerms.push_back({j, Exact(free[static_cast<std::size_t>(j)])});
        verdict.RightSide = Exact(task(r, n + 1));
    }
    if (verdict.Right && verdict.Form == AnswerForm::General && verdict.Free != verdict.FreeExpected)
        verdict.Right = false;
}

} // namespace tavrix
