# Several tasks after the definitions, each under its heading as typed: the three ways to write a determinant, «·» and «×» as products, names with digits, Cyrillic look-alikes read as Latin letters (А, Е typed in Cyrillic).
args: matrix
stdin:
А =
1,2
3,4
B1 =
0,1
1,0
det(А)
det A
|A|
A·B1
B1×A
B1+А-Е
B1^-1
stdout:
det(А)

1 , 2 , 
3 , 4 , 

det(A) = 1*4-2*3 = -2
Результат = -2
detA

1 , 2 , 
3 , 4 , 

det A = 1*4-2*3 = -2
Результат = -2
|A|

1 , 2 , 
3 , 4 , 

|A| = 1*4-2*3 = -2
Результат = -2
A·B1
A*B1 =
[1,1] = 1*0 + 2*1 = 2
[1,2] = 1*1 + 2*0 = 1
[2,1] = 3*0 + 4*1 = 4
[2,2] = 3*1 + 4*0 = 3

2 , 1 , 
4 , 3 , 

Результат:
2 , 1 , 
4 , 3 , 

B1×A
B1*A =
[1,1] = 0*1 + 1*3 = 3
[1,2] = 0*2 + 1*4 = 4
[2,1] = 1*1 + 0*3 = 1
[2,2] = 1*2 + 0*4 = 2

3 , 4 , 
1 , 2 , 

Результат:
3 , 4 , 
1 , 2 , 

B1+А-Е
B1+A =

1 , 3 , 
4 , 4 , 

B1+A-E =

0 , 3 , 
4 , 3 , 

Результат:
0 , 3 , 
4 , 3 , 

B1^-1
B1^-1 =
стр.1 <-> стр.2
1 , 0 ,  | 0 , 1 , 
0 , 1 ,  | 1 , 0 , 

Обратная матрица:
0 , 1 , 
1 , 0 , 

Результат:
0 , 1 , 
1 , 0 , 

stderr:
status: 0
