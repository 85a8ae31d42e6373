# A zero pivot at k = 3 of the backward pass: the matrix is singular, and the ranks (2 and 2)
# say the system has infinitely many solutions.
args: --numbers gauss
stdin:
1,2,3,1
4,5,6,2
7,8,9,3
stdout:
Прямой ход

1.00 , 2.00 , 3.00 ,  | 1.00
0.00 , -3.00 , -6.00 ,  | -2.00
7.00 , 8.00 , 9.00 ,  | 3.00


1.00 , 2.00 , 3.00 ,  | 1.00
0.00 , -3.00 , -6.00 ,  | -2.00
0.00 , -6.00 , -12.00 ,  | -4.00


1.00 , 2.00 , 3.00 ,  | 1.00
0.00 , -3.00 , -6.00 ,  | -2.00
0.00 , 0.00 , 0.00 ,  | 0.00

Обратный ход
Матрица сингулярна
Система имеет бесконечно много решений
stderr:
status: 0
