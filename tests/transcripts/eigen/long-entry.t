# An entry beyond the digits fraction mode reads.
args: eigen
stdin:
1234567890123456789012345678901,1
1,1
stdout:
stderr:
Слишком длинное число: не более 30 цифр.
status: 1
