# The forward pass subtracts the product unreduced, so this subtraction leaves 64 bits (reduced first, it would fit).
args: gauss
stdin:
7/1292509,1/1292509,1
1/982530,1/2325267,1
stdout:
Прямой ход

7/1292509 , 1/1292509 ,  | 1 ,  x-1292509/6877710 +стр.2
1/982530 , 1/2325267 ,  | 1 , 

stderr:
Integer overflow.
status: 1
