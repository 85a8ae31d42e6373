# Number mode writes every entry and the value with two decimals, all of them correct.
args: --numbers det
stdin:
1,2
3,4
stdout:

1.00 , 2.00 , 
3.00 , 4.00 , 

 = 1.00*4.00-3.00*2.00 = -2.00
stderr:
status: 0
