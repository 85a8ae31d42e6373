# A zero determinant in fraction mode: a non-zero delta over it reduces to 1/0 and the run goes on.
args: cramer
stdin:
1,2,3
2,4,7
stdout:
Det=

1 , 2 , 
2 , 4 , 

 = 1*4-2*2 = 0
Delta1=

3 , 2 , 
7 , 4 , 

 = 3*4-7*2 = -2
Delta2=

1 , 3 , 
2 , 7 , 

 = 1*7-2*3 = 1

X[1]=Delta1/Det= 1/0
X[2]=Delta2/Det= 1/0
stderr:
status: 0
