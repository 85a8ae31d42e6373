# An equation whose matrix is singular.
args: matrix
stdin:
A=
1,2
2,4
B=
1
1
AX=B
stdout:
X = A^-1*B
A^-1 =

1 , 2 ,  | 1 , 0 , 
2 , 4 ,  | 0 , 1 ,  +стр.1 x-2


1 , 2 ,  | 1 , 0 , 
0 , 0 ,  | -2 , 1 , 

stderr:
Матрица A вырождена: обратной матрицы нет.
status: 1
