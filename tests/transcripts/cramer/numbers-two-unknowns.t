# Number mode: quotients with three decimals, all of them correct.
args: --numbers cramer
stdin:
1,2,5
3,4,6
stdout:
Det=

1.00 , 2.00 , 
3.00 , 4.00 , 

 = 1.00*4.00-3.00*2.00 = -2.00
Delta1=

5.00 , 2.00 , 
6.00 , 4.00 , 

 = 5.00*4.00-6.00*2.00 = 8.00
Delta2=

1.00 , 5.00 , 
3.00 , 6.00 , 

 = 1.00*6.00-3.00*5.00 = -9.00

X[1]=Delta1/Det= -4.000
X[2]=Delta2/Det= 4.500
stderr:
status: 0
