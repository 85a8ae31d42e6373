# A step of another number of columns.
args: --numbers check
stdin:
1,2
3,4
~
1,2,3
3,4,5
stdout:
stderr:
В матрице шага 1 3 столбца, а в задании 2.
status: 1
