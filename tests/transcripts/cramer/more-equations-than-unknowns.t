# Three equations in two unknowns: refused before anything is appended.
args: --numbers cramer
stdin:
1,2,1
2,-1,7
3,4,6
stdout:
stderr:
В системе 3 уравнения, а неизвестных 2: выберите «Исследование системы».
status: 1
