# A decimal's mantissa counts its digits: 31 of them are too long.
args: rank
stdin:
1.000000000000000000000000000001,2
stdout:
stderr:
Слишком длинное число: не более 30 цифр.
status: 1
