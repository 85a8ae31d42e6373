# An answer without the matrices it answers.
args: check
stdin:
x1 = 1, x2 = 2
stdout:
stderr:
Нет ни одной матрицы: напишите задание и шаги решения, а ответ — после последней матрицы.
status: 1
