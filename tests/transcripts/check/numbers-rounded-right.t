# Number mode: values rounded by hand to two decimals are right.
args: --numbers check
stdin:
3,1,2
1,1,1
~
3,1,2
0,0.67,0.33
stdout:
Шаг 1: верно
Последняя матрица ступенчатая, но ещё не приведённая.
Итог: все шаги верны, последняя матрица ступенчатая
stderr:
status: 0
