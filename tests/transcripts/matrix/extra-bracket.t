# A closing bracket too many.
args: matrix
stdin:
A=
1,2
3,4
A+E)
stdout:
stderr:
Ошибка в выражении: лишняя закрывающая скобка после «A+E».
status: 1
