# Fraction mode: the matrix printed before each row operation, the note on the pivot row.
args: gauss
stdin:
2,1,5
1,3,10
stdout:
Прямой ход

2 , 1 ,  | 5 ,  x-1/2 +стр.2
1 , 3 ,  | 10 , 

Обратный ход

2 , 1 ,  | 5 , 
0 , 5/2 ,  | 15/2 ,  x-2/5 +стр.1

Единичная матрица

2 , 0 ,  | 2 , 
0 , 5/2 ,  | 15/2 , 


1 , 0 ,  | 1 , 
0 , 5/2 ,  | 15/2 , 


1 , 0 ,  | 1 , 
0 , 1 ,  | 3 , 

X[ 1 ]= 1
X[ 2 ]= 3
_______________________________________ 
stderr:
status: 0
