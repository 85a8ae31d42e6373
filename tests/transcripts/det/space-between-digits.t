# A space between two digits is refused, not removed: «1 2» is no 12.
args: det
stdin:
1 2
3 4
stdout:
stderr:
Между цифрами пробел («1 2»): элементы разделяются запятыми.
status: 1
