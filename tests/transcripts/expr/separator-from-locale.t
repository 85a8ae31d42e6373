# With no --separator, the locale's decimal separator is read and written.
locale: ru_RU.UTF-8
args: expr
stdin:
1,5*3
stdout:
Ответ: 4,5
stderr:
status: 0
