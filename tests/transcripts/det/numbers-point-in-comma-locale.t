# The point is a decimal point also where the locale writes a comma, in lines of commas and of semicolons.
locale: ru_RU.UTF-8
args: --numbers det
stdin:
0.5,1
1;1,5
stdout:

0,50 , 1,00 , 
1,00 , 1,50 , 

 = 0,50*1,50-1,00*1,00 = -0,25
stderr:
status: 0
