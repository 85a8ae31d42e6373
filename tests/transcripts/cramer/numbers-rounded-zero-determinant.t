# 0.1*0.9 - 0.3*0.3 in Doubles is a few units of the last place, not a determinant: it counts as zero
# (at most 1E-12 times the product of the rows' sums of magnitudes), so no quotient is formed.
args: --numbers cramer
stdin:
0.1,0.3,1
0.3,0.9,3
stdout:
Det=

0.10 , 0.30 , 
0.30 , 0.90 , 

 = 0.10*0.90-0.30*0.30 = 0.00
Определитель системы равен нулю: правило Крамера неприменимо.
Система имеет бесконечно много решений
stderr:
status: 0
