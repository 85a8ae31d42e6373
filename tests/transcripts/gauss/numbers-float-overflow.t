# A product beyond the Double range fails when it is rounded to Double.
args: --numbers gauss
stdin:
1,1E300,1
1E11,1,1
stdout:
Прямой ход
stderr:
Floating point overflow.
status: 1
