# An entry that is not a number fails while reading, before anything is appended.
args: --numbers gauss
stdin:
1,2,3
4,x,6
stdout:
stderr:
'x' is not a valid floating point value.
status: 1
