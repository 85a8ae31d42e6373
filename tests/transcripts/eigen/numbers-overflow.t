# Number mode: a characteristic polynomial beyond the Double range overflows.
args: --numbers eigen
stdin:
1E200,1
1,-1E200
stdout:
stderr:
Floating point overflow.
status: 1
