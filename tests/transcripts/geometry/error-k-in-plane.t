# k beside a vector of the plane.
args: geometry
stdin:
a = (1; 2)
|a+k|
stdout:
stderr:
Единичный вектор k — только в пространстве, а у a 2 координаты.
status: 1
