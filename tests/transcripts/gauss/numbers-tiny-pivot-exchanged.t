# A pivot of 1E-300 under 1E300 in its column counts as zero (at most 1E-12 times the column's largest): the rows change places.
args: --numbers gauss
stdin:
1E-300,1,1
1E300,1,1
stdout:
Прямой ход
стр.1 <-> стр.2
1E300 , 1.00 ,  | 1.00
0.00 , 1.00 ,  | 1.00


1E300 , 1.00 ,  | 1.00
0.00 , 1.00 ,  | 1.00

Обратный ход

1E300 , 0.00 ,  | 0.00
0.00 , 1.00 ,  | 1.00

Единичная матрица

1.00 , 0.00 ,  | 0.00
0.00 , 1.00 ,  | 1.00


1.00 , 0.00 ,  | 0.00
0.00 , 1.00 ,  | 1.00

X[ 1 ]= 0.0000
X[ 2 ]= 1.0000
_______________________________________ 
stderr:
status: 0
