# One matrix only.
args: check
stdin:
1,2
3,4
stdout:
stderr:
Нужно не меньше двух матриц: задание и хотя бы один шаг решения.
status: 1
