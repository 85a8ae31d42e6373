# Fraction mode: the three determinants written out, then the quotients.
args: cramer
stdin:
1,2,5
3,4,6
stdout:
Det=

1 , 2 , 
3 , 4 , 

 = 1*4-3*2 = -2
Delta1=

5 , 2 , 
6 , 4 , 

 = 5*4-6*2 = 8
Delta2=

1 , 5 , 
3 , 6 , 

 = 1*6-3*5 = -9

X[1]=Delta1/Det= -4
X[2]=Delta2/Det= 9/2
stderr:
status: 0
