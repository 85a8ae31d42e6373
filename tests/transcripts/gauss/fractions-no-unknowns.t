# No unknowns in fraction mode: the last pass still prints its (empty) matrix.
args: gauss
stdin:
5
stdout:
Прямой ход
Обратный ход
Единичная матрица


_______________________________________ 
stderr:
status: 0
