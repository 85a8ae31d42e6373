# Fraction entries are stored as typed; each printed matrix shows them, and the copied right-hand sides, reduced.
args: cramer
stdin:
1/2,1/3,2/2
1/4,1/5,4/2
stdout:
Det=

1/2 , 1/3 , 
1/4 , 1/5 , 

 = 1/2*1/5-1/4*1/3 = 1/60
Delta1=

1 , 1/3 , 
2 , 1/5 , 

 = 1*1/5-2*1/3 = -7/15
Delta2=

1/2 , 1 , 
1/4 , 2 , 

 = 1/2*2-1/4*1 = 3/4

X[1]=Delta1/Det= -28
X[2]=Delta2/Det= 45
stderr:
status: 0
