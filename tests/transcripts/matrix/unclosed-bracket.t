# A missing closing bracket.
args: matrix
stdin:
A=
1,2
3,4
3(A+E
stdout:
stderr:
Ошибка в выражении: не хватает закрывающей скобки после «3(A+E».
status: 1
