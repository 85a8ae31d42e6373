# An entry typed as 0/0 fails while it is read and reduced.
args: gauss
stdin:
1,0/0,1
1,1,1
stdout:
stderr:
Division by zero.
status: 1
