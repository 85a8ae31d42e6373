# In number mode a fraction is its quotient.
args: --numbers cramer
stdin:
1/2,1/4,1
1,1,3
stdout:
Det=

0.50 , 0.25 , 
1.00 , 1.00 , 

 = 0.50*1.00-1.00*0.25 = 0.25
Delta1=

1.00 , 0.25 , 
3.00 , 1.00 , 

 = 1.00*1.00-3.00*0.25 = 0.25
Delta2=

0.50 , 1.00 , 
1.00 , 3.00 , 

 = 0.50*3.00-1.00*1.00 = 0.50

X[1]=Delta1/Det= 1.000
X[2]=Delta2/Det= 2.000
stderr:
status: 0
