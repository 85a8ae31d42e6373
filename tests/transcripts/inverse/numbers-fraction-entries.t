# Number mode reads a fraction as its quotient.
args: --numbers inverse
stdin:
1/2,0
0,1/4
stdout:

0.50 , 0.00 ,  | 1.00 , 0.00 ,  x2
0.00 , 0.25 ,  | 0.00 , 1.00 , 


1.00 , 0.00 ,  | 2.00 , 0.00 , 
0.00 , 0.25 ,  | 0.00 , 1.00 ,  x4


1.00 , 0.00 ,  | 2.00 , 0.00 , 
0.00 , 1.00 ,  | 0.00 , 4.00 , 

Обратная матрица:
2 , 0 , 
0 , 4 , 

stderr:
status: 0
