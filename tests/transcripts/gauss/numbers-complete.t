# Number mode: every row operation printed after the change, answers with all four decimals correct.
args: --numbers gauss
stdin:
2,1,5
1,3,10
stdout:
Прямой ход

2.00 , 1.00 ,  | 5.00
0.00 , 2.50 ,  | 7.50

Обратный ход

2.00 , 0.00 ,  | 2.00
0.00 , 2.50 ,  | 7.50

Единичная матрица

1.00 , 0.00 ,  | 1.00
0.00 , 2.50 ,  | 7.50


1.00 , 0.00 ,  | 1.00
0.00 , 1.00 ,  | 3.00

X[ 1 ]= 1.0000
X[ 2 ]= 3.0000
_______________________________________ 
stderr:
status: 0
