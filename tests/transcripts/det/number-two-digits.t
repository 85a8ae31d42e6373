# Only two significant digits in the line; a negative entry stands beside the minus.
args: --numbers det
stdin:
12.5,3.14159
-3,4
stdout:

12.50 , 3.14 , 
-3.00 , 4.00 , 

 = 13.00*4.00--3.00*3.10 = 59.00
stderr:
status: 0
