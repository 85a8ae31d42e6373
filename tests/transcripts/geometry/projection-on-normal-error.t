# A projection on the normal of a plane that is not defined.
args: geometry
stdin:
e = (1; 1; 1)
пр_n(Q)(e)
stdout:
stderr:
Плоскость Q не задана: плоскость — это её имя или три точки, например ABC.
status: 1
