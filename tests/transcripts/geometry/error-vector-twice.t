# A vector defined twice.
args: geometry
stdin:
a = (1; 2)
a = (1; 3)
|a|
stdout:
stderr:
Вектор a задан дважды.
status: 1
