# The lines of the entry are joined into one expression.
args: expr
stdin:
1
2
stdout:
Ответ: 12
stderr:
status: 0
