# Every matrix command refuses a space between digits before anything is written.
args: rank
stdin:
1,2
3 4,5
stdout:
stderr:
Между цифрами пробел («1 2»): элементы разделяются запятыми.
status: 1
