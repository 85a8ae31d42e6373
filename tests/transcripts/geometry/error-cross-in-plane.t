# A cross product in the plane.
args: geometry
stdin:
a = (1; 2)
b = (3; 4)
[a,b]
stdout:
stderr:
Векторное произведение — только в пространстве, а у векторов задания 2 координаты.
status: 1
