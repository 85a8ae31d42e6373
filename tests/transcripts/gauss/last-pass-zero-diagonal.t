# A zero diagonal entry met by the last pass: the matrix is still printed once more, no answer,
# then the verdict from the ranks.
args: gauss
stdin:
0,5
stdout:
Прямой ход
Обратный ход
Единичная матрица
Матрица сингулярна

0 ,  | 5 , 

Система несовместна
stderr:
status: 0
