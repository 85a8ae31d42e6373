# A singular matrix is no error.
args: --numbers det
stdin:
1,2
2,4
stdout:

1.00 , 2.00 , 
2.00 , 4.00 , 

 = 1.00*4.00-2.00*2.00 = 0.00
stderr:
status: 0
