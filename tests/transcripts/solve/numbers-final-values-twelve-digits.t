# The last digits of a value computed in number mode are rounding noise: final values keep 12 significant digits.
args: --numbers solve
stdin:
2.9,2.9,3.86106
0.1,0.37,0.47064
stdout:

2.90 , 2.90 ,  | 3.86 ,  x0.344827586207
0.10 , 0.37 ,  | 0.47 ,  +стр.1 x-0.0344827586207


1.00 , 1.00 ,  | 1.33 ,  +стр.2 x-3.7037037037
0.00 , 0.27 ,  | 0.34 ,  x3.7037037037


1.00 , 0.00 ,  | 0.08 , 
0.00 , 1.00 ,  | 1.25 , 

Ранг матрицы системы = 2, ранг расширенной матрицы = 2
Система имеет единственное решение
X[1]= 0.0814
X[2]= 1.25
stderr:
status: 0
