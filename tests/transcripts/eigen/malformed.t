# An entry that is not a number.
args: eigen
stdin:
1,x
3,4
stdout:
stderr:
'x' is not a valid integer value.
status: 1
