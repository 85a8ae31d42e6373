# Thirty unknowns do not fit the working storage: nothing is read and nothing appended.
args: --numbers cramer
stdin:
1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,x
stdout:
stderr:
status: 0
