# 2A-3B^T+C: each operation one step named as typed.
args: matrix
stdin:
A=
1,2
3,4
B=
1,0
-1,2
C=
1/2,0
0,1/2
2A-3B^T+C
stdout:
2A =

2 , 4 , 
6 , 8 , 

B^T =

1 , -1 , 
0 , 2 , 

3B^T =

3 , -3 , 
0 , 6 , 

2A-3B^T =

-1 , 7 , 
6 , 2 , 

2A-3B^T+C =

-1/2 , 7 , 
6 , 5/2 , 

Результат:
-1/2 , 7 , 
6 , 5/2 , 

stderr:
status: 0
