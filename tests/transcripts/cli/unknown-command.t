# An unknown command is a usage error.
args: resolve
stdin:
1,2
3,4
stdout:
stderr:
usage: tavrix-cli [--numbers | --fractions] [--separator C] [--format text|json|latex] COMMAND [FILE]
status: 2
