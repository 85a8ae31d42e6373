# A command must be named.
args: --numbers
stdin:
1,2
3,4
stdout:
stderr:
usage: tavrix-cli [--numbers | --fractions] [--separator C] COMMAND [FILE]
status: 2
