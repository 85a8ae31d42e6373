# A column without a pivot: the working so far, then the refusal in the error box (status 1).
args: inverse
stdin:
1,2
2,4
stdout:

1 , 2 ,  | 1 , 0 , 
2 , 4 ,  | 0 , 1 ,  +стр.1 x-2


1 , 2 ,  | 1 , 0 , 
0 , 0 ,  | -2 , 1 , 

stderr:
Матрица вырождена: обратной матрицы нет.
status: 1
