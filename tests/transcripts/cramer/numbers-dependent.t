# A zero determinant and a zero delta: zero over zero is an invalid operation.
args: --numbers cramer
stdin:
1,2,3
2,4,6
stdout:
Det=

1.00 , 2.00 , 
2.00 , 4.00 , 

 = 1.00*4.00-2.00*2.00 = 0.00
Delta1=

3.00 , 2.00 , 
6.00 , 4.00 , 

 = 3.00*4.00-6.00*2.00 = 0.00
stderr:
Invalid floating point operation.
status: 1
