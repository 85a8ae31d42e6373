# A task that stops short.
args: geometry
stdin:
a = (1; 2; 3)
2a+
stdout:
stderr:
Не понимаю задачу «2a+»: задача обрывается после «2a+».
status: 1
