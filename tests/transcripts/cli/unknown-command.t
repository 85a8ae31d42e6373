# An unknown command is a usage error.
args: resolve
stdin:
1,2
3,4
stdout:
stderr:
usage: tavrix-cli [--numbers | --fractions] [--separator C] COMMAND [FILE]
status: 2
