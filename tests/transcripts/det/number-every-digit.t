# A determinant of 297 is 297.00, every entry of the line written with all its digits.
args: --numbers det
stdin:
20,3
1,15
stdout:

20.00 , 3.00 , 
1.00 , 15.00 , 

 = 20.00*15.00-1.00*3.00 = 297.00
stderr:
status: 0
