# A zero pivot at k = 1 skips its rows; the eliminations of k = 2 still run.
args: gauss
stdin:
0,1,1,1
1,2,1,2
1,1,2,3
stdout:
Прямой ход
Матрица сингулярна

0 , 1 , 1 ,  | 1 , 
1 , 2 , 1 ,  | 2 ,  x-1/2 +стр.3
1 , 1 , 2 ,  | 3 , 

stderr:
status: 0
