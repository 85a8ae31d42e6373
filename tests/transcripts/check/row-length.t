# A row of the wrong length inside a step.
args: check
stdin:
1,2
3,4
~
1,2
3
stdout:
stderr:
В строке 2 1 элемент, а в первой 2.
status: 1
