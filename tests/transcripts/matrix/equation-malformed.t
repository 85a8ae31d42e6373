# An equation not of the three forms.
args: matrix
stdin:
A=
1,2
3,4
B=
1
1
AXX=B
stdout:
stderr:
Ошибка в уравнении: ожидается AX=B, XA=B или AXB=C, где A и B — имена матриц, C — выражение без X.
status: 1
