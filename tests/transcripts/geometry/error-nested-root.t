# The length of such a vector is a root of a sum with a root: refused in fraction mode.
args: geometry
stdin:
|p| = 1
|q| = 2
угол(p,q) = π/4
a = p + q
|a|
stdout:
stderr:
Ответ не выражается одним корнем: выберите режим «Числа».
status: 1
