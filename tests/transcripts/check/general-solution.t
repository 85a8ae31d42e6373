# A general solution is put into every equation for any values of its free unknowns.
args: check
stdin:
1,2,0,-1,3
0,0,1,3,1
~
1,2,0,-1,3
0,0,1,3,1
x1 = 3 - 2x2 + x4, x3 = 1 - 3x4
stdout:
Шаг 1: верно
Последняя матрица имеет приведённый ступенчатый вид.
Ответ верен
Итог: все шаги верны, последняя матрица ступенчатая
stderr:
status: 0
