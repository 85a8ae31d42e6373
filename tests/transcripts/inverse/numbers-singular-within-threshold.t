# A pivot below 1E-12 of the largest entry counts as zero: no inverse, the refusal in the error box.
args: --numbers inverse
stdin:
1,2
0.1,0.2
stdout:

1.00 , 2.00 ,  | 1.00 , 0.00 , 
0.10 , 0.20 ,  | 0.00 , 1.00 ,  +стр.1 x-0.1


1.00 , 2.00 ,  | 1.00 , 0.00 , 
0.00 , 0.00 ,  | -0.10 , 1.00 , 

stderr:
Матрица вырождена: обратной матрицы нет.
status: 1
