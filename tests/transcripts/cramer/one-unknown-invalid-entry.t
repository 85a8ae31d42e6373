# One unknown has no rule: refused in the error box before any entry is read.
args: cramer
stdin:
4,x
stdout:
stderr:
Правило Крамера — для 2 или 3 неизвестных, а в системе 1 неизвестное: выберите «Исследование системы».
status: 1
