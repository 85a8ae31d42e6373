# The standard task of three vectors: mixed product, coplanarity, volume.
args: --separator . geometry
stdin:
a = (1; 2; 3)
b = (4; 5; 6)
c = (7; 8; 10)
stdout:
(a,b,c):
(a,b,c) =

1 , 2 , 3 , 
4 , 5 , 6 , 
7 , 8 , 10 , 

 = 1*5*10+7*2*6+4*8*3-7*5*3-4*2*10-1*8*6 = -3
Тройка левая
(a,b,c) = -3

компланарны(a,b,c):
(a,b,c) ≠ 0: векторы не компланарны
компланарны(a,b,c) = нет

V(a,b,c):
V(a,b,c) = |(a,b,c)| = |-3| = 3
V(a,b,c) = 3
stderr:
status: 0
