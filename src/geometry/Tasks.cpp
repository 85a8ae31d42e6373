// The sections of the vector tasks: each opens with its task, works it, and
// ends with "TASK = VALUE".
#include <utility>

#include "geometry/Flats.h"
#include "geometry/Worker.h"
#include "platform/Exceptions.h"

namespace tavrix::geometry {

namespace {

// Whether a value's text needs brackets as a factor or a divisor ("3√5", "43/2").
bool Compound(const std::string& text) {
    // Digits, dots and commas leave a text plain, and so does an empty text. A minus, a slash or a
    // root sign makes it compound: "12" stays bare, while "-2", "43/2" and "√5" count as compound.
    return text.find_first_not_of("0123456789.,") != std::string::npos;
}
std::string AsFactor(const std::string& text) {
    return Compound(text) ? "(" + text + ")" : text;
}
// A factor of a product of roots: "3√5*√14", a fraction or a negative in brackets.
std::string Divisor(const std::string& text) {
    // Only a root sign followed by nothing but digits may stand bare under a fraction bar. The
    // scan starts after the whole sign, whose length is taken from the string because the
    // character takes several bytes. So "√14" stays as it is, "3√5" becomes "(3√5)", and "√(3/2)"
    // gets outer brackets because its own bracket is not a digit.
    const bool plainRoot =
        text.rfind("√", 0) == 0 && text.find_first_not_of("0123456789", std::string("√").size()) == std::string::npos;
    return plainRoot ? text : AsFactor(text);
}
// Looser than the divisor rule: in a product "3√5" reads correctly without brackets, so only a
// fraction or a leading minus is wrapped. The text must not be empty, since its first character is
// read.
std::string RootFactor(const std::string& text) {
    return text.find('/') != std::string::npos || text.front() == '-' ? "(" + text + ")" : text;
}

} // namespace

// "√45 = 3√5 ≈ 6.7082", "√42 ≈ 6.4807", "√9 = 3": the root of `square`, then its lowest terms.
template <typename N> std::string Worker<N>::RootSteps(const Value& square, const Root& root) {
    // Only an all-digit radicand goes under a bare root sign. A fraction or a decimal is
    // bracketed, so 45/4 is written "√(45/4)" and the root cannot be read as covering the
    // numerator alone.
    const std::string radicand = Text(square);
    const std::string written =
        radicand.find_first_not_of("0123456789") == std::string::npos ? "√" + radicand : "√(" + radicand + ")";
    std::string value = RootText(root);
    // A root that doesn't simplify already begins with the written form. Returning it as it is
    // avoids "√42 = √42 ≈ 6.4807". For 45 the value begins with "3√5", so the written form "√45"
    // goes in front.
    if (value.rfind(written, 0) == 0) return value;
    return written + " = " + value;
}

template <typename N> typename Worker<N>::Root Worker<N>::Cosine(const VectorExpression& e, const VectorExpression& f) {
    const std::string a = ExpressionText(e);
    const std::string b = ExpressionText(f);
    // Both vectors are tested before any length is taken, so a zero vector is reported by name
    // instead of reaching the division below.
    for (const auto* v : {&e, &f})
        if (IsZeroVector(*v)) throw Exception("Вектор " + ExpressionText(*v) + " нулевой: угол не определён");
    const Root dot = Dot(e, f);
    const Root le = Length(e);
    const Root lf = Length(f);
    // A vector that passed the zero test can still have a length that comes out as zero when its
    // coordinates are too small for the arithmetic. Without this second test the quotient would
    // divide by zero.
    for (const auto& [v, l] : {std::pair{&e, le}, std::pair{&f, lf}})
        if (N::IsZeroRoot(l))
            throw Exception("Длина вектора " + ExpressionText(*v) + " меньше наименьшего числа: угол не определён");
    // The scalar product over the product of the lengths: a product of 8 with lengths 3 and 3
    // gives 8/9. It is worked out on each call; only the written line below depends on the key.
    Root cosine = N::Quotient(dot, N::Product(le, lf));
    const std::string key = "cos(" + a + "," + b + ")";
    if (FirstTime(key)) {
        // The text rule decides the brackets of the formula too: if RootFactor leaves the text
        // unchanged, the leaf stays bare, otherwise it is fenced. Both forms of the output then
        // bracket the same factors.
        const auto factor = [&](const Root& r) {
            return ExactText(r) == RootFactor(ExactText(r)) ? RootLeaf(r) : worked::Fence(RootLeaf(r));
        };
        // The line goes from the definition (a,b)/(|a|*|b|) to the same quotient with the numbers
        // put in, and ends with the cosine.
        Record(Valued(worked::Chain(worked::Tuple({Name(e), Name(f)}, worked::ListKind::Arguments, "cos"))
                          .Equals(worked::Quotient(worked::Tuple({Name(e), Name(f)}, worked::ListKind::Arguments),
                                                   worked::Product({worked::Abs(Name(e)), worked::Abs(Name(f))})))
                          .Equals(worked::Quotient(RootLeaf(dot), worked::Product({factor(le), factor(lf)}))),
                      cosine));
    }
    return cosine;
}

template <typename N> std::string Worker<N>::Angle(const VectorExpression& e, const VectorExpression& f) {
    // The checks for zero vectors and vanishing lengths are those of Cosine, so an undefined angle
    // throws here before anything is written for it.
    const Root cosine = Cosine(e, f);
    const worked::Expr value = N::Angle(cosine);
    std::string angle = worked::ExprText(value, Style());
    const std::string key = "угол(" + ExpressionText(e) + "," + ExpressionText(f) + ")";
    worked::ChainBuilder chain = worked::Chain(worked::Tuple({Name(e), Name(f)}, worked::ListKind::Arguments, "угол"));
    // The value comes in two shapes. A single expression still needs the arccos step written
    // before it. A chain already begins with its own arccos, so adding another would repeat the
    // step.
    if (value.Kind != worked::Shape::Chain) {
        chain = std::move(chain)
                    .Equals(worked::Tuple({RootLeaf(cosine)}, worked::ListKind::Arguments, "arccos"))
                    .Equals(value);
    } else {
        // arccos(…) ≈ 35.26° continues the chain.
        for (std::size_t i = 0; i < value.Parts.size(); ++i)
            chain = std::move(chain).Is(i == 0 ? worked::Relation::Equal : value.RelationAt(i - 1), value.Parts[i]);
    }
    if (FirstTime(key)) Record(std::move(chain));
    // Set outside the first-time test: Run needs the formula of the answer even when the working
    // line was already written by an earlier task.
    answer_ = value;
    return angle;
}

template <typename N>
typename Worker<N>::Root Worker<N>::SymbolicCrossLength(const VectorExpression& e, const VectorExpression& f,
                                                        const std::string& key) {
    // With exactly two base vectors every cross product is a multiple of the single product [p,q].
    // With three there would be several independent products, and one coefficient could not
    // describe the result.
    if (bases_.size() != 2)
        throw Exception("Векторное произведение векторов, заданных длинами, — только на двух векторах");
    const std::vector<Value> a = Coefficients(e);
    const std::vector<Value> b = Coefficients(f);
    // Expanding the product leaves two terms, since [p,p] and [q,q] vanish and [q,p] = -[p,q].
    // What remains is this 2×2 determinant of the coefficients times [p,q]. It is zero exactly
    // when the coefficient pairs are proportional.
    const Value c = a[0] * b[1] - a[1] * b[0];
    const std::string pqKey = "[" + bases_[0] + "," + bases_[1] + "]";
    const std::vector<std::string> base(bases_.begin(), bases_.end());
    const Value l0 = BaseLength(0);
    const Value l1 = BaseLength(1);
    const AngleDefinition& angle = AngleBetween(0, 1);
    const Root sine = N::SineOf(angle);
    // The length of [p,q] is the product of the two base lengths and the sine of the angle between
    // them. It doesn't depend on the coefficients, so it is the same for each pair built on these
    // bases.
    const Root crossLength = N::Product(N::ToRoot(l0 * l1), sine);
    // A length can't be negative, so the sign of the coefficient is dropped before the
    // multiplication. A zero coefficient gives a zero root, which Collinear takes as proof that
    // the vectors are collinear.
    Root magnitude = N::Product(N::ToRoot(N::Sign(c) < 0 ? -c : c), crossLength);
    // Two keys are at work. The caller's key guards the whole derivation, and a separate key for
    // |[p,q]| inside keeps that line from being repeated when another pair on the same bases is
    // worked out later.
    if (FirstTime(key)) {
        // [a,b] = [3p - 2q, p + 2q] = (3*2 - (-2)*1)[p,q] = 8[p,q]
        const worked::Expr p = worked::VectorName(bases_[0]);
        const worked::Expr q = worked::VectorName(bases_[1]);
        const worked::Expr pq = worked::Tuple({p, q}, worked::ListKind::Brackets);
        // The coefficient is written as an unevaluated difference of products first and as a
        // number after that, so the reader can check the sign of the second product.
        Record(
            worked::Chain(worked::Tuple({Name(e), Name(f)}, worked::ListKind::Brackets))
                .Equals(worked::Tuple(
                    {worked::Series({CombinationFormula(a, base, true), CombinationFormula(b, base, true)}, ", ")},
                    worked::ListKind::Brackets))
                .Equals(worked::Series({worked::Fence(worked::Sum({{'+', worked::Product({Leaf(a[0]), Leaf(b[1])})},
                                                                   {'-', worked::Product({Leaf(a[1]), Leaf(b[0])})}})),
                                        pq}))
                .Equals(worked::Series({Leaf(c), pq})));
        // |[p,q]| = |p|*|q|*sin(π/3) = 2*3*(√3/2) = 3√3 ≈ 5.1962
        if (FirstTime("|" + pqKey + "|"))
            Record(Valued(worked::Chain(worked::Abs(pq))
                              .Equals(worked::Product(
                                  {worked::Abs(p), worked::Abs(q),
                                   worked::Tuple({worked::Text(angle.Source)}, worked::ListKind::Arguments, "sin")}))
                              .Equals(worked::Product(
                                  {Leaf(l0), Leaf(l1),
                                   Compound(ExactText(sine)) ? worked::Fence(RootLeaf(sine)) : RootLeaf(sine)})),
                          crossLength));
        // S(a,b) = |8|*|[p,q]| = 24√3 ≈ 41.5692
        Record(
            Valued(worked::Chain(AreaName(e, f, key)).Equals(worked::Product({worked::Abs(Leaf(c)), worked::Abs(pq)})),
                   magnitude));
    }
    return magnitude;
}

// |[e,f]| in space, |det| in the plane; by lengths, through |[p,q]|.
template <typename N>
typename Worker<N>::Root Worker<N>::ParallelogramArea(const VectorExpression& e, const VectorExpression& f,
                                                      const std::string& key) {
    const std::string cross = "[" + ExpressionText(e) + "," + ExpressionText(f) + "]";
    // One vector given by lengths is enough to take this route, because the branches below need
    // the coordinates of both. The caller's key is passed on, so the result is still written under
    // the name that was asked for.
    if (IsSymbolic(e) || IsSymbolic(f)) return SymbolicCrossLength(e, f, key);
    if (dimension_ == 2) {
        // In the plane the area is the determinant without its sign, which only tells the order of
        // the vectors: -7 gives 7. The determinant has its own key, apart from the key of the
        // area.
        const Value d = PlaneDeterminant(e, f, "det" + cross);
        const Value magnitude = N::Sign(d) < 0 ? -d : d;
        if (FirstTime(key))
            Record(worked::Chain(AreaName(e, f, key)).Equals(worked::Abs(Leaf(d))).Equals(Leaf(magnitude)));
        return N::ToRoot(magnitude);
    }
    // In space the area is the length of the cross product: (2, -1, 2) gives 4 + 1 + 4 = 9 and the
    // root 3. The sum of squares is kept because the written chain shows it under the root.
    const Vec v = Cross(e, f);
    Value square(0);
    for (const Value& x : v)
        square += x * x;
    Root length = N::Sqrt(square);
    if (FirstTime(key))
        Record(RootChain(worked::Chain(AreaName(e, f, key))
                             .Equals(worked::Abs(worked::Tuple({Name(e), Name(f)}, worked::ListKind::Brackets)))
                             .Equals(SquaresRoot(v)),
                         square, length));
    return length;
}

template <typename N>
typename Worker<N>::Root Worker<N>::TriangleArea(const std::string& a, const std::string& b, const std::string& c) {
    // Both edges start at the first point, so the triangle is half of the parallelogram they span.
    // The cross product or determinant of these edges gives twice the wanted area.
    const VectorExpression ab = PointPair(a, b);
    const VectorExpression ac = PointPair(a, c);
    const std::string key = "S(" + a + b + c + ")";
    const std::string cross = "[" + a + b + "," + a + c + "]";
    if (dimension_ == 2) {
        const Value d = PlaneDeterminant(ab, ac, "det" + cross);
        const Value magnitude = N::Sign(d) < 0 ? -d : d;
        // The sign is dropped before halving, so the order in which the points are named doesn't
        // matter: a determinant of -7 gives 7/2.
        const Value area = magnitude / Value(2);
        if (FirstTime(key))
            Record(worked::Chain(worked::Tuple({worked::Named(a + b + c)}, worked::ListKind::Arguments, "S"))
                       .Equals(worked::Quotient(worked::Abs(Leaf(d)), worked::Int(2)))
                       .Equals(Leaf(area)));
        return N::ToRoot(area);
    }
    const Vec v = Cross(ab, ac);
    Value square(0);
    for (const Value& x : v)
        square += x * x;
    // This root is the length of the cross product, which is the area of the parallelogram and not
    // yet that of the triangle.
    const Root twice = N::Sqrt(square);
    // ToRoot(Value(2)) is the number two in the type of a root, not √2. For a sum of squares of 9
    // the area is 3/2.
    Root area = N::Quotient(twice, N::ToRoot(Value(2)));
    if (FirstTime(key)) {
        // A radicand that isn't a plain number is fenced, so that the root sign covers all of it.
        const worked::Expr radicand = Compound(Text(square)) ? worked::Fence(Leaf(square)) : Leaf(square);
        Record(Valued(
            worked::Chain(worked::Tuple({worked::Named(a + b + c)}, worked::ListKind::Arguments, "S"))
                .Equals(worked::Quotient(worked::Abs(worked::Tuple({Name(ab), Name(ac)}, worked::ListKind::Brackets)),
                                         worked::Int(2)))
                .Equals(worked::Quotient(SquaresRoot(v), worked::Int(2)))
                .Equals(worked::Quotient(worked::Root(radicand), worked::Int(2))),
            area));
    }
    return area;
}

template <typename N> typename Worker<N>::Value Worker<N>::PyramidVolume(const std::vector<std::string>& p) {
    // The mixed product exists only in space, so the dimension is checked before any edge is
    // formed. The list must hold at least four points, since the first four are read by index.
    NeedSpace("Объём пирамиды");
    // All three edges leave the first point. Their mixed product is the signed volume of the
    // parallelepiped, and its sign depends only on the order of the points.
    const Value mixed = Mixed(PointPair(p[0], p[1]), PointPair(p[0], p[2]), PointPair(p[0], p[3]));
    const Value magnitude = N::Sign(mixed) < 0 ? -mixed : mixed;
    // A pyramid takes up a sixth of the parallelepiped on the same edges: a mixed product of -12
    // gives 12 / 6 = 2.
    Value volume = magnitude / Value(6);
    // The key keeps the order of the points, so the same pyramid with its points named in another
    // order is written out again under that name.
    const std::string key = "V(" + p[0] + p[1] + p[2] + p[3] + ")";
    if (FirstTime(key)) {
        std::vector<worked::Expr> edges;
        for (std::size_t i = 1; i < 4; ++i)
            edges.push_back(worked::VectorName(p[0] + p[i]));
        Record(
            worked::Chain(worked::Tuple({worked::Named(p[0] + p[1] + p[2] + p[3])}, worked::ListKind::Arguments, "V"))
                .Equals(worked::Quotient(worked::Abs(worked::Tuple(std::move(edges), worked::ListKind::Arguments)),
                                         worked::Int(6)))
                .Equals(worked::Quotient(worked::Abs(Leaf(mixed)), worked::Int(6)))
                .Equals(Leaf(volume)));
    }
    return volume;
}

template <typename N> std::string Worker<N>::Height(const std::vector<std::string>& p) {
    NeedSpace("Высота пирамиды");
    // The first point is the apex and the other three form the face, so h(D,ABC) arrives as D, A,
    // B, C.
    const std::string face = p[1] + p[2] + p[3];
    const Root area = TriangleArea(p[1], p[2], p[3]);
    // Three points on one line span no face. The test has to come before the quotient below, which
    // divides by this area.
    if (N::IsZeroRoot(area))
        throw Exception("Точки " + p[1] + ", " + p[2] + ", " + p[3] + " лежат на одной прямой: грани нет");
    // The apex goes last here, so the volume is written as V(ABCD), the same name that the height
    // line uses when it joins the face and the apex.
    const Value volume = PyramidVolume({p[1], p[2], p[3], p[0]});
    // From V = S*h/3 the height is 3V/S: a volume of 2 over a face of area 3 gives 3*2/3 = 2.
    const Root height = N::Quotient(N::ToRoot(Value(3) * volume), area);
    std::string value = RootText(height);
    const std::string key = "h(" + p[0] + "," + face + ")";
    if (FirstTime(key)) {
        const worked::Expr v = Compound(Text(volume)) ? worked::Fence(Leaf(volume)) : Leaf(volume);
        // The area stands under a fraction bar, so the stricter divisor rule applies: √14 stays
        // bare and 3√5 is fenced.
        const worked::Expr s =
            ExactText(area) == Divisor(ExactText(area)) ? RootLeaf(area) : worked::Fence(RootLeaf(area));
        const auto args = [](std::vector<worked::Expr> items, std::string_view name) {
            return worked::Tuple(std::move(items), worked::ListKind::Arguments, name);
        };
        Record(Valued(
            worked::Chain(args({worked::Named(p[0]), worked::Named(face)}, "h"))
                .Equals(worked::Quotient(worked::Product({worked::Int(3), args({worked::Named(face + p[0])}, "V")}),
                                         args({worked::Named(face)}, "S")))
                .Equals(worked::Quotient(worked::Product({worked::Int(3), v}), s)),
            height));
    }
    // The height leaves its formula here, because its caller handles the returned text as a word
    // and would otherwise store plain text as the answer.
    answer_ = RootValue(height);
    return value;
}

template <typename N> std::string Worker<N>::Collinear(const VectorExpression& e, const VectorExpression& f) {
    for (const auto* v : {&e, &f})
        if (IsZeroVector(*v)) {
            // A zero vector settles the question at once, and the ratios and products below are
            // never reached with one.
            Say(worked::LineKind::Verdict, "Вектор " + ExpressionText(*v) + " нулевой: он коллинеарен любому");
            return "да";
        }
    // Vectors given by lengths have no coordinates to compare, so the length of the cross product
    // decides instead. This branch must come before the coordinates are read.
    if (IsSymbolic(e) || IsSymbolic(f)) {
        const Root area = ParallelogramArea(e, f, "|[" + ExpressionText(e) + "," + ExpressionText(f) + "]|");
        const bool yes = N::IsZeroRoot(area);
        Say(worked::LineKind::Verdict, yes ? "Векторное произведение нулевое: векторы коллинеарны"
                                           : "Векторное произведение не нулевое: векторы не коллинеарны");
        return yes ? "да" : "нет";
    }
    const Vec a = Vector(e);
    const Vec b = Vector(f);
    // Only the second vector matters here, because its coordinates become divisors. A zero in the
    // first vector just gives a ratio of 0.
    bool anyZero = false;
    for (const Value& x : b)
        anyZero = anyZero || N::IsZero(x);
    if (!anyZero) {
        // 2/1 = 2, (-1)/(-1/2) = 2, …: the ratios of the coordinates.
        std::vector<worked::Expr> ratios;
        bool equal = true;
        // The first ratio is the reference for the others. For (2, -1, 4) and (1, -1/2, 2) the
        // ratios are 2, 2 and 2, so the vectors are collinear.
        const Value first = a[0] / b[0];
        for (std::size_t i = 0; i < a.size(); ++i) {
            const Value ratio = a[i] / b[i];
            ratios.push_back(worked::Chain(worked::Quotient(Signed(a[i]), Signed(b[i]))).Equals(Leaf(ratio)));
            // The difference is judged against the size of the reference ratio, which leaves room
            // for rounding. The loop goes on after a mismatch, so the written line still shows the
            // ratio of each coordinate.
            equal = equal && N::IsNegligible(ratio - first, first);
        }
        Record(worked::Series(std::move(ratios), ", "));
        Say(worked::LineKind::Verdict, equal ? "Координаты пропорциональны: векторы коллинеарны"
                                             : "Координаты не пропорциональны: векторы не коллинеарны");
        return equal ? "да" : "нет";
    }
    bool yes = true;
    if (dimension_ == 2) {
        const Value d = PlaneDeterminant(e, f, "det[" + ExpressionText(e) + "," + ExpressionText(f) + "]");
        // A determinant sums products of one coordinate from each vector, so its rounding error
        // grows with both. The product of the two scales is the matching measure of what counts as
        // zero.
        yes = N::IsNegligible(d, Scale(a) * Scale(b));
    } else {
        // In space one component that isn't negligible is enough to make the vectors not
        // collinear, so the results are joined with "and".
        for (const Value& x : Cross(e, f))
            yes = yes && N::IsNegligible(x, Scale(a) * Scale(b));
    }
    Say(worked::LineKind::Verdict, yes ? "Векторное произведение нулевое: векторы коллинеарны"
                                       : "Векторное произведение не нулевое: векторы не коллинеарны");
    return yes ? "да" : "нет";
}

template <typename N> std::string Worker<N>::Orthogonal(const VectorExpression& e, const VectorExpression& f) {
    const Root dot = Dot(e, f);
    // This plain zero test is final only for vectors given by lengths. For coordinates it is
    // replaced just below.
    bool yes = N::IsZeroRoot(dot);
    // With coordinates at hand the product is compared with the sizes of both vectors, so a small
    // remainder from rounding doesn't turn "yes" into "no". Scale takes coordinates, which is why
    // symbolic vectors skip this step.
    if (!IsSymbolic(e) && !IsSymbolic(f))
        yes = N::IsNegligible(N::RationalOf(dot), Scale(Vector(e)) * Scale(Vector(f)));
    const std::string key = "(" + ExpressionText(e) + "," + ExpressionText(f) + ")";
    Say(worked::LineKind::Verdict, yes ? key + " = 0: векторы ортогональны" : key + " ≠ 0: векторы не ортогональны");
    return yes ? "да" : "нет";
}

template <typename N>
std::string Worker<N>::Coplanar(const VectorExpression& e, const VectorExpression& f, const VectorExpression& g) {
    const std::vector<Vec> rows{Vector(e), Vector(f), Vector(g)};
    const std::string key = "(" + ExpressionText(e) + "," + ExpressionText(f) + "," + ExpressionText(g) + ")";
    // Read before Mixed is called, so that it tells whether the product had been shown before this
    // task. The verdict below is written only in that case.
    const bool shown = shown_.count(key) != 0;
    const Value value = Mixed(e, f, g);
    // Each term of the mixed product takes one coordinate from each of the three vectors, so the
    // measure of zero is the product of all three scales.
    const bool yes = N::IsNegligible(value, Scale(rows[0]) * Scale(rows[1]) * Scale(rows[2]));
    if (shown)
        Say(worked::LineKind::Verdict, yes ? key + " = 0: векторы компланарны" : key + " ≠ 0: векторы не компланарны");
    return yes ? "да" : "нет";
}

// x = αp + βq + γr by Cramer's rule, after the determinant of p, q, r.
template <typename N> void Worker<N>::Basis(const Task& task, const std::string& name) {
    // The first vector is the one to expand and the rest form the basis. The list must not be
    // empty, or this unsigned subtraction would wrap around.
    const std::size_t n = task.Vectors.size() - 1;
    // Cramer's rule needs a square system, so the number of basis vectors has to match the
    // dimension. The choice between the 3×3 and 2×2 determinants below relies on this check too.
    if (static_cast<int>(n) != dimension_)
        throw Exception(dimension_ == 3 ? "В пространстве базис — три вектора: «x в базисе p,q,r»"
                                        : "На плоскости базис — два вектора: «x в базисе p,q»");
    const Vec x = Vector(task.Vectors[0]);
    std::vector<Vec> columns;
    std::vector<std::string> names;
    for (std::size_t i = 1; i <= n; ++i) {
        columns.push_back(Vector(task.Vectors[i]));
        names.push_back(ExpressionText(task.Vectors[i]));
    }
    // Builds the rows of the system with the basis vectors as columns, and puts x in place of the
    // column numbered by the argument. Passing n matches no column and so gives the matrix of Δ
    // itself.
    const auto matrix = [&](std::size_t replaced) {
        std::vector<Vec> rows(n, Vec(n, Value(0)));
        for (std::size_t r = 0; r < n; ++r)
            for (std::size_t c = 0; c < n; ++c)
                rows[r][c] = c == replaced ? x[r] : columns[c][r];
        return rows;
    };
    const auto determinant = [&](std::size_t replaced, worked::Expr delta) {
        return n == 3 ? Determinant3(matrix(replaced), std::move(delta))
                      : Determinant2(matrix(replaced), std::move(delta));
    };
    std::string list;
    for (std::size_t i = 0; i < n; ++i)
        list += (i == 0 ? "" : ", ") + names[i];
    // The index n replaces nothing, so this is the determinant of the basis vectors themselves.
    const Value delta = determinant(n, worked::Named("Δ"));
    Value scale(1);
    for (const Vec& column : columns)
        scale = scale * Scale(column);
    // Dependent vectors end the task with this verdict alone, and no answer formula is added. The
    // return also keeps the divisions by Δ below from meeting a zero.
    if (N::IsNegligible(delta, scale)) {
        Say(worked::LineKind::Verdict, "Δ = 0: векторы " + list + " не образуют базиса");
        return;
    }
    Say(worked::LineKind::Verdict, "Δ = " + Text(delta) + " ≠ 0: векторы " + list + " образуют базис");
    const char* const greek[3] = {"α", "β", "γ"};
    std::string unknowns;
    for (std::size_t i = 0; i < n; ++i)
        unknowns += (i == 0 ? "" : " + ") + std::string(greek[i]) + names[i];
    Say(worked::LineKind::Heading, ExpressionText(task.Vectors[0]) + " = " + unknowns + ":");
    // One equation for each coordinate: row r takes the r-th coordinate of each basis vector as
    // the coefficients and that of x as the right side.
    for (std::size_t r = 0; r < n; ++r) {
        std::vector<Value> row;
        std::vector<std::string> symbols;
        for (std::size_t c = 0; c < n; ++c) {
            row.push_back(columns[c][r]);
            symbols.emplace_back(greek[c]);
        }
        Record(worked::Chain(CombinationFormula(row, symbols, false)).Equals(Leaf(x[r])));
    }
    std::vector<Value> solution;
    std::vector<worked::Expr> lines;
    for (std::size_t i = 0; i < n; ++i) {
        // Putting x in place of column i gives the determinant of unknown i. For p = (1, 2), q =
        // (3, 1) and x = (5, 5), Δ = -5, Δα = -10 and Δβ = -5, so α = 2 and β = 1.
        const Value di = determinant(i, worked::Named("Δ" + std::string(greek[i])));
        solution.push_back(di / delta);
        // α = Δα/Δ = (-8)/(-5) = 8/5, after every determinant.
        lines.push_back(worked::Chain(worked::Named(greek[i]))
                            .Equals(worked::Quotient(worked::Named("Δ" + std::string(greek[i])), worked::Named("Δ")))
                            .Equals(worked::Quotient(Signed(di), Signed(delta)))
                            .Equals(Leaf(solution.back())));
    }
    // The quotients were held back until now so that they stand together after the last
    // determinant, not between the determinants.
    for (worked::Expr& line : lines)
        Record(std::move(line));
    // The answer is built and added by hand because it has to be marked as the result. The
    // expansion of x in the basis follows it as an ordinary line.
    worked::Formula answer(worked::Chain(worked::Text(name)).Equals(TupleOf(solution)), Style());
    answer.Result = true;
    Items.emplace_back(std::move(answer));
    Record(worked::Chain(Name(task.Vectors[0])).Equals(CombinationFormula(solution, names, true)));
}

// The task in the table's form as a formula: |AB|, (a,b), [a,b], cos(a,b), S(ABC), h(D,ABC).
template <typename N> worked::Expr Worker<N>::TaskFormula(const Task& task) {
    std::vector<worked::Expr> vectors;
    for (const VectorExpression& e : task.Vectors)
        vectors.push_back(Name(e));
    // Moves the vector names out, so it can be used once per call. That holds because each case
    // that uses it returns at once.
    const auto call = [&vectors](std::string_view name) {
        return worked::Tuple(std::move(vectors), worked::ListKind::Arguments, name);
    };
    // Joins the names of consecutive points into one: for D, A, B, C the range from 1 with count 3
    // gives "ABC".
    const auto points = [&task](std::size_t from, std::size_t count) {
        std::string name;
        for (std::size_t i = from; i < from + count; ++i)
            name += task.Points[i];
        return worked::Named(name);
    };
    switch (task.Kind) {
    case TaskKind::Coordinates:
        return vectors[0];
    case TaskKind::Length:
        return worked::Abs(vectors[0]);
    case TaskKind::Dot:
    case TaskKind::Mixed:
        // An empty name leaves just the brackets, so one form serves both (a,b) and (a,b,c).
        return call("");
    case TaskKind::Cross:
        return worked::Tuple(std::move(vectors), worked::ListKind::Brackets);
    case TaskKind::Cosine:
        return call("cos");
    case TaskKind::Angle:
        return call("угол");
    case TaskKind::Projection:
        return worked::Tuple({vectors[0]}, "пр", vectors[1]);
    case TaskKind::TriangleArea:
        return worked::Tuple({points(0, 3)}, worked::ListKind::Arguments, "S");
    case TaskKind::ParallelogramArea:
        return call("S");
    case TaskKind::PyramidVolume:
        return worked::Tuple({points(0, 4)}, worked::ListKind::Arguments, "V");
    case TaskKind::ParallelepipedVolume:
        return call("V");
    case TaskKind::Height:
        // The apex and the face are separate arguments, in the order in which Height reads its
        // points.
        return worked::Tuple({points(0, 1), points(1, 3)}, worked::ListKind::Arguments, "h");
    case TaskKind::Collinear:
        return call("коллинеарны");
    case TaskKind::Orthogonal:
        return call("ортогональны");
    case TaskKind::Coplanar:
        return call("компланарны");
    case TaskKind::CoplanarPoints: {
        // Unlike the points of a triangle or a pyramid, these stay separate arguments, because the
        // question is about four points and not one figure.
        std::vector<worked::Expr> named;
        for (std::size_t i = 0; i < 4; ++i)
            named.push_back(points(i, 1));
        return worked::Tuple(std::move(named), worked::ListKind::Arguments, "компланарны");
    }
    // Run handles these two kinds itself and returns before asking for a formula. An empty
    // expression makes its caller fall back to a plain text line.
    case TaskKind::Basis:
    case TaskKind::Flat:
        break;
    }
    return {};
}

template <typename N> void Worker<N>::RecordAnswerLine(const std::string& name, std::string value) {
    // The fallback for an answer without a formula: the name, an equals sign and the value as
    // text.
    worked::Answer answer;
    answer.Name = name;
    answer.Lead = name + " = ";
    answer.Value = std::move(value);
    Items.emplace_back(std::move(answer));
}

template <typename N> std::string Worker<N>::Answer(const Task& task) {
    // Each answer both as the text of its line and as a formula.
    const auto RootAnswer = [this](const Root& r) {
        answer_ = RootValue(r);
        return RootText(r);
    };
    const auto ValueAnswer = [this](const Value& x) {
        answer_ = Leaf(x);
        return Text(x);
    };
    const auto TupleAnswer = [this](const Vec& x) {
        answer_ = TupleOf(x);
        return Tuple(x);
    };
    const auto WordAnswer = [this](std::string word) {
        // Keeps a formula that the working has already stored, as Height does, and uses the word
        // itself only when there is none. This works because Run clears answer_ before each task.
        if (answer_.Kind == worked::Shape::Empty) answer_ = worked::Text(word);
        return word;
    };
    const std::vector<VectorExpression>& v = task.Vectors;
    const std::vector<std::string>& p = task.Points;
    switch (task.Kind) {
    case TaskKind::Coordinates:
        return TupleAnswer(Vector(v[0]));
    case TaskKind::Length:
        return RootAnswer(Length(v[0]));
    case TaskKind::Dot:
        return RootAnswer(Dot(v[0], v[1]));
    case TaskKind::Cross:
        // The answer is a tuple of coordinates, so both vectors are checked for having them before
        // the product is taken.
        NeedCoordinates(v[0]);
        NeedCoordinates(v[1]);
        return TupleAnswer(Cross(v[0], v[1]));
    case TaskKind::Mixed:
        return ValueAnswer(Mixed(v[0], v[1], v[2]));
    case TaskKind::Cosine:
        return RootAnswer(Cosine(v[0], v[1]));
    case TaskKind::Angle: {
        return Angle(v[0], v[1]);
    }
    case TaskKind::Projection: {
        // Only the second vector has to be nonzero, since its length is the divisor. A zero first
        // vector simply projects to 0.
        if (IsZeroVector(v[1]))
            throw Exception("Вектор " + ExpressionText(v[1]) + " нулевой: проекция на него не определена");
        const Root dot = Dot(v[0], v[1]);
        const Root length = Length(v[1]);
        // As with the cosine, a nonzero vector may still have a length too small to represent, and
        // dividing by it has to be prevented separately.
        if (N::IsZeroRoot(length))
            throw Exception("Длина вектора " + ExpressionText(v[1]) +
                            " меньше наименьшего числа: проекция не определена");
        // The projection is a signed number: a scalar product of -8 and a length of 3 give -8/3,
        // which means the first vector points away from the second.
        const Root projection = N::Quotient(dot, length);
        const std::string f = ExpressionText(v[1]);
        const worked::Expr divisor =
            ExactText(length) == Divisor(ExactText(length)) ? RootLeaf(length) : worked::Fence(RootLeaf(length));
        Record(Valued(worked::Chain(worked::Tuple({Name(v[0])}, "пр", Name(v[1])))
                          .Equals(worked::Quotient(worked::Tuple({Name(v[0]), Name(v[1])}, worked::ListKind::Arguments),
                                                   worked::Abs(Name(v[1]))))
                          .Equals(worked::Quotient(RootLeaf(dot), divisor)),
                      projection));
        return RootAnswer(projection);
    }
    case TaskKind::TriangleArea:
        return RootAnswer(TriangleArea(p[0], p[1], p[2]));
    case TaskKind::ParallelogramArea:
        // The key is the task's own name, which Run has just removed from the shown ones, so the
        // area line is written in this section even if it appeared before.
        return RootAnswer(ParallelogramArea(v[0], v[1], TaskText(task)));
    case TaskKind::PyramidVolume:
        return ValueAnswer(PyramidVolume(p));
    case TaskKind::ParallelepipedVolume: {
        const Value mixed = Mixed(v[0], v[1], v[2]);
        // The volume is the mixed product without its sign and, unlike the pyramid's, without the
        // division by six: -12 gives 12.
        const Value volume = N::Sign(mixed) < 0 ? -mixed : mixed;
        Record(
            worked::Chain(worked::Tuple({Name(v[0]), Name(v[1]), Name(v[2])}, worked::ListKind::Arguments, "V"))
                .Equals(worked::Abs(worked::Tuple({Name(v[0]), Name(v[1]), Name(v[2])}, worked::ListKind::Arguments)))
                .Equals(worked::Abs(Leaf(mixed)))
                .Equals(Leaf(volume)));
        return ValueAnswer(volume);
    }
    case TaskKind::Height:
        return WordAnswer(Height(p));
    case TaskKind::Collinear:
        return WordAnswer(Collinear(v[0], v[1]));
    case TaskKind::Orthogonal:
        return WordAnswer(Orthogonal(v[0], v[1]));
    case TaskKind::Coplanar:
        return WordAnswer(Coplanar(v[0], v[1], v[2]));
    case TaskKind::CoplanarPoints:
        // Four points lie in one plane exactly when the three edges from the first of them are
        // coplanar, so the question is handed to the vector test.
        return WordAnswer(Coplanar(PointPair(p[0], p[1]), PointPair(p[0], p[2]), PointPair(p[0], p[3])));
    case TaskKind::Basis:
    case TaskKind::Flat:
        break;
    }
    return {};
}

template <typename N> void Worker<N>::Run(const Task& task) {
    const std::string name = TaskText(task);
    // An empty line separates this section from the one before it; the first section gets none.
    if (!Items.empty()) Say(worked::LineKind::Text, "");
    Say(worked::LineKind::Heading, name + ":");
    // The task's own working is shown in its section even when an earlier one needed it.
    shown_.erase(name);
    shown_.erase("=" + name);
    // Flats and bases write their own results, so they leave here, before the answer formula is
    // put together. Their kinds have no case of their own in Answer or TaskFormula.
    if (task.Kind == TaskKind::Flat) {
        FlatWorker<N>(*this).Run(task.Flat);
        return;
    }
    if (task.Kind == TaskKind::Basis) {
        Basis(task, name);
        return;
    }
    // Has to be cleared before the answer is worked out. A formula left from the previous task
    // would otherwise survive a yes-or-no task and be printed as its result.
    answer_ = {};
    const std::string value = Answer(task);
    const worked::Expr asked = TaskFormula(task);
    // Both sides are needed for an equation. If either is empty, the answer goes out as the text
    // line at the end.
    if (answer_.Kind != worked::Shape::Empty && asked.Kind != worked::Shape::Empty) {
        worked::ChainBuilder chain = worked::Chain(asked);
        // A value with its approximation continues the chain: |AB| = 3√5 ≈ 6.7082.
        if (answer_.Kind == worked::Shape::Chain) {
            for (std::size_t i = 0; i < answer_.Parts.size(); ++i)
                chain =
                    std::move(chain).Is(i == 0 ? worked::Relation::Equal : answer_.RelationAt(i - 1), answer_.Parts[i]);
        } else {
            chain = std::move(chain).Equals(answer_);
        }
        // Marked as the result, which sets this formula apart from the lines of working before it.
        worked::Formula formula(std::move(chain), Style());
        formula.Result = true;
        Items.emplace_back(std::move(formula));
        return;
    }
    RecordAnswerLine(name, value);
}

// The class itself is instantiated with the vectors' members (Vectors.cpp);
// here only the members this file defines, once for each arithmetic.
#define TAVRIX_GEOMETRY_TASK_MEMBERS(N)                                                                                \
    template std::string Worker<N>::RootSteps(const Value&, const Root&);                                              \
    template Worker<N>::Root Worker<N>::Cosine(const VectorExpression&, const VectorExpression&);                      \
    template std::string Worker<N>::Angle(const VectorExpression&, const VectorExpression&);                           \
    template Worker<N>::Root Worker<N>::SymbolicCrossLength(const VectorExpression&, const VectorExpression&,          \
                                                            const std::string&);                                       \
    template Worker<N>::Root Worker<N>::ParallelogramArea(const VectorExpression&, const VectorExpression&,            \
                                                          const std::string&);                                         \
    template Worker<N>::Root Worker<N>::TriangleArea(const std::string&, const std::string&, const std::string&);      \
    template Worker<N>::Value Worker<N>::PyramidVolume(const std::vector<std::string>&);                               \
    template std::string Worker<N>::Height(const std::vector<std::string>&);                                           \
    template std::string Worker<N>::Collinear(const VectorExpression&, const VectorExpression&);                       \
    template std::string Worker<N>::Orthogonal(const VectorExpression&, const VectorExpression&);                      \
    template std::string Worker<N>::Coplanar(const VectorExpression&, const VectorExpression&,                         \
                                             const VectorExpression&);                                                 \
    template void Worker<N>::Basis(const Task&, const std::string&);                                                   \
    template void Worker<N>::RecordAnswerLine(const std::string&, std::string);                                        \
    template std::string Worker<N>::Answer(const Task&);                                                               \
    template worked::Expr Worker<N>::TaskFormula(const Task&);                                                         \
    template void Worker<N>::Run(const Task&);

// The definitions above are templates, so other source files can link only to what is instantiated
// here. A new member that is defined here and used elsewhere has to be added to the macro, which
// then covers both arithmetics.
TAVRIX_GEOMETRY_TASK_MEMBERS(ExactNumbers)
TAVRIX_GEOMETRY_TASK_MEMBERS(FloatNumbers)
#undef TAVRIX_GEOMETRY_TASK_MEMBERS

} // namespace tavrix::geometry
