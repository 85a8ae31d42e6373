# No inverse: no answers.
args: matrix-method
stdin:
1,2,3
2,4,5
stdout:

1 , 2 ,  | 1 , 0 , 
2 , 4 ,  | 0 , 1 ,  +стр.1 x-2


1 , 2 ,  | 1 , 0 , 
0 , 0 ,  | -2 , 1 , 

Матрица вырождена: обратной матрицы нет
stderr:
status: 0
