# Decimals in the expression, with the point or the comma; a unary minus takes the number.
args: --numbers matrix
stdin:
A=
1,2
3,4
-0.5A + 1,5E
stdout:
-0.5A =

-0.50 , -1.00 , 
-1.50 , -2.00 , 

1,5E =

1.50 , 0.00 , 
0.00 , 1.50 , 

-0.5A+1,5E =

1.00 , -1.00 , 
-1.50 , -0.50 , 

Результат:
1 , -1 , 
-1.5 , -0.5 , 

stderr:
status: 0
