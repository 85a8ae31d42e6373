# Four entries on the first line are refused with a line.
args: det
stdin:
1,2,3,4
5,6,7,8
stdout:
Только матрицы размера до 3х3
stderr:
status: 0
