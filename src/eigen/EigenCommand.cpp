// The eigenvalues and eigenvectors command: the entry read as a square matrix,
// worked in fraction mode exactly (in the field of each root) or in number mode.
#include "eigen/EigenCommand.h"
#include "eigen/Index.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Parsing/GeneralFormat.h"
#include "course/CourseArithmetic.h"
#include "course/CourseWorking.h"
#include "course/TypedMatrix.h"
#include "eigen/Characteristic.h"
#include "eigen/Eigenvectors.h"
#include "eigen/Formulas.h"
#include "eigen/Roots.h"
#include "eigen/SurdArithmetic.h"
#include "matrix/Printers.h"
#include "matrix/Readers.h"
#include "platform/Exceptions.h"
#include "platform/Locale.h"
#include "port/EntryText.h"
#include "port/WindowServices.h"

namespace tavrix {

namespace {

using boost::multiprecision::cpp_int;
using eigen::Characteristic;
using eigen::Eigenspace;
using eigen::Root;
using eigen::RootKind;

// WorkCharacteristic treats every order other than 2 and 3 as order 4, and Expand4 has loops and
// minors fixed at that size, so raising MaxOrder needs a new expansion there first.
constexpr int MinOrder = 2;
constexpr int MaxOrder = 4;

// The working is held back until it is complete, so that a refusal met on
// the way (a number outgrowing the working size) leaves the field as it was.
class HeldWorking : public WindowServices {
public:
    // Kept in the order they were recorded. RunEigenCommand passes them on only after the whole
    // working has finished.
    std::vector<worked::Item> Items;
    std::string GetEntryText() override { return {}; }
    void AppendResultLine(std::string_view /*line*/) override {}
    void ClearResults() override {}
    void SetResultText(std::string_view /*text*/) override {}
    bool IsFractionMode() override { return true; }
    void Record(worked::Item item) override { Items.push_back(std::move(item)); }
};

// A Double's exact value.
ExactRational ExactDouble(double value) {
    // Needs a finite value. The sign is set aside here and put back on the last line, so the steps
    // between work on the magnitude alone.
    if (value == 0) return 0;
    int exponent = 0;
    // frexp gives a mantissa from 0.5 up to but not including 1, and scaling by 2^53 makes it a
    // whole number that fits a long long with nothing lost. For 0.5 the mantissa is 0.5 and the
    // exponent 0, so bits is 2^52, the exponent becomes -53, and 2^52 / 2^53 gives exactly 1/2.
    const double mantissa = std::frexp(std::fabs(value), &exponent);
    const auto bits = static_cast<long long>(std::ldexp(mantissa, 53));
    ExactRational exact(bits);
    exponent -= 53;
    // The shift count cannot be negative, so the power is built from the absolute exponent, and
    // the exponent's sign then chooses between multiplying and dividing.
    const ExactRational power(cpp_int(1) << static_cast<unsigned>(std::abs(exponent)));
    if (exponent >= 0)
        exact *= power;
    else
        exact /= power;
    return value < 0 ? ExactRational(-exact) : exact;
}

// The number writer NumberBody hands to WorkCharacteristic: the exact coefficient is rounded only
// for display. A negative zero compares equal to 0 and is replaced by 0.0, so no stray minus is
// printed.
void WriteDecimal(std::string& out, const ExactRational& value) {
    const double d = eigen::NearestDouble(value);
    out += FormatGeneral(d == 0 ? 0.0 : d, CourseAnswerDigits);
}

std::string Sequence(int count) {
    // "c1 и c2", "c1, c2 и c3".
    std::string text;
    // The last name is joined by "и" and the earlier ones by commas: for a count of 3, k = 2 adds
    // ", c2" and k = 3 adds " и c3".
    for (int k = 1; k <= count; ++k) {
        if (k > 1) text += k == count ? " и " : ", ";
        text += "c" + IntToStr(k);
    }
    return text;
}

// Integer coordinates without a common factor, the first non-zero one positive.
void NormalizeRational(std::vector<ExactRational>& v) {
    // The divisor starts at 0 because gcd(0, x) is the magnitude of x, so the first non-zero
    // numerator sets it. For (-2/3, 4/3) the common denominator is 3, the vector becomes (-2, 4),
    // the divisor is 2 and the sign -1, which gives (1, -2).
    cpp_int common = 1, divisor = 0;
    for (const ExactRational& x : v)
        common = boost::multiprecision::lcm(common, denominator(x));
    for (ExactRational& x : v) {
        x *= common;
        divisor = gcd(divisor, numerator(x));
    }
    int sign = 0;
    for (const ExactRational& x : v)
        if (sign == 0) sign = x.sign();
    // The vector must have a non-zero coordinate; with zeros alone both divisor and sign would
    // stay 0 and this would divide by zero.
    for (ExactRational& x : v)
        x /= ExactRational(divisor * sign);
}

// The first non-zero coordinate made 1, then the parts cleared of their
// denominators and of a common factor.
void NormalizeSurd(std::vector<Surd>& v) {
    // A copy, not a reference: the loop below also divides the coordinate it came from, and the
    // later coordinates still need the old value.
    Surd first;
    for (const Surd& x : v)
        if (first.IsZero()) first = x;
    for (Surd& x : v)
        x = x / first;
    // Both parts of a coordinate count towards the denominator and the factor. With d under the
    // root, (1, 1/2 + 3/2·√d) has the common denominator 2 and becomes (2, 1 + 3√d), whose parts
    // share no factor. The leading coordinate stays positive, since it is 1 times a positive
    // number.
    cpp_int common = 1, divisor = 0;
    for (const Surd& x : v)
        common = boost::multiprecision::lcm(
            common, boost::multiprecision::lcm(denominator(x.Rational()), denominator(x.Coefficient())));
    for (Surd& x : v) {
        x = x * Surd(ExactRational(common));
        divisor = gcd(divisor, gcd(numerator(x.Rational()), numerator(x.Coefficient())));
    }
    for (Surd& x : v)
        x = x / Surd(ExactRational(divisor));
}

void NormalizeDouble(std::vector<double>& v) {
    double first = 0;
    for (const double x : v)
        if (first == 0) first = x;
    // A coordinate equal to the first is set to exactly 1.0 instead of being divided, because
    // DoubleVector compares with 1 to decide which coordinates are written without four decimals.
    for (double& x : v)
        x = x == first ? 1.0 : NumberArithmetic::Quotient(x, first);
}

// The double is turned into its exact rational value first, so the rounding to four places works
// on the number actually held.
void AppendFourDecimals(std::string& out, double x) {
    eigen::AppendRounded(out, ExactDouble(x), 4, DecimalSeparator);
}

std::string RootName(int index) {
    return "λ" + IntToStr(index);
}

// Works on a copy, because the caller uses the same A again for the next root and for the check of
// the diagonal form.
std::vector<ExactRational> Shifted(const std::vector<ExactRational>& a, int n, const ExactRational& lambda) {
    std::vector<ExactRational> m = a;
    for (int i = 0; i < n; ++i)
        m[eigen::Cell(i, i, n)] -= lambda;
    return m;
}

// The number mode's A - λE: each diagonal difference formed in extended precision and rounded once.
std::vector<double> ShiftedDoubles(const std::vector<ExactRational>& a, int n, double lambda) {
    // Filled row after row, the order in which Cell addresses the source matrix.
    std::vector<double> m;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const double entry = eigen::NearestDouble(a[eigen::Cell(r, c, n)]);
            m.push_back(r == c ? NumberArithmetic::Sum(entry, -lambda) : entry);
        }
    return m;
}

// A vector of the number mode's fundamental system as its formula: each
// coordinate rounded to four decimals where `fourDecimals` says (1 as it is).
worked::Expr DoubleVector(const std::vector<double>& v, bool fourDecimals) {
    std::vector<worked::Expr> coordinates;
    coordinates.reserve(v.size());
    for (const double x : v) {
        std::string text;
        if (fourDecimals && x != 1)
            AppendFourDecimals(text, x);
        else
            NumberArithmetic::AppendValue(text, x);
        // The number is given both the text to show and the unrounded x.
        coordinates.push_back(worked::Num(worked::Number::Decimal(text, x)));
    }
    return worked::Vector(std::move(coordinates));
}

worked::Expr SurdVector(const std::vector<Surd>& v) {
    std::vector<worked::Expr> coordinates;
    coordinates.reserve(v.size());
    for (const Surd& x : v)
        coordinates.push_back(eigen::Value(x));
    return worked::Vector(std::move(coordinates));
}

// Serves every root of number mode that is not complex, and the approximate real roots of fraction
// mode. It fills only Approximate; Exact stays empty, which is how SolutionExpr knows which
// vectors to write.
Eigenspace NumberEigenspace(const std::vector<ExactRational>& a, int n, double lambda, int index, bool fourDecimals) {
    Eigenspace space;
    const auto vectors =
        eigen::WorkEigenvectors(NumberArithmetic{}, ShiftedDoubles(a, n, lambda), n, index, NormalizeDouble,
                                [fourDecimals](const std::vector<double>& v) { return DoubleVector(v, fourDecimals); });
    space.Count = static_cast<int>(vectors.size());
    space.Approximate = vectors;
    return space;
}

// A rational root is worked in plain fractions, an irrational one in surds, so neither is rounded.
// Only the rational branch fills Rational, which Diagonalise reads.
Eigenspace ExactEigenspace(const std::vector<ExactRational>& a, int n, const Root& root, int index) {
    Eigenspace space;
    if (root.Value.IsRational()) {
        const auto write = [](const std::vector<ExactRational>& v) {
            std::vector<worked::Expr> coordinates;
            coordinates.reserve(v.size());
            for (const ExactRational& x : v)
                coordinates.push_back(worked::Num(worked::Number::Exact(x)));
            return worked::Vector(std::move(coordinates));
        };
        space.Rational = eigen::WorkEigenvectors(FractionArithmetic{}, Shifted(a, n, root.Value.Rational()), n, index,
                                                 NormalizeRational, write);
        space.Count = static_cast<int>(space.Rational.size());
        // The rational vectors are repeated as surds, so that SolutionExpr can write either kind
        // of exact root from Exact alone.
        for (const auto& v : space.Rational)
            space.Exact.emplace_back(v.begin(), v.end());
        return space;
    }
    std::vector<Surd> shifted;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const Surd entry(a[eigen::Cell(r, c, n)]);
            shifted.push_back(r == c ? entry - root.Value : entry);
        }
    space.Exact = eigen::WorkEigenvectors(eigen::SurdArithmetic{}, shifted, n, index, NormalizeSurd, SurdVector);
    space.Count = static_cast<int>(space.Exact.size());
    return space;
}

