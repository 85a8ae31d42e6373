# A plane defined twice.
args: geometry
stdin:
P: x + y + z - 1 = 0
P: x = 0
угол(P,P)
stdout:
stderr:
Прямая или плоскость P задана дважды.
status: 1
