# A column the matrix does not have.
args: det-expand
stdin:
1,2
3,4
по столбцу 5
stdout:
stderr:
Столбца 5 нет: в матрице 2 столбца.
status: 1
