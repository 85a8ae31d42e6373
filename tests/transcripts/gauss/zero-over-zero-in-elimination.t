# An entry typed over a zero denominator can make 0/0 during elimination.
args: gauss
stdin:
1,0,1
1/0,1,1
stdout:
Прямой ход

1 , 0 ,  | 1 ,  x-1/0 +стр.2
1/0 , 1 ,  | 1 , 

stderr:
Division by zero.
status: 1
