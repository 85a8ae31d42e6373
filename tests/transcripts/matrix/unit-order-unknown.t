# E alone has no order.
args: matrix
stdin:
A=
1,2
3,4
2E
stdout:
stderr:
Не из чего узнать порядок единичной матрицы E: рядом с ней нет матрицы.
status: 1
