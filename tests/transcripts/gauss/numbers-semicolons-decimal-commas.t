# A line of semicolons separates its entries by them; its commas are decimal commas, and its semicolons count the unknowns.
args: --numbers gauss
stdin:
0,2; 0,5; 1,9
1; 1; 5
stdout:
Прямой ход

0.20 , 0.50 ,  | 1.90
0.00 , -1.50 ,  | -4.50

Обратный ход

0.20 , 0.00 ,  | 0.40
0.00 , -1.50 ,  | -4.50

Единичная матрица

1.00 , 0.00 ,  | 2.00
0.00 , -1.50 ,  | -4.50


1.00 , 0.00 ,  | 2.00
0.00 , 1.00 ,  | 3.00

X[ 1 ]= 2.0000
X[ 2 ]= 3.0000
_______________________________________ 
stderr:
status: 0
