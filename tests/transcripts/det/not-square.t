# Two rows of three entries: refused as the course commands refuse a matrix that is not square.
args: det
stdin:
1,2,3
4,5,6
stdout:
stderr:
Матрица должна быть квадратной, а в ней 2 строки и 3 столбца.
status: 1
