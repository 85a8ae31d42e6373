# X is the unknown, defined by nothing.
args: matrix
stdin:
A=
1
X=
2
B=
3
AX=B
stdout:
stderr:
Матрица X — неизвестная уравнения: её не задают.
status: 1
