# A definition's decimal entries are their exact fractions.
args: matrix
stdin:
A=
0.5,1
1,1.25
A
stdout:
Результат:
1/2 , 1 , 
1 , 5/4 , 

stderr:
status: 0
