# A point defined twice.
args: geometry
stdin:
A(1; 2; 3)
A(1; 2; 4)
|AA|
stdout:
stderr:
Точка A задана дважды.
status: 1
