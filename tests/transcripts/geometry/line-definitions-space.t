# Lines in space defined canonically, parametrically and as two planes.
args: geometry
stdin:
L: (x - 1)/2 = (y + 1)/3 = z/4
K: x = 1 + 2t, y = -1 + 3t, z = 2 - t
G: 2x - y + z - 5 = 0, x + y - z + 1 = 0
прямая(L)
прямая(K)
прямая(G)
stdout:
прямая(L):
прямая(L): (x - 1)/2 = (y + 1)/3 = z/4
x = 1 + 2t, y = -1 + 3t, z = 4t

прямая(K):
прямая(K): (x - 1)/2 = (y + 1)/3 = (z - 2)/(-1)
x = 1 + 2t, y = -1 + 3t, z = 2 - t

прямая(G):
s(G) = [n1,n2] = (0; 3; 3), точка прямой при y = 0: (4/3; 0; 7/3)
прямая(G): (x - 4/3)/0 = y/1 = (z - 7/3)/1
x = 4/3, y = t, z = 7/3 + t
stderr:
status: 0
