# A zero diagonal entry met by the last pass: the matrix is still printed once more, no answer.
args: gauss
stdin:
0,5
stdout:
Прямой ход
Обратный ход
Единичная матрица
Матрица сингулярна

0 ,  | 5 , 

stderr:
status: 0
