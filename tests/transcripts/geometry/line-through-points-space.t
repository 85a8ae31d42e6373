# A line in space through two points and through a point with a direction: canonical, then parametric; a zero denominator.
args: geometry
stdin:
A(7; 2; 4)
B(7; -1; -2)
M(1; 0; -2)
а = (2; 0; -1)
прямая(AB)
прямая(M,а)
stdout:
прямая(AB):
(x - 7)/(7 - 7) = (y - 2)/(-1 - 2) = (z - 4)/(-2 - 4)
(x - 7)/0 = (y - 2)/(-3) = (z - 4)/(-6)
(x - 7)/0 = (y - 2)/(-1) = (z - 4)/(-2)
прямая(AB): (x - 7)/0 = (y - 2)/(-1) = (z - 4)/(-2)
x = 7, y = 2 - t, z = 4 - 2t

прямая(M,a):
прямая(M,a): (x - 1)/2 = y/0 = (z + 2)/(-1)
x = 1 + 2t, y = 0, z = -2 - t
Чертёж: на вкладке «Формулы»
stderr:
status: 0
