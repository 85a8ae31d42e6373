# An answer with too few values: the steps are checked all the same, and the answer is not.
args: check
stdin:
1,2,3
4,5,6
~
1,2,3
0,-3,-6
x1=1
stdout:
Шаг 1: верно
Последняя матрица ступенчатая, но ещё не приведённая.
Ответ не проверен
В ответе 1 значение, а неизвестных 2.
Итог: все шаги верны, последняя матрица ступенчатая; ответ не проверен
stderr:
status: 0
