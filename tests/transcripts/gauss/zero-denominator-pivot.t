# A pivot typed over a zero denominator counts as zero.
args: gauss
stdin:
5/0,1,1
1,1,1
stdout:
Прямой ход
Матрица сингулярна
stderr:
status: 0
