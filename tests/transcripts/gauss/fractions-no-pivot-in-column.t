# Column 1 is zero in every row: no row to exchange with, so the matrix is singular; the ranks (2 and 3) say no solution.
args: gauss
stdin:
0,1,1,1
0,2,1,2
0,1,2,3
stdout:
Прямой ход
Матрица сингулярна
Система несовместна
stderr:
status: 0
