# An empty entry: nothing at all.
args: matrix
stdin:

stdout:
stderr:
status: 0
