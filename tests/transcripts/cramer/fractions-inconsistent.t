# A zero determinant: the Det section, the rule does not apply, and the ranks (1 and 2) say the
# system has no solution; no Delta section, no answer.
args: cramer
stdin:
1,2,3
2,4,7
stdout:
Det=

1 , 2 , 
2 , 4 , 

 = 1*4-2*2 = 0
Определитель системы равен нулю: правило Крамера неприменимо.
Система несовместна
stderr:
status: 0
