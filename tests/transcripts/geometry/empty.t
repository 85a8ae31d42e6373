# An empty entry: nothing at all.
args: geometry
stdin:
stdout:
stderr:
status: 0
