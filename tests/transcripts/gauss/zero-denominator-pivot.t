# A pivot typed over a zero denominator counts as zero: the row below changes places with it,
# and the elimination then divides by zero.
args: gauss
stdin:
5/0,1,1
1,1,1
stdout:
Прямой ход
стр.1 <-> стр.2
1 , 1 ,  | 1 , 
1/0 , 1 ,  | 1 , 


1 , 1 ,  | 1 ,  x-1/0 +стр.2
1/0 , 1 ,  | 1 , 

stderr:
Division by zero.
status: 1
