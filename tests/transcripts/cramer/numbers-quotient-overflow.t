# A quotient beyond the Double range fails when it is rounded to Double.
args: --numbers cramer
stdin:
1E-150,0,1E200
0,1E-150,0
stdout:
Det=

0.00 , 0.00 , 
0.00 , 0.00 , 

 = 0.00*0.00-0.00*0.00 = 0.00
Delta1=

1E200 , 0.00 , 
0.00 , 0.00 , 

 = 1E200*0.00-0.00*0.00 = 1E50
stderr:
Floating point overflow.
status: 1
