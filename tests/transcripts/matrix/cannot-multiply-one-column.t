# One column, three rows.
args: matrix
stdin:
A=
1
2
B=
1,2
3,4
5,6
AB
stdout:
stderr:
Нельзя умножить матрицу 2×1 на матрицу 3×2: в первой 1 столбец, во второй 3 строки.
status: 1
