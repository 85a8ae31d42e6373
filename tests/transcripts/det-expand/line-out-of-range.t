# A row the matrix does not have.
args: det-expand
stdin:
1,2
3,4
по строке 3
stdout:
stderr:
Строки 3 нет: в матрице 2 строки.
status: 1
