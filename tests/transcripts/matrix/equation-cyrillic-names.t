# A Russian keyboard layout: А, Х and В typed in Cyrillic are the names A, X and B; X may stand on the right.
args: matrix
stdin:
А=
2
В=
4
В=АХ
stdout:

2 , 

det A = 2 = 2
det A = 2 ≠ 0, обратная матрица существует
X = A^-1*B
A^-1 =

2 ,  | 1 ,  x1/2


1 ,  | 1/2 , 

Обратная матрица:
1/2 , 

A^-1*B =
[1,1] = 1/2*4 = 2

2 , 

X =
2 , 

Проверка: A*X = B
[1,1] = 2*2 = 4

4 , 

stderr:
status: 0
