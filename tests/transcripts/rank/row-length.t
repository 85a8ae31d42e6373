# A row shorter than the first, named with its count.
args: rank
stdin:
1,2,3,4
1,2,3
stdout:
stderr:
В строке 2 3 элемента, а в первой 4.
status: 1
