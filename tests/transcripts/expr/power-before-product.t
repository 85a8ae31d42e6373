# The power binds tighter than the product and the quotient: 2*3^2 - 8/2^2 + 2^3^2 is 18 - 2 + 64.
args: expr
stdin:
2*3^2-8/2^2+2^3^2
stdout:
Ответ: 80
stderr:
status: 0
