# Order 5 is refused, the plural forms agreeing.
args: eigen
stdin:
1,0,0,0,0
0,1,0,0,0
0,0,1,0,0
0,0,0,1,0
0,0,0,0,1
stdout:
stderr:
Собственные значения — для квадратной матрицы порядка от 2 до 4, а в ней 5 строк и 5 столбцов.
status: 1
