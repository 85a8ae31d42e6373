# A point of 2 coordinates among points of 3.
args: geometry
stdin:
A(1; 2; 3)
B(1; 2)
|AB|
stdout:
stderr:
У точки B 2 координаты, а у A 3.
status: 1
