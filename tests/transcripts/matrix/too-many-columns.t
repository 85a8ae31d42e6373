# 29 columns at most.
args: matrix
stdin:
A=
1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1
A
stdout:
stderr:
В матрице A: не более 29 строк и 29 столбцов.
status: 1