// A matrix under `heading` ("P =", "P^-1*A*P ="), `name` (P, P⁻¹·A·P) its formula for the typeset faces.
void RecordMatrix(const std::string& heading, worked::Expr name, int n,
                  const std::function<ExactRational(int, int)>& entry) {
    // `entry` is called with rows and columns counted from 1, unlike Cell, which counts from 0.
    worked::Block block = NewBlock(n, n, 0, worked::Numbers::Fractions, heading);
    block.HeadingFormula = std::make_shared<const worked::Expr>(worked::Chain(std::move(name)).Equals(worked::Expr{}));
    PrintBlock(std::move(block), [&entry](std::string& s, int r, int c) { AppendRational(s, entry(r, c)); });
}

// P⁻¹·A·P.
worked::Expr CheckedProduct() {
    return worked::Product(
        {worked::Power(worked::Named("P"), worked::Int(-1)), worked::Named("A"), worked::Named("P")});
}

// P of the vectors as columns, D, and the check P^-1*A*P = D with the inverse's working.
void Diagonalise(const std::vector<ExactRational>& a, int n, const std::vector<Root>& roots,
                 const std::vector<Eigenspace>& spaces) {
    // Each vector is pushed together with its root, so column k of P always belongs to entry k of
    // D. A root 2 with two vectors followed by a root 5 with one gives D the diagonal 2, 2, 5. The
    // vectors must number n in total, which WorkEigen ensures by comparing each count with the
    // multiplicity before calling.
    std::vector<std::vector<ExactRational>> columns;
    std::vector<ExactRational> diagonal;
    for (std::size_t i = 0; i < roots.size(); ++i)
        for (const auto& v : spaces[i].Rational) {
            columns.push_back(v);
            diagonal.push_back(roots[i].Value.Rational());
        }
    RecordLine(worked::LineKind::Verdict, "Матрица диагонализируема");
    const auto p = [&columns](int r, int c) {
        return columns[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(r - 1)];
    };
    RecordMatrix("P =", worked::Named("P"), n, p);
    RecordMatrix("D =", worked::Named("D"), n, [&diagonal](int r, int c) {
        return r == c ? diagonal[static_cast<std::size_t>(r - 1)] : ExactRational(0);
    });
    eigen::RecordSentence(worked::LineKind::Heading,
                          worked::Worded("Проверка: P^-1*A*P = D",
                                         worked::Series({worked::Text("Проверка: "),
                                                         worked::Chain(CheckedProduct()).Equals(worked::Named("D"))})));
    // The reduction has to come before the product below, which reads the inverse from columns n +
    // 1 to 2n of the reduced table.
    RowReducer<FractionArithmetic> inverse = InverseWork<FractionArithmetic>(n, p);
    ReduceToInverse(inverse, n);
    // Each entry is summed from the inverse, A and P instead of being copied from D, so the
    // printed block really tests the result. Indices from 1 are lowered by one only for A, which
    // is stored from 0.
    RecordMatrix("P^-1*A*P =", CheckedProduct(), n, [&](int r, int c) {
        ExactRational sum = 0;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                sum += inverse.At(r, n + i) * a[eigen::Cell(i - 1, j - 1, n)] * p(j, c);
        return sum;
    });
}

