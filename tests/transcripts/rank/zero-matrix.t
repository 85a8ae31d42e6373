# A matrix of zeros: rank 0, nothing to print but the matrix.
args: --numbers rank
stdin:
0,0
0,0
0,0
stdout:

0.00 , 0.00 , 
0.00 , 0.00 , 
0.00 , 0.00 , 

Ранг = 0
stderr:
status: 0
