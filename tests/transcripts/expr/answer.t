# A success: the answer line is all the result field holds.
args: expr
stdin:
2*3
stdout:
Ответ: 6
stderr:
status: 0