// The answer's solution as a formula: x = c*(28; -1; 6), c ≠ 0, from the
// vectors of the space as SolutionText writes them.
worked::Expr SolutionExpr(const Eigenspace& space, bool fourDecimals) {
    // Exact vectors take precedence, and the approximate ones are used only when there are none.
    // At least one vector is needed, since RecordRootAnswer answers an empty space with a text of
    // its own.
    std::vector<worked::Expr> vectors;
    for (const auto& v : space.Exact)
        vectors.push_back(SurdVector(v));
    if (space.Exact.empty())
        for (const auto& v : space.Approximate)
            vectors.push_back(DoubleVector(v, fourDecimals));
    const int count = static_cast<int>(vectors.size());
    std::vector<std::pair<char, worked::Expr>> terms;
    // A single vector gets the plain constant c; several get c1, c2 and so on, matching the names
    // Sequence lists in the condition.
    for (int k = 1; k <= count; ++k)
        terms.emplace_back('+', worked::Product({count == 1 ? worked::Named("c") : worked::Named("c", {k}),
                                                 std::move(vectors[static_cast<std::size_t>(k - 1)])}));
    worked::Expr sum = count == 1 ? std::move(terms[0].second) : worked::Sum(std::move(terms));
    worked::Expr x = worked::Chain(worked::Named("x"))
                         .Is(fourDecimals ? worked::Relation::Approx : worked::Relation::Equal, std::move(sum));
    worked::Expr condition = count == 1
                                 ? worked::Chain(worked::Named("c")).Is(worked::Relation::NotEqual, worked::Int(0))
                                 : worked::Text(Sequence(count) + " не равны нулю одновременно");
    return worked::Series({std::move(x), std::move(condition)}, ", ");
}

