# A name defined twice.
args: matrix
stdin:
A=
1
A=
2
A
stdout:
stderr:
Матрица A задана дважды.
status: 1
