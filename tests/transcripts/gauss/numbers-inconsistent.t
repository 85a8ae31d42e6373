# The backward pass meets the zero last pivot: the matrix is singular, the row 0 0 | 1 shows no solution.
args: --numbers gauss
stdin:
1,2,3
2,4,7
stdout:
Прямой ход

1.00 , 2.00 ,  | 3.00
0.00 , 0.00 ,  | 1.00

Обратный ход
Матрица сингулярна
Система несовместна
stderr:
status: 0
