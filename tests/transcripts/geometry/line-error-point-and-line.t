# A name that is both a point and a line.
args: geometry
stdin:
A(1; 2)
A: x + y = 0
расстояние(A,A)
stdout:
stderr:
Имя A задано и точкой, и прямой или плоскостью: назовите их по-разному.
status: 1
