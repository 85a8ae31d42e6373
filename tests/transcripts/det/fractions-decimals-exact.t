# Decimals in fraction mode: 0.2 is 1/5, -1.25 is -5/4, 15E-1 is 3/2.
args: det
stdin:
0.2,-1.25
15E-1,1
stdout:

1/5 , -5/4 , 
3/2 , 1 , 

 = 1/5*1-3/2*-5/4 = 83/40
stderr:
status: 0
