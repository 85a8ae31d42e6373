# A typed 0/0 fails before anything is appended.
args: det
stdin:
1,0/0
1,1
stdout:
stderr:
Division by zero.
status: 1