// One answer line, framed: λ1 = 6: x = c*(28; -1; 6), c ≠ 0.
void RecordRootAnswer(const Root& root, int index, bool numbers, const Eigenspace& space) {
    // The complex case is tested first: no vectors are sought for such a root, so its empty space
    // would otherwise be reported as a vector not found. Four decimals are used just for the
    // approximate real roots of fraction mode, as in their working.
    worked::Expr solution = root.Kind == RootKind::Complex
                                ? worked::Text("собственные векторы комплексного приближённого корня не вычисляются")
                            : space.Count == 0 ? worked::Text("собственный вектор в пределах точности не найден")
                                               : SolutionExpr(space, !numbers && root.Kind == RootKind::Real);
    eigen::RecordFormula(
        worked::Series({eigen::RootExpr(root, index, false, numbers), worked::Text(": "), std::move(solution)}), true);
}

// "λ1 = 6, λ2 = 2, λ3 = -1".
void RecordRootList(const std::vector<Root>& roots, bool withApproximation, bool numbers) {
    std::vector<worked::Expr> parts;
    for (std::size_t i = 0; i < roots.size(); ++i)
        parts.push_back(eigen::RootExpr(roots[i], static_cast<int>(i) + 1, withApproximation, numbers));
    eigen::RecordFormula(worked::Series(std::move(parts), ", "));
}

} // namespace

namespace eigen {

// Fraction mode from start to end: polynomial, roots, a space for each root, the answers, then the
// verdict on diagonalising. The result holds roots and spaces in the same order.
EigenRun WorkEigen(const std::vector<ExactRational>& a, int n) {
    const Characteristic c = eigen::WorkCharacteristic(a, n, AppendRational, worked::Numbers::Fractions);
    const std::vector<Root> roots = eigen::WorkRoots(c);
    RecordRootList(roots, true, false);

    std::vector<Eigenspace> spaces;
    // Turns false at the first irrational, approximate or complex root and stays so; the verdict
    // and P, D are given only over the rationals.
    bool allRational = true;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const Root& root = roots[i];
        const int index = static_cast<int>(i) + 1;
        allRational = allRational && root.Kind == RootKind::Exact && root.Value.IsRational();
        Eigenspace space;
        if (root.Kind == RootKind::Exact) {
            eigen::RecordSentence(worked::LineKind::Heading,
                                  eigen::RootHeading(index, worked::Relation::Equal, eigen::Value(root.Value)));
            space = ExactEigenspace(a, n, root, index);
        } else if (root.Kind == RootKind::Real) {
            const double value = eigen::RootDouble(root);
            eigen::RecordSentence(
                worked::LineKind::Heading,
                eigen::RootHeading(index, worked::Relation::Approx,
                                   worked::Num(worked::Number::Decimal(eigen::ApproximateText(root), value))));
            space = NumberEigenspace(a, n, value, index, true);
        }
        // Pushed for a complex root too, though nothing was worked out for it, so that spaces[i]
        // keeps belonging to roots[i].
        spaces.push_back(std::move(space));
    }

