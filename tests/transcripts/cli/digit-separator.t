# A digit as the decimal separator is a usage error: it would split the numbers.
args: --separator 1 det
stdin:
15,2
3,4
stdout:
stderr:
usage: tavrix-cli [--numbers | --fractions] [--separator C] [--format text|json|latex] COMMAND [FILE]
status: 2
