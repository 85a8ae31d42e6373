# A zero determinant in number mode: the Det section, then the verdict from the ranks (1 and 1).
args: --numbers cramer
stdin:
1,2,3
2,4,6
stdout:
Det=

1.00 , 2.00 , 
2.00 , 4.00 , 

 = 1.00*4.00-2.00*2.00 = 0.00
Определитель системы равен нулю: правило Крамера неприменимо.
Система имеет бесконечно много решений
stderr:
status: 0
