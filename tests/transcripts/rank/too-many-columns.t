# More than 29 columns.
args: rank
stdin:
1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1
stdout:
stderr:
Не более 29 строк и 29 столбцов.
status: 1
