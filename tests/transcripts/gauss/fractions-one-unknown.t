# One unknown in fraction mode: the matrix before the division and once more after it.
args: gauss
stdin:
3,2
stdout:
Прямой ход
Обратный ход
Единичная матрица

3 ,  | 2 , 


1 ,  | 2/3 , 

X[ 1 ]= 2/3
_______________________________________ 
stderr:
status: 0
