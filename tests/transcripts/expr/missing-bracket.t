# Unbalanced brackets are refused before evaluation.
args: expr
stdin:
sin(1
stdout:
stderr:
Не хватает скобки.
status: 1
