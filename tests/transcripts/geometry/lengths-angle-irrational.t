# An angle of π/4 makes the scalar product a sum with a root, exact all the same.
args: --separator . geometry
stdin:
|p| = 1
|q| = 2
угол(p,q) = π/4
a = p + q
(a,q)
ортогональны(a,q)
stdout:
(a,q):
(a,q) = (p + q, q) = (p,q) + (q,q)
(p,q) = |p|*|q|*cos(π/4) = 1*2*(√2/2) = √2 ≈ 1.4142
(q,q) = |q|² = 2² = 4
(a,q) = 1*(√2) + 1*4 = 4 + √2 ≈ 5.4142
(a,q) = 4 + √2 ≈ 5.4142

ортогональны(a,q):
(a,q) ≠ 0: векторы не ортогональны
ортогональны(a,q) = нет
stderr:
status: 0
