# A name used but not defined.
args: matrix
stdin:
A =
1,2,-3
0,1,4
B =
1,0
0,1
4,2
A+C
stdout:
stderr:
Матрица C не задана.
status: 1
