# An empty entry prints nothing.
args: eigen
stdin:
stdout:
stderr:
status: 0
