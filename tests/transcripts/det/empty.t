# An empty entry field: nothing at all.
args: det
stdin:
stdout:
stderr:
status: 0
