# Decimals typed in fraction mode are exact decimal fractions.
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
Итог: все шаги верны, последняя матрица ступенчатая
stderr:
status: 0
