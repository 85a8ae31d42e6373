# E is the unit matrix.
args: matrix
stdin:
E=
1
E
stdout:
stderr:
Имя E занято единичной матрицей: назовите матрицу другой буквой.
status: 1
