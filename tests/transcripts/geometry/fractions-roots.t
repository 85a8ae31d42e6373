# Fraction coordinates: a root of a fraction in lowest terms, never in a denominator.
args: --separator . geometry
stdin:
a = (1/2; 1/3; 0)
b = (1; 1; 1)
|a|
пр_b(a)
stdout:
|a|:
|a| = √((1/2)² + (1/3)² + 0²) = √(13/36) = √13/6 ≈ 0.6009
|a| = √13/6 ≈ 0.6009

пр_b(a):
(a,b) = 1/2*1 + 1/3*1 + 0*1 = 5/6
|b| = √(1² + 1² + 1²) = √3 ≈ 1.7321
пр_b(a) = (a,b)/|b| = 5/6/√3 = 5√3/18 ≈ 0.4811
пр_b(a) = 5√3/18 ≈ 0.4811
stderr:
status: 0
