# det A ≠ 0, the inverse with its working, each unknown as a row of the inverse times the right-hand sides, then the check A*X = B.
args: matrix-method
stdin:
0,1,2
1,1,3
stdout:
стр.1 <-> стр.2
1 , 1 , 
0 , 1 , 

det A = -(1*1) = -1
det A = -1 ≠ 0, обратная матрица существует
стр.1 <-> стр.2
1 , 1 ,  | 0 , 1 , 
0 , 1 ,  | 1 , 0 , 


1 , 1 ,  | 0 , 1 ,  +стр.2 x-1
0 , 1 ,  | 1 , 0 , 


1 , 0 ,  | -1 , 1 , 
0 , 1 ,  | 1 , 0 , 

Обратная матрица:
-1 , 1 , 
1 , 0 , 

X[1]= (-1)*2 + 1*3 = 1
X[2]= 1*2 + 0*3 = 2
Проверка: A*X = B
[1,1] = 0*1 + 1*2 = 2
[2,1] = 1*1 + 1*2 = 3

2 , 
3 , 

stderr:
status: 0
