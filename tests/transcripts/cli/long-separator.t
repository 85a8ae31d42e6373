# The separator must be one character.
args: --separator ab det
stdin:
1,2
3,4
stdout:
stderr:
usage: tavrix-cli [--numbers | --fractions] [--separator C] [--format text|json|latex] COMMAND [FILE]
status: 2
