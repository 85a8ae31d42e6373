# Definitions that take no standard task.
args: geometry
stdin:
a = (1; 2; 3)
stdout:
stderr:
Нет задачи: после определений напишите задачу, например |AB|, (a,b) или S(ABC); без задачи решаются четыре точки или два, три, четыре вектора.
status: 1
