# Side by side and brackets: 3(A+B)^T.
args: matrix
stdin:
A=
1,2,3
4,5,6
B=
1,1,1
1,1,1
3(A+B)^T
stdout:
A+B =

2 , 3 , 4 , 
5 , 6 , 7 , 

(A+B)^T =

2 , 5 , 
3 , 6 , 
4 , 7 , 

3(A+B)^T =

6 , 15 , 
9 , 18 , 
12 , 21 , 

Результат:
6 , 15 , 
9 , 18 , 
12 , 21 , 

stderr:
status: 0
