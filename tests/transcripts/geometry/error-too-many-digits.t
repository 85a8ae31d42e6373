# A coordinate of 31 digits.
args: geometry
stdin:
a = (1234567890123456789012345678901; 1; 1)
|a|
stdout:
stderr:
Слишком длинное число: не более 30 цифр.
status: 1
