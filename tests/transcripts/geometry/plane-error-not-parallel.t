# A distance between planes that are not parallel.
args: geometry
stdin:
P1: x + y + z - 1 = 0
P2: x - y = 0
расстояние(P1,P2)
stdout:
stderr:
Плоскости P1 и P2 не параллельны: расстояние между ними не определено.
status: 1
