# A zero pivot with no row below to exchange with in a consistent system: infinitely many solutions.
args: --numbers gauss
stdin:
0,1,1
0,2,2
stdout:
Прямой ход
Матрица сингулярна
Система имеет бесконечно много решений
stderr:
status: 0
