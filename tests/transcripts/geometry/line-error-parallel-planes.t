# A line as two parallel planes.
args: geometry
stdin:
A(1; 2; 3)
L: x + y + z = 1, 2x + 2y + 2z = 5
расстояние(A,L)
stdout:
stderr:
Плоскости прямой L параллельны: прямую они не задают.
status: 1
