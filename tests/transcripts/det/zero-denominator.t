# x/0 is carried as 1/0.
args: det
stdin:
3/0,1
0,1
stdout:

1/0 , 1 , 
0 , 1 , 

 = 1/0*1-0*1 = 1/0
stderr:
status: 0
