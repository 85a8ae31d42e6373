# A characteristic polynomial longer than the working size: refused with nothing printed.
args: eigen
stdin:
123456789012345678901234567890,1,0
1,987654321098765432109876543210,1
1,1,123456789012345678901234567891
stdout:
stderr:
Числа в ходе решения длиннее 60 цифр: решите эту задачу в режиме «Числа».
status: 1
