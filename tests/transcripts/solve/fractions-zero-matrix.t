# Every entry zero: no basic unknown, every unknown free, one solution of the fundamental system per unknown.
args: solve
stdin:
0,0,0
0,0,0
stdout:

0 , 0 ,  | 0 , 
0 , 0 ,  | 0 , 

Ранг матрицы системы = 0, ранг расширенной матрицы = 0
Система имеет бесконечно много решений
Свободные неизвестные: X[1], X[2]
Фундаментальная система решений:
e1 = (1; 0)
e2 = (0; 1)
X = c1*e1 + c2*e2
stderr:
status: 0
