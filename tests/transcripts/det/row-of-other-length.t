# A second row shorter than the first is refused before anything is appended.
args: --numbers det
stdin:
1,2
3
stdout:
stderr:
В строке 2 1 элемент, а в первой 2.
status: 1
