# An equation with z among points of the plane.
args: geometry
stdin:
A(1; 2)
L: x + z = 0
расстояние(A,L)
stdout:
stderr:
В уравнении L есть z, а у точек и векторов задания 2 координаты.
status: 1
