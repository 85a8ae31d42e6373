# Order 1 is refused.
args: eigen
stdin:
5
stdout:
stderr:
Собственные значения — для квадратной матрицы порядка от 2 до 4, а в ней 1 строка и 1 столбец.
status: 1
