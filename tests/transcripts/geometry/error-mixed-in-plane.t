# A mixed product in the plane.
args: geometry
stdin:
a = (1; 2)
b = (3; 4)
c = (1; 1)
(a,b,c)
stdout:
stderr:
Смешанное произведение — только в пространстве, а у векторов задания 2 координаты.
status: 1
