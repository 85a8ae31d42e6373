# --version prints the project's version and nothing else, whatever follows it.
args: --version det
stdin:
1,2
3,4
stdout:
tavrix-cli @VERSION@
stderr:
status: 0
