# Number mode takes entries beyond fraction mode's sizes.
args: --numbers eigen
stdin:
1E200,1
1,-1E200
stdout:
stderr:
Floating point overflow.
status: 1
