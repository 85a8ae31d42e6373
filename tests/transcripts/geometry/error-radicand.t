# A radicand beyond 10^18 in fraction mode.
args: geometry
stdin:
a = (1234567890123; 1; 1)
|a|
stdout:
stderr:
Слишком большое подкоренное число: выберите режим «Числа».
status: 1
