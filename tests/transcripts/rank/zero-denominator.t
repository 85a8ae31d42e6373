# A zero denominator is refused, not read as a number.
args: rank
stdin:
1,2/0
stdout:
stderr:
Division by zero.
status: 1
