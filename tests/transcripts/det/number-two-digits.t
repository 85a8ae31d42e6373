# The line writes every entry and the value with all the digits its two decimals show; a negative
# entry stands beside the minus.
args: --numbers det
stdin:
12.5,3.14159
-3,4
stdout:

12.50 , 3.14 , 
-3.00 , 4.00 , 

 = 12.50*4.00--3.00*3.14 = 59.42
stderr:
status: 0
