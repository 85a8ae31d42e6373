# Differences need equal sizes.
args: matrix
stdin:
A =
1,2,-3
0,1,4
B =
1,0
0,1
4,2
A-B
stdout:
stderr:
Нельзя вычесть из матрицы 2×3 матрицу 3×2.
status: 1
