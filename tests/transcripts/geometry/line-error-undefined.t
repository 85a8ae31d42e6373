# A line that is not defined.
args: geometry
stdin:
M(1; 2; 3)
расстояние(M,Q)
stdout:
stderr:
Плоскость или прямая Q не задана.
status: 1
