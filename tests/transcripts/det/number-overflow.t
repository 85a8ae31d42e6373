# A determinant beyond the Double range: the block stays, no formula line.
args: --numbers det
stdin:
1e300,1e300
-1e300,1e300
stdout:

1E300 , 1E300 , 
-1E300 , 1E300 , 

stderr:
Floating point overflow.
status: 1
