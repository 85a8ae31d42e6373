# A combination of named vectors and a point pair, coordinate by coordinate.
args: --separator . geometry
stdin:
a = (2; -1; 3)
b = {1, 0, 4}
c = 2i - j + 3k
A(1; 2; 3)
B(3; 1; 5)
d = 2a - 3b + AB
d
2a-3b+AB
stdout:
d:
AB = (3 - 1; 1 - 2; 5 - 3) = (2; -1; 2)
d = 2a - 3b + AB = (2*2 - 3*1 + 2; 2*(-1) - 3*0 + (-1); 2*3 - 3*4 + 2) = (3; -3; -4)
d = (3; -3; -4)

2a-3b+AB:
2a - 3b + AB = (2*2 - 3*1 + 2; 2*(-1) - 3*0 + (-1); 2*3 - 3*4 + 2) = (3; -3; -4)
2a-3b+AB = (3; -3; -4)
Чертёж: на вкладке «Формулы»
stderr:
status: 0
