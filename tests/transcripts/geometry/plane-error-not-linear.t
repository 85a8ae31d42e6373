# An equation of a plane that is not linear.
args: geometry
stdin:
A(1; 2; 3)
P: x^2 + y - 1 = 0
расстояние(A,P)
stdout:
stderr:
Уравнение плоскости P должно быть вида Ax + By + Cz + D = 0.
status: 1
