# An answer with too few values.
args: check
stdin:
1,2,3
4,5,6
~
1,2,3
0,-3,-6
x1=1
stdout:
stderr:
В ответе 1 значение, а неизвестных 2.
status: 1
