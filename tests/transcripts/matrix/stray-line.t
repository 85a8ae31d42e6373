# A row outside any definition.
args: matrix
stdin:
A=
1,2

3,4
A
stdout:
stderr:
Строка 4 не относится ни к одной матрице: перед строками матрицы напишите её имя, например «A =».
status: 1
