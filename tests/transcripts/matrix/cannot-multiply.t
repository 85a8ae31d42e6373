# The columns of the first against the rows of the second, plurals right.
args: matrix
stdin:
A=
1,2,3
4,5,6
B=
1,2,3
4,5,6
AB
stdout:
stderr:
Нельзя умножить матрицу 2×3 на матрицу 2×3: в первой 3 столбца, во второй 2 строки.
status: 1
