# Powers from 0 to 99.
args: matrix
stdin:
A=
1,2
3,4
A^100
stdout:
stderr:
Ошибка в выражении: после «A^» нужны T, -1 или целое число от 0 до 99.
status: 1
