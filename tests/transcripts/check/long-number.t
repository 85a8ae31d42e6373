# A fraction-mode decimal of more than 30 digits.
args: check
stdin:
1
~
0.1234567890123456789012345678901
stdout:
stderr:
Слишком длинное число: не более 30 цифр.
status: 1
