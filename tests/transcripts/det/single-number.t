# A single entry that is a number of the mode is answered as typed.
args: --numbers det
stdin:
2.5
stdout:
Ответ: 2.5
stderr:
status: 0
