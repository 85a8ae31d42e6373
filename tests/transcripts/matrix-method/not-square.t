# A system of 2 equations in 3 unknowns.
args: matrix-method
stdin:
1,2,3,4
5,6,7,8
stdout:
stderr:
Матрица должна быть квадратной, а в ней 2 строки и 3 столбца.
status: 1
