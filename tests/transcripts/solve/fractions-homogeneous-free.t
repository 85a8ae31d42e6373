# Every constant zero: the first term carries the sign; an unknown with no coefficient left is written as 0.
args: solve
stdin:
1,-1,0,0
0,0,1,0
stdout:

1 , -1 , 0 ,  | 0 , 
0 , 0 , 1 ,  | 0 , 

Ранг матрицы системы = 2, ранг расширенной матрицы = 2
Система имеет бесконечно много решений
X[1]= X[2]
X[3]= 0
Базисные неизвестные: X[1], X[3]
Свободная неизвестная: X[2]
Фундаментальная система решений:
e1 = (1; 1; 0)
X = c1*e1
stderr:
status: 0
