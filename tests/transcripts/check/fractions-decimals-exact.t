# Decimals typed in fraction mode are exact decimal fractions; read as a system, the last matrix says 0 = 1.
args: check
stdin:
2,1
4,3
~
1,0.5
0,1
stdout:
Шаг 1: верно
Последняя матрица ступенчатая, но ещё не приведённая.
Система несовместна: строка 2 последней матрицы — это уравнение 0 = 1
Итог: все шаги верны, последняя матрица ступенчатая
stderr:
status: 0
