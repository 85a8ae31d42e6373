# Three equations in two unknowns (no solution): refused, the third equation is not dropped.
args: gauss
stdin:
1,2,1
2,-1,7
3,4,6
stdout:
stderr:
В системе 3 уравнения, а неизвестных 2: выберите «Исследование системы».
status: 1
