# An empty entry has no operand.
args: expr
stdin:
stdout:
stderr:
Синтаксическая ошибка.
status: 1
