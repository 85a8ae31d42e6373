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

1 , 2 , 
2 , 4 ,  +стр.1 x-2


1 , 2 , 
0 , 0 , 

det A = 1*0 = 0
stderr:
Матрица A вырождена: обратной матрицы нет.
status: 1
