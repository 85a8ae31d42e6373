# Three points on one line give no plane.
args: geometry
stdin:
A(1; 2; 3)
B(2; 4; 6)
C(3; 6; 9)
плоскость(ABC)
stdout:
stderr:
Точки A, B, C лежат на одной прямой: плоскость через них не единственна.
status: 1
