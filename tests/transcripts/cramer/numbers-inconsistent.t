# A zero determinant in number mode: a non-zero delta over it is a division by zero.
args: --numbers cramer
stdin:
1,2,3
2,4,7
stdout:
Det=

1.00 , 2.00 , 
2.00 , 4.00 , 

 = 1.00*4.00-2.00*2.00 = 0.00
Delta1=

3.00 , 2.00 , 
7.00 , 4.00 , 

 = 3.00*4.00-7.00*2.00 = -2.00
stderr:
Floating point division by zero.
status: 1
