# An angle whose cosine is not exact, in fraction mode.
args: geometry
stdin:
|p| = 1
|q| = 1
угол(p,q) = 50°
a = p + q
|a|
stdout:
stderr:
Косинус угла «50°» не выражается точно: задайте угол из 0, π/6, π/4, π/3, π/2, 2π/3, 3π/4, 5π/6, π или выберите режим «Числа».
status: 1
