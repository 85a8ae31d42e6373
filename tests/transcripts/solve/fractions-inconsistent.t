# Three equations in two unknowns that contradict each other.
args: solve
stdin:
1,1,2
1,-1,0
2,1,4
stdout:

1 , 1 ,  | 2 , 
1 , -1 ,  | 0 ,  +стр.1 x-1
2 , 1 ,  | 4 ,  +стр.1 x-2


1 , 1 ,  | 2 ,  +стр.2 x1/2
0 , -2 ,  | -2 ,  x-1/2
0 , -1 ,  | 0 ,  +стр.2 x-1/2


1 , 0 ,  | 1 , 
0 , 1 ,  | 1 , 
0 , 0 ,  | 1 , 

Ранг матрицы системы = 2, ранг расширенной матрицы = 3
Система несовместна
stderr:
status: 0
