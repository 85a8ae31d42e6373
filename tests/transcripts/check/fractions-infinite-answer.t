# An answer of a system with infinitely many solutions cannot be the only one.
args: check
stdin:
1,2,3
2,4,6
~
1,2,3
0,0,0
x1=1,x2=1
stdout:
Шаг 1: верно
Последняя матрица имеет приведённый ступенчатый вид.
Ответ верен
Система имеет бесконечно много решений: этот ответ не может быть единственным.
Итог: все шаги верны, последняя матрица ступенчатая
stderr:
status: 0
