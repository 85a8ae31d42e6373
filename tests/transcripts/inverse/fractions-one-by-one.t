# Order 1.
args: inverse
stdin:
-3/4
stdout:

-3/4 ,  | 1 ,  x-4/3


1 ,  | -4/3 , 

Обратная матрица:
-4/3 , 

Проверка: A*A^-1 = E
[1,1] = (-3/4)*(-4/3) = 1

1 , 

stderr:
status: 0
