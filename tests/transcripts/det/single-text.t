# A single entry is not converted.
args: --numbers det
stdin:
abc
stdout:
Ответ: abc
stderr:
status: 0
