# A plane through three points of the plane.
args: geometry
stdin:
A(1; 2)
B(2; 3)
C(0; 5)
плоскость(ABC)
stdout:
stderr:
Плоскость — только в пространстве, а у точек задания 2 координаты.
status: 1
