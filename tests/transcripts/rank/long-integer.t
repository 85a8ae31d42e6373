# An integer longer than the limit.
args: rank
stdin:
1111111111111111111111111111111
stdout:
stderr:
Слишком длинное число: не более 30 цифр.
status: 1
