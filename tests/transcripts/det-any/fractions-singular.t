# A column without a pivot keeps its zero on the diagonal.
args: det-any
stdin:
1,2,3
2,4,6
1,0,1
stdout:

1 , 2 , 3 , 
2 , 4 , 6 ,  +стр.1 x-2
1 , 0 , 1 ,  +стр.1 x-1

стр.2 <-> стр.3
1 , 2 , 3 , 
0 , -2 , -2 , 
0 , 0 , 0 , 

Det = -(1*(-2)*0) = 0
stderr:
status: 0
