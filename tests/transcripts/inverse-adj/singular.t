# Det = 0: no inverse.
args: inverse-adj
stdin:
1,2
2,4
stdout:

1 , 2 , 
2 , 4 , 

Det = 1*4-2*2 = 0
Матрица вырождена: обратной матрицы нет
stderr:
status: 0
