# A matrix that is not square.
args: eigen
stdin:
1,2,3
4,5,6
stdout:
stderr:
Собственные значения — для квадратной матрицы порядка от 2 до 4, а в ней 2 строки и 3 столбца.
status: 1
