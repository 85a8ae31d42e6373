# A subtraction beyond 64 bits in the first row operation, after its matrix is printed.
args: gauss
stdin:
1/2147483647,1/2147483646,1
1/2147483645,1/2147483643,1
stdout:
Прямой ход

1/2147483647 , 1/2147483646 ,  | 1 ,  x-2147483647/2147483645 +стр.2
1/2147483645 , 1/2147483643 ,  | 1 , 

stderr:
Integer overflow.
status: 1
