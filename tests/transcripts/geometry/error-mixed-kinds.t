# A vector known by lengths added to one with coordinates.
args: geometry
stdin:
|p| = 2
q = (1; 2; 3)
a = p + q
|a|
stdout:
stderr:
Вектор a складывает векторы с координатами и векторы, заданные длинами: так нельзя.
status: 1
