# A zero determinant and a zero delta: reducing 0/0 fails after the Delta1 section.
args: cramer
stdin:
1,2,3
2,4,6
stdout:
Det=

1 , 2 , 
2 , 4 , 

 = 1*4-2*2 = 0
Delta1=

3 , 2 , 
6 , 4 , 

 = 3*4-6*2 = 0
stderr:
Division by zero.
status: 1
