# Two equations in three unknowns: refused, with the plural forms of both counts.
args: --numbers gauss
stdin:
1,2,3,4
5,6,7,8
stdout:
stderr:
В системе 2 уравнения, а неизвестных 3: выберите «Исследование системы».
status: 1
