# A coordinate that is not a number is named with its place.
args: geometry
stdin:
A(1; (2; 3)
B(1; 2; 3)
|AB|
stdout:
stderr:
Не понимаю число «(2» у точки A.
status: 1
