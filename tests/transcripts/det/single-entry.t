# A single entry is answered as typed, line break and all.
args: det
stdin:
5

stdout:
Ответ: 5

stderr:
status: 0
