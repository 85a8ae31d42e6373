# The height onto a face of three points on one line.
args: geometry
stdin:
A(0; 0; 0)
B(1; 1; 1)
C(2; 2; 2)
D(1; 0; 0)
h(D,ABC)
stdout:
stderr:
Точки A, B, C лежат на одной прямой: грани нет.
status: 1
