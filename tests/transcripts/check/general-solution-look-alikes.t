# Unknowns typed on a Russian layout (Cyrillic х) are read as x; a semicolon separates the items.
args: check
stdin:
1,2,0,-1,3
0,0,1,3,1
~
1,2,0,-1,3
0,0,1,3,1
х1 = 3 - 2х2 + х4; х3 = 1 - 3х4
stdout:
Шаг 1: верно
Последняя матрица имеет приведённый ступенчатый вид.
Ответ верен
Итог: все шаги верны, последняя матрица ступенчатая
stderr:
status: 0
