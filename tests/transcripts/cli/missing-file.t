# A file that cannot be read is a usage error.
args: det /nonexistent/tavrix-entry.txt
stdin:
1,2
3,4
stdout:
stderr:
usage: tavrix-cli [--numbers | --fractions] [--separator C] COMMAND [FILE]
status: 2
