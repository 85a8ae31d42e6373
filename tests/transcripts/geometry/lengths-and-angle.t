# Vectors known by lengths and the angle: the standard task of a and b worked through (p,p), (p,q), |[p,q]|.
args: --separator . geometry
stdin:
|p| = 2
|q| = 3
угол(p,q) = π/3
a = 3p - 2q
b = p + 2q
stdout:
(a,b):
(a,b) = (3p - 2q, p + 2q) = 3(p,p) + 4(p,q) - 4(q,q)
(p,p) = |p|² = 2² = 4
(p,q) = |p|*|q|*cos(π/3) = 2*3*(1/2) = 3
(q,q) = |q|² = 3² = 9
(a,b) = 3*4 + 4*3 - 4*9 = -12
(a,b) = -12

|a|:
(a,a) = (3p - 2q, 3p - 2q) = 9(p,p) - 12(p,q) + 4(q,q)
(a,a) = 9*4 - 12*3 + 4*9 = 36
|a| = √((a,a)) = √36 = 6
|a| = 6

|b|:
(b,b) = (p + 2q, p + 2q) = (p,p) + 4(p,q) + 4(q,q)
(b,b) = 1*4 + 4*3 + 4*9 = 52
|b| = √((b,b)) = √52 = 2√13 ≈ 7.2111
|b| = 2√13 ≈ 7.2111

угол(a,b):
cos(a,b) = (a,b)/(|a|*|b|) = -12/(6*2√13) = -√13/13 ≈ -0.2774
угол(a,b) = arccos(-√13/13) ≈ 106.10°
угол(a,b) = arccos(-√13/13) ≈ 106.10°

S(a,b):
[a,b] = [3p - 2q, p + 2q] = (3*2 - (-2)*1)[p,q] = 8[p,q]
|[p,q]| = |p|*|q|*sin(π/3) = 2*3*(√3/2) = 3√3 ≈ 5.1962
S(a,b) = |8|*|[p,q]| = 24√3 ≈ 41.5692
S(a,b) = 24√3 ≈ 41.5692
stderr:
status: 0
