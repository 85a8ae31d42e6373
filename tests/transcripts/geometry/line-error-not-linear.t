# An equation of a line of the plane that is not linear.
args: geometry
stdin:
A(1; 2)
L: xy = 1
расстояние(A,L)
stdout:
stderr:
Уравнение прямой L должно быть вида Ax + By + C = 0.
status: 1
