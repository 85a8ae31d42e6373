# Solve's own answer lines, its line of free unknowns among them, in number mode.
args: --numbers check
stdin:
1,2,0,-1,3
0,0,1,3,1
~
1,2,0,-1,3
0,0,1,3,1
X[1]= 3 - 2*X[2] + X[4]
X[3]= 1 - 3*X[4]
Свободные неизвестные: X[2], X[4]
stdout:
Шаг 1: верно
Последняя матрица имеет приведённый ступенчатый вид.
Ответ верен
Итог: все шаги верны, последняя матрица ступенчатая
stderr:
status: 0
