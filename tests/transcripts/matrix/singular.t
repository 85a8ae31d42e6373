# A singular matrix to invert: the working so far, then the error box.
args: matrix
stdin:
A=
1,2
2,4
A^-1
stdout:
A^-1 =

1 , 2 ,  | 1 , 0 , 
2 , 4 ,  | 0 , 1 ,  +стр.1 x-2


1 , 2 ,  | 1 , 0 , 
0 , 0 ,  | -2 , 1 , 

stderr:
Матрица A вырождена: обратной матрицы нет.
status: 1
