# Two parallel lines of the plane, two that coincide, and the distance between parallel lines.
args: geometry
stdin:
L: 3x + 4y - 16 = 0
K: 6x + 8y + 1 = 0
J: y = -3/4x + 4
пересечение(L,K)
пересечение(L,J)
расстояние(L,K)
stdout:
пересечение(L,K):
3x + 4y - 16 = 0, 6x + 8y + 1 = 0
Δ = 3*8 - 6*4 = 0
Прямые параллельны: общей точки нет
пересечение(L,K) = нет

пересечение(L,J):
3x + 4y - 16 = 0, 3x + 4y - 16 = 0
Δ = 3*4 - 3*4 = 0
Прямые совпадают
пересечение(L,J) = L

расстояние(L,K):
Точка прямой L: (0; 4)
расстояние(L,K) = |6*0 + 8*4 + 1|/√(6² + 8²) = 33/√100 = 33/10
расстояние(L,K) = 33/10
stderr:
status: 0
