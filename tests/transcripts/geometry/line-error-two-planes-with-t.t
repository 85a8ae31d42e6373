# A line as two planes whose first equation has t (a parametric one cut short) is refused, not read past the normal's coordinates.
args: geometry
stdin:
A(1; 2; 3)
K: x = 1 + 2t, z + 1 = 0
расстояние(A,K)
stdout:
stderr:
Уравнения прямой K должны быть вида A1x + B1y + C1z + D1 = 0, A2x + B2y + C2z + D2 = 0.
status: 1
