# A point used but not defined.
args: geometry
stdin:
A(1; 2; 3)
B(1; 2; 4)
|AD|
stdout:
stderr:
Точка D не задана.
status: 1
