# A decimal's exponent is within the digits an entry may have.
args: rank
stdin:
1E31,2
stdout:
stderr:
Показатель степени после E — от -30 до 30.
status: 1