    RecordLine(worked::LineKind::Heading, "Ответ:");
    for (std::size_t i = 0; i < roots.size(); ++i)
        RecordRootAnswer(roots[i], static_cast<int>(i) + 1, false, spaces[i]);
    if (!allRational) return {roots, spaces};
    std::string defects;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        // A root falls short when it has fewer independent vectors than its multiplicity. A double
        // root 2 with one vector adds "у λ1 = 2 кратность 2, а собственных векторов 1".
        if (spaces[i].Count == roots[i].Multiplicity) continue;
        if (!defects.empty()) defects += "; ";
        defects += "у " + RootName(static_cast<int>(i) + 1) + " = " + SurdText(roots[i].Value) + " кратность " +
                   IntToStr(roots[i].Multiplicity) + ", а собственных векторов " + IntToStr(spaces[i].Count);
    }
    if (defects.empty())
        Diagonalise(a, n, roots, spaces);
    else
        RecordLine(worked::LineKind::Verdict, "Матрица не диагонализируема: " + defects);
    return {roots, spaces};
}

} // namespace eigen

namespace {

// Drops the result so that the signature equals NumberBody's, which lets RunEigenCommand choose
// between the two in one expression.
void FractionBody(const std::vector<ExactRational>& a, int n) {
    eigen::WorkEigen(a, n);
}

// The polynomial is still expanded in exact rationals; only its display is decimal. The roots come
// from the whole polynomial, not from the factors kept outside, and no diagonal form is attempted.
void NumberBody(const std::vector<ExactRational>& a, int n) {
    const Characteristic c = eigen::WorkCharacteristic(a, n, WriteDecimal, worked::Numbers::Decimals);
    const std::vector<Root> roots = eigen::NumericRoots(c.Whole);
    RecordLine(worked::LineKind::Text, "Корни, найденные численно:");
    RecordRootList(roots, false, true);
    std::vector<Eigenspace> spaces;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        Eigenspace space;
        if (roots[i].Kind != RootKind::Complex) {
            const int index = static_cast<int>(i) + 1;
            const double lambda = eigen::RootDouble(roots[i]);
            std::string value;
            NumberArithmetic::AppendValue(value, lambda);
            eigen::RecordSentence(worked::LineKind::Heading,
                                  eigen::RootHeading(index, worked::Relation::Equal,
                                                     worked::Num(worked::Number::Decimal(value, lambda))));
            space = NumberEigenspace(a, n, lambda, index, false);
        }
        spaces.push_back(std::move(space));
    }
    RecordLine(worked::LineKind::Heading, "Ответ:");
    for (std::size_t i = 0; i < roots.size(); ++i)
        RecordRootAnswer(roots[i], static_cast<int>(i) + 1, true, spaces[i]);
}

} // namespace

void RunEigenCommand() {
    const auto text = PrepareEntryText();
    if (!text) return;
    const auto typed = SplitTypedMatrix(*text, MatrixShape::Any);
    if (!typed) return;
    // The shape was left open in the split so that this message can name both counts: two rows of
    // three entries give "2 строки и 3 столбца". It is raised before any entry is converted.
    if (typed->Rows != typed->Columns || typed->Rows < MinOrder || typed->Rows > MaxOrder)
        throw Exception("Собственные значения — для квадратной матрицы порядка от 2 до 4, а в ней " +
                        CountedNoun(typed->Rows, "строка", "строки", "строк") + " и " +
                        CountedNoun(typed->Columns, "столбец", "столбца", "столбцов"));
    const int n = typed->Rows;
    // Read before HeldWorking is bound, because that class answers true whatever mode is set.
    const bool fractions = IsFractionMode();
    std::vector<ExactRational> a;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            a.push_back(fractions ? RationalEntry(typed->At(r, c)) : ExactDouble(NumberEntry(typed->At(r, c))));

    // The inner braces end the binding before the items are passed on; inside them Record would
    // only add to the held list again. If the body throws, the loop below is not reached and the
    // held items are dropped.
    HeldWorking held;
    {
        ScopedWindowServices bound(held);
        (fractions ? FractionBody : NumberBody)(a, n);
    }
    for (worked::Item& item : held.Items)
        Record(std::move(item));
}

} // namespace tavrix
