# One unknown: no row operation, one division printed after it.
args: --numbers gauss
stdin:
3,2
stdout:
Прямой ход
Обратный ход
Единичная матрица

1.00 ,  | 0.67

X[ 1 ]= 0.6667
_______________________________________ 
stderr:
status: 0
