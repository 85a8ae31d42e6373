# A first line without a comma: the three headings and the separator.
args: --numbers gauss
stdin:
5
stdout:
Прямой ход
Обратный ход
Единичная матрица
_______________________________________ 
stderr:
status: 0
