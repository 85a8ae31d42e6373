# Number mode: the column with the most zeros, 3 by 3 complements by the six-term rule.
args: --numbers det-expand
stdin:
1.5,0,2,1
2,0,0,3
0,1,1,0
1,0,1,1
stdout:

1.50 , 0.00 , 2.00 , 1.00 , 
2.00 , 0.00 , 0.00 , 3.00 , 
0.00 , 1.00 , 1.00 , 0.00 , 
1.00 , 0.00 , 1.00 , 1.00 , 

Разложение по столбцу 2:
Det = 1*A[3,2]
A[3,2] = (-1)^(3+2) * M[3,2] = -(1.5*0*1+1*2*3+2*1*1-1*0*1-2*2*1-1.5*1*3) = 0.5
Det = 1*0.5 = 0.5
stderr:
status: 0
