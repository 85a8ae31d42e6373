# An expression that cannot be read names the place.
args: matrix
stdin:
A=
1,2
3,4
2A+*A
stdout:
stderr:
Ошибка в выражении: непонятный знак «*» после «2A+».
status: 1
