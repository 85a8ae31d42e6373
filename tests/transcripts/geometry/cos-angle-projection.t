# The cosine, the angle (table and arccos), the projection in both spellings.
args: --separator . geometry
stdin:
a = (1; 1; 0)
b = (1; 0; 0)
c = (2; 1; 3)
cos(a,b)
угол(a,b)
угол(c,b)
пр_b(c)
пр_a c
stdout:
cos(a,b):
(a,b) = 1*1 + 1*0 + 0*0 = 1
|a| = √(1² + 1² + 0²) = √2 ≈ 1.4142
|b| = √(1² + 0² + 0²) = √1 = 1
cos(a,b) = (a,b)/(|a|*|b|) = 1/(√2*1) = √2/2 ≈ 0.7071
cos(a,b) = √2/2 ≈ 0.7071

угол(a,b):
угол(a,b) = arccos(√2/2) = π/4
угол(a,b) = π/4

угол(c,b):
(c,b) = 2*1 + 1*0 + 3*0 = 2
|c| = √(2² + 1² + 3²) = √14 ≈ 3.7417
cos(c,b) = (c,b)/(|c|*|b|) = 2/(√14*1) = √14/7 ≈ 0.5345
угол(c,b) = arccos(√14/7) ≈ 57.69°
угол(c,b) = arccos(√14/7) ≈ 57.69°

пр_b(c):
пр_b(c) = (c,b)/|b| = 2/1 = 2
пр_b(c) = 2

пр_a(c):
(c,a) = 2*1 + 1*1 + 3*0 = 3
пр_a(c) = (c,a)/|a| = 3/√2 = 3√2/2 ≈ 2.1213
пр_a(c) = 3√2/2 ≈ 2.1213
stderr:
status: 0
