# A wrong entry: the likeliest combination and the value the entry should have.
args: check
stdin:
1,2,3
3,4,5

1,2,3
0,-2,-3
stdout:
Шаг 1: ошибка
Строка 2 не получается из строк предыдущей матрицы.
Похоже на стр.2 +стр.1 x-3: в столбце 3 должно быть -4, а записано -3.

1 , 2 , 3 , 
0 , -2 , -3 , 

Последняя матрица ступенчатая, но ещё не приведённая.
Итог: 1 ошибка, в шаге 1
stderr:
status: 0
