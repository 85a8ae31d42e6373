# Twenty-one columns in one row: the singular form after 21.
args: eigen
stdin:
1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1
stdout:
stderr:
Собственные значения — для квадратной матрицы порядка от 2 до 4, а в ней 1 строка и 21 столбец.
status: 1
