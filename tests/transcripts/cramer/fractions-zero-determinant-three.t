# A zero determinant of order 3 whose ranks are 2 and 3: no Delta section, no solution.
args: cramer
stdin:
1,2,3,1
2,4,6,3
1,1,1,1
stdout:
Det=

1 , 2 , 3 , 
2 , 4 , 6 , 
1 , 1 , 1 , 

 = 1*4*1+1*2*6+2*1*3-1*4*3-2*2*1-1*1*6 = 0
Определитель системы равен нулю: правило Крамера неприменимо.
Система несовместна
stderr:
status: 0
