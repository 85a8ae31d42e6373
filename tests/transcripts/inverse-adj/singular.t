# Det = 0: no inverse, the refusal in the error box (status 1).
args: inverse-adj
stdin:
1,2
2,4
stdout:

1 , 2 , 
2 , 4 , 

Det = 1*4-2*2 = 0
stderr:
Матрица вырождена: обратной матрицы нет.
status: 1
