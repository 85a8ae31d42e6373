# Order 1: the reciprocal in one line.
args: inverse-adj
stdin:
-2/3
stdout:
A^-1 = 1/(-2/3) = -3/2
stderr:
status: 0
