# A first line without a comma has no right-hand side: refused as the course commands refuse it.
args: --numbers gauss
stdin:
5
stdout:
stderr:
В строке системы не менее 2 элементов: коэффициенты и правая часть.
status: 1
