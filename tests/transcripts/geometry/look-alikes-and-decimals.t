# Cyrillic look-alike names, names with digits, decimals with the semicolon in number mode.
args: --numbers --separator , geometry
stdin:
А1(0,5; 1; 2)
M0(1, -1, 2)
|А1M0|
stdout:
|A1M0|:
A1M0 = (1 - 0,5; -1 - 1; 2 - 2) = (0,5; -2; 0)
|A1M0| = √((0,5)² + (-2)² + 0²) = √(4,25) = 2,06155281280883
|A1M0| = 2,06155281280883
Чертёж: на вкладке «Формулы»
stderr:
status: 0
