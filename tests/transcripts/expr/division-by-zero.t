# The evaluator's own message, with the full stop of the error box.
args: expr
stdin:
1/0
stdout:
stderr:
Деление на нуль.
status: 1
