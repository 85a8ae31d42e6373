# An inverse of a non-square matrix.
args: matrix
stdin:
A =
1,2,-3
0,1,4
B =
1,0
0,1
4,2
A^-1
stdout:
stderr:
Матрица должна быть квадратной, а в ней 2 строки и 3 столбца.
status: 1
