# A row of the wrong length inside a definition.
args: matrix
stdin:
A=
1,2
B=
1,2,3,4
5,6,7
A
stdout:
stderr:
В матрице B: в строке 2 3 элемента, а в первой 4.
status: 1
