# The last pivot is first tested by the backward pass.
args: gauss
stdin:
1,1,2
1,1,3
stdout:
Прямой ход

1 , 1 ,  | 2 ,  x-1/1 +стр.2
1 , 1 ,  | 3 , 

Обратный ход
Матрица сингулярна
stderr:
status: 0
