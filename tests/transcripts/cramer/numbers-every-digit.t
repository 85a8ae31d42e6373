# The quotients 23/11 and 8/11 with all three decimals correct.
args: --numbers cramer
stdin:
3,1,7
1,4,5
stdout:
Det=

3.00 , 1.00 , 
1.00 , 4.00 , 

 = 3.00*4.00-1.00*1.00 = 11.00
Delta1=

7.00 , 1.00 , 
5.00 , 4.00 , 

 = 7.00*4.00-5.00*1.00 = 23.00
Delta2=

3.00 , 7.00 , 
1.00 , 5.00 , 

 = 3.00*5.00-1.00*7.00 = 8.00

X[1]=Delta1/Det= 2.091
X[2]=Delta2/Det= 0.727
stderr:
status: 0
