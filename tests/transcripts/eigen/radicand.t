# A discriminant beyond the radicands of fraction mode: refused with nothing printed.
args: eigen
stdin:
123456789012345678901234567890,1
1,987654321098765432109876543210
stdout:
stderr:
Слишком большое подкоренное число: выберите режим «Числа».
status: 1
