# A zero first pivot: no row is exchanged, the forward pass reports it and the run stops.
args: --numbers gauss
stdin:
0,1,1
1,0,2
stdout:
Прямой ход
Матрица сингулярна
stderr:
status: 0
