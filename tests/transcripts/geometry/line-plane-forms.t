# Lines of the plane: general, slope and canonical definitions; the general form then y = kx + b; a vertical line.
args: geometry
stdin:
L: 3x + 4y - 16 = 0
K: y = 2x + 1
V: x = 3
C: (x - 1)/2 = (y + 1)/(-3)
прямая(L)
прямая(K)
прямая(V)
прямая(C)
stdout:
прямая(L):
прямая(L): 3x + 4y - 16 = 0
y = -3/4x + 4

прямая(K):
прямая(K): 2x - y + 1 = 0
y = 2x + 1

прямая(V):
прямая(V): x - 3 = 0

прямая(C):
прямая(C): 3x + 2y - 1 = 0
y = -3/2x + 1/2
stderr:
status: 0
