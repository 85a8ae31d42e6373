# Thirty unknowns do not fit the working storage: refused before anything is read or appended.
args: --numbers cramer
stdin:
1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,x
stdout:
stderr:
Слишком большая система: не более 29 неизвестных.
status: 1
