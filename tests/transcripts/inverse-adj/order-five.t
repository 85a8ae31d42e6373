# Order 5 and above belong to the Gauss-Jordan inverse.
args: inverse-adj
stdin:
1,1,1,1,1
1,1,1,1,1
1,1,1,1,1
1,1,1,1,1
1,1,1,1,1
stdout:
stderr:
Этим способом — порядок от 1 до 4; для большего порядка выберите «Обратная матрица».
status: 1
