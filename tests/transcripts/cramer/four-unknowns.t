# Four unknowns have no rule: the message goes to the error box, status 1, nothing appended.
args: cramer
stdin:
1,0,0,0,1
0,1,0,0,2
0,0,1,0,3
0,0,0,1,4
stdout:
stderr:
Правило Крамера — для 2 или 3 неизвестных, а в системе 4 неизвестных: выберите «Исследование системы».
status: 1
