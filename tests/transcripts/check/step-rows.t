# A step of another number of rows.
args: check
stdin:
1,2
3,4

1,2
3,4
5,6
stdout:
stderr:
В матрице шага 1 3 строки, а в задании 2.
status: 1
