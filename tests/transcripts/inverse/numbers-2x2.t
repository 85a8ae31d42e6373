# Number mode: blocks in the matrix format, the inverse in the 15-digit format.
args: --numbers inverse
stdin:
2,1
1,3
stdout:

2.00 , 1.00 ,  | 1.00 , 0.00 ,  x0.5
1.00 , 3.00 ,  | 0.00 , 1.00 ,  +стр.1 x-0.5


1.00 , 0.50 ,  | 0.50 , 0.00 ,  +стр.2 x-0.2
0.00 , 2.50 ,  | -0.50 , 1.00 ,  x0.4


1.00 , 0.00 ,  | 0.60 , -0.20 , 
0.00 , 1.00 ,  | -0.20 , 0.40 , 

Обратная матрица:
0.6 , -0.2 , 
-0.2 , 0.4 , 

stderr:
status: 0
