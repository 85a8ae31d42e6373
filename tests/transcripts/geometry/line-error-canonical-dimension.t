# A canonical line of the plane among points of space.
args: geometry
stdin:
A(1; 2; 3)
L: (x - 1)/2 = (y + 1)/3
расстояние(A,L)
stdout:
stderr:
У прямой L 2 координаты, а у точек задания 3.
status: 1
