# A plane with no variables.
args: geometry
stdin:
A(1; 2; 3)
P: 5 = 0
расстояние(A,P)
stdout:
stderr:
В уравнении плоскости P нет переменных.
status: 1
