# A line meets a plane; a line parallel to a plane and one lying in it; two lines in space that meet and two that are skew.
args: geometry
stdin:
P: 2x - y + z - 5 = 0
L: (x - 1)/2 = (y + 1)/3 = z/4
K: x = 1 + 2t, y = -1 + 3t, z = 2 - t
N: x = t, y = 2t, z = 1
I: x = 2 + t, y = 2t, z = 1
S: x = 5, y = t, z = 0
пересечение(L,P)
пересечение(N,P)
пересечение(I,P)
пересечение(L,K)
пересечение(L,S)
stdout:
пересечение(L,P):
x = 1 + 2t, y = -1 + 3t, z = 4t
2(1 + 2t) - (-1 + 3t) + 4t - 5 = 0
5t - 2 = 0
t = 2/5
пересечение(L,P) = (9/5; 1/5; 8/5)

пересечение(N,P):
x = t, y = 2t, z = 1
2t - 2t + 1 - 5 = 0
-4 = 0
Прямая параллельна плоскости
пересечение(N,P) = нет

пересечение(I,P):
x = 2 + t, y = 2t, z = 1
2(2 + t) - 2t + 1 - 5 = 0
0 = 0
Прямая лежит в плоскости
пересечение(I,P) = I

пересечение(L,K):
L: x = 1 + 2t, y = -1 + 3t, z = 4t
K: x = 1 + 2u, y = -1 + 3u, z = 2 - u
(M1M2,s1,s2) = 0
1 + 2t = 1 + 2u
4t = 2 - u
t = 2/5, u = 2/5
пересечение(L,K) = (9/5; 1/5; 8/5)

пересечение(L,S):
L: x = 1 + 2t, y = -1 + 3t, z = 4t
S: x = 5, y = u, z = 0
(M1M2,s1,s2) = -16
Прямые скрещиваются: общей точки нет
пересечение(L,S) = нет
stderr:
status: 0
