# A malformed entry fails before anything is appended.
args: --numbers det
stdin:
1,2
3,x
stdout:
stderr:
'x' is not a valid floating point value.
status: 1
