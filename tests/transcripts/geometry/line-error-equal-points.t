# Two equal points give no line.
args: geometry
stdin:
A(1; 2; 3)
B(1; 2; 3)
прямая(AB)
stdout:
stderr:
Точки A и B совпадают: прямая через них не единственна.
status: 1
