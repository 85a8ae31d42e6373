# The last pivot is first tested by the backward pass; no row is left below it to exchange with,
# so the matrix is singular and the ranks (1 and 2) say there is no solution.
args: gauss
stdin:
1,1,2
1,1,3
stdout:
Прямой ход

1 , 1 ,  | 2 ,  x-1/1 +стр.2
1 , 1 ,  | 3 , 

Обратный ход
Матрица сингулярна
Система несовместна
stderr:
status: 0
