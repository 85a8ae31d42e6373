# The same matrix in fraction mode.
args: det
stdin:
1,2,3
4,5,6
7,8,10
stdout:

1 , 2 , 3 , 
4 , 5 , 6 , 
7 , 8 , 10 , 

 = 1*5*10+7*2*6+4*8*3-7*5*3-4*2*10-1*8*6 = -3
stderr:
status: 0
