# A plane through a point with a normal, and parallel to two vectors; n(P) and s(L) as vectors; the common factor divided out.
args: geometry
stdin:
M(-3; 2; 7)
P: 2x - y + z - 5 = 0
L: (x - 1)/2 = (y + 1)/3 = z/4
K: x = 1 + 2t, y = -1 + 3t, z = 2 - t
m = (1; 2; 2)
плоскость(M,n(P))
плоскость(M,s(L),s(K))
плоскость(M,m)
stdout:
плоскость(M,n(P)):
2(x + 3) - (y - 2) + (z - 7) = 0
2x - y + z + 1 = 0
плоскость(M,n(P)): 2x - y + z + 1 = 0

плоскость(M,s(L),s(K)):
n = [s(L),s(K)] = (-15; 10; 0)
-15(x + 3) + 10(y - 2) = 0
-15x + 10y - 65 = 0
Сократим на -5:
3x - 2y + 13 = 0
плоскость(M,s(L),s(K)): 3x - 2y + 13 = 0

плоскость(M,m):
(x + 3) + 2(y - 2) + 2(z - 7) = 0
x + 2y + 2z - 15 = 0
плоскость(M,m): x + 2y + 2z - 15 = 0
Чертёж: на вкладке «Формулы»
stderr:
status: 0
