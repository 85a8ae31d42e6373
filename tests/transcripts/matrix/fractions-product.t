# A product: every entry as its sum of products, negative factors bracketed, then the block.
args: matrix
stdin:
A =
1,2,-3
0,1,4
B =
1,0
0,1
4,2

AB
stdout:
AB =
[1,1] = 1*1 + 2*0 + (-3)*4 = -11
[1,2] = 1*0 + 2*1 + (-3)*2 = -4
[2,1] = 0*1 + 1*0 + 4*4 = 16
[2,2] = 0*0 + 1*1 + 4*2 = 9

-11 , -4 , 
16 , 9 , 

Результат:
-11 , -4 , 
16 , 9 , 

stderr:
status: 0
