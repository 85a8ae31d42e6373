# The angle with a zero vector.
args: geometry
stdin:
a = (1; 2; 3)
b = (0; 0; 0)
угол(a,b)
stdout:
stderr:
Вектор b нулевой: угол не определён.
status: 1
