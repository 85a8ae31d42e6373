# Tasks on i, j, k alone: k makes the entry one of space.
args: --separator . geometry
stdin:
|i+k|
(2i-j+k,i+j)
stdout:
|i+k|:
i + k = (1; 0; 1)
|i+k| = √(1² + 0² + 1²) = √2 ≈ 1.4142
|i+k| = √2 ≈ 1.4142

(2i-j+k,i+j):
2i - j + k = (2; -1; 1)
i + j = (1; 1; 0)
(2i-j+k,i+j) = 2*1 + (-1)*1 + 1*0 = 1
(2i-j+k,i+j) = 1
stderr:
status: 0
