# A line that cannot be read.
args: geometry
stdin:
A(1; 2; 3)
L: x = 1 + 2t, y = 3s
расстояние(A,L)
stdout:
stderr:
Уравнения прямой L должны быть вида A1x + B1y + C1z + D1 = 0, A2x + B2y + C2z + D2 = 0.
status: 1
