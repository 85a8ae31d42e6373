# Spaces only leave an empty entry, which is no number: refused, nothing appended.
args: det
stdin:
   
stdout:
stderr:
'' is not a valid integer value.
status: 1
