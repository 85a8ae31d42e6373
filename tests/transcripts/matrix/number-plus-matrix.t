# A number and a matrix cannot be added.
args: matrix
stdin:
A=
1,2
3,4
A+1
stdout:
stderr:
Нельзя сложить матрицу 2×2 и число.
status: 1
