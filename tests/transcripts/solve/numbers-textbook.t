# The textbook system in number mode: the same exchange, the answers in the 15-digit format.
args: --numbers solve
stdin:
0,1,2
1,1,3
stdout:
стр.1 <-> стр.2
1.00 , 1.00 ,  | 3.00 , 
0.00 , 1.00 ,  | 2.00 , 


1.00 , 1.00 ,  | 3.00 ,  +стр.2 x-1
0.00 , 1.00 ,  | 2.00 , 


1.00 , 0.00 ,  | 1.00 , 
0.00 , 1.00 ,  | 2.00 , 

Ранг матрицы системы = 2, ранг расширенной матрицы = 2
Система имеет единственное решение
X[1]= 1
X[2]= 2
stderr:
status: 0
