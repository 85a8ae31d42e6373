# A row shorter than the first.
args: eigen
stdin:
1,2
3
stdout:
stderr:
В строке 2 1 элемент, а в первой 2.
status: 1
