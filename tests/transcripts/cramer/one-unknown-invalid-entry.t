# One unknown has no rule and appends nothing, but its entries are still read and converted.
args: cramer
stdin:
4,x
stdout:
stderr:
'x' is not a valid integer value.
status: 1
