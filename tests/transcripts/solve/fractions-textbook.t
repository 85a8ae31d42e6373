# The first pivot is zero: the rows are exchanged and the system solved (x = 1, y = 2).
args: solve
stdin:
0,1,2
1,1,3
stdout:
стр.1 <-> стр.2
1 , 1 ,  | 3 , 
0 , 1 ,  | 2 , 


1 , 1 ,  | 3 ,  +стр.2 x-1
0 , 1 ,  | 2 , 


1 , 0 ,  | 1 , 
0 , 1 ,  | 2 , 

Ранг матрицы системы = 2, ранг расширенной матрицы = 2
Система имеет единственное решение
X[1]= 1
X[2]= 2
stderr:
status: 0
