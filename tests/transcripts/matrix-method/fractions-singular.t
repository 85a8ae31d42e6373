# det A = 0 by elimination: the matrix method does not apply, the refusal in the error box.
args: matrix-method
stdin:
1,2,3
2,4,5
stdout:

1 , 2 , 
2 , 4 ,  +стр.1 x-2


1 , 2 , 
0 , 0 , 

det A = 1*0 = 0
stderr:
det A = 0: матрица системы вырождена, матричный метод неприменим; выберите «Исследование системы».
status: 1
