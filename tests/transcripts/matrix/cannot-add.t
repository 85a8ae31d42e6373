# Sums need equal sizes.
args: matrix
stdin:
A =
1,2,-3
0,1,4
B =
1,0
0,1
4,2
A+B
stdout:
stderr:
Нельзя сложить матрицы 2×3 и 3×2.
status: 1
