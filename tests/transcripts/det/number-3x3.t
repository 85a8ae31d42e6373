# The six terms in their fixed order; the second shows a31, a12 and a23.
args: --numbers det
stdin:
1,2,3
4,5,6
7,8,10
stdout:

1.00 , 2.00 , 3.00 , 
4.00 , 5.00 , 6.00 , 
7.00 , 8.00 , 10.00 , 

 = 1.00*5.00*10.00+7.00*2.00*6.00+4.00*8.00*3.00-7.00*5.00*3.00-4.00*2.00*10.00-1.00*8.00*6.00 = -3.00
stderr:
status: 0
