# Order 1 in number mode.
args: --numbers inverse-adj
stdin:
4
stdout:
A^-1 = 1/4 = 0.25
stderr:
status: 0
