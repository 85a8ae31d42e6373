# B must have as many rows as A.
args: matrix
stdin:
A=
1,2
3,4
B=
1,2,3
AX=B
stdout:
stderr:
Нельзя умножить матрицу 2×2 на матрицу 1×3: в первой 2 столбца, во второй 1 строка.
status: 1
