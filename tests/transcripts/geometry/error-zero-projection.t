# A projection onto a zero vector.
args: geometry
stdin:
a = (1; 2; 3)
b = (0; 0; 0)
пр_b(a)
stdout:
stderr:
Вектор b нулевой: проекция на него не определена.
status: 1
