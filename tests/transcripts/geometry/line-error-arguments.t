# A task on lines with too few arguments.
args: geometry
stdin:
A(1; 2; 3)
расстояние(A)
stdout:
stderr:
Не понимаю задачу «расстояние(A)»: нужно 2 аргумента через запятую.
status: 1
