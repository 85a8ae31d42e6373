# All steps right and the last matrix in reduced form, with a right answer.
args: check
stdin:
1,2,3
3,4,5
~
1,2,3
0,-2,-4
~
1,0,-1
0,1,2
x1 = -1, x2 = 2
stdout:
Шаг 1: верно
Шаг 2: верно
Последняя матрица имеет приведённый ступенчатый вид.
Ответ верен
Итог: все шаги верны, последняя матрица ступенчатая
stderr:
status: 0
