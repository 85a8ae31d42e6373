# With a comma as separator it reads and writes decimal commas.
args: --separator , expr
stdin:
1,5*3
stdout:
Ответ: 4,5
stderr:
status: 0
