# A vector used but not defined.
args: geometry
stdin:
a = (1; 2; 3)
|c|
stdout:
stderr:
Вектор c не задан.
status: 1
