# The example of the README: a 2 by 2 determinant in fraction mode.
args: det
stdin:
1,2
3,4
stdout:

1 , 2 , 
3 , 4 , 

 = 1*4-3*2 = -2
stderr:
status: 0
