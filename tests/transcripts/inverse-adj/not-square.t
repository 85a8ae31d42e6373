# A square matrix only.
args: inverse-adj
stdin:
1,2,3
4,5,6
stdout:
stderr:
Матрица должна быть квадратной, а в ней 2 строки и 3 столбца.
status: 1
