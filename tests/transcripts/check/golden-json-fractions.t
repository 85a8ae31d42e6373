# The golden JSON of check in fractions: written by tools/golden-transcripts.py.
args: --separator . --format json check
stdin:
1,2,3
3,4,5
~
1,2,3
0,-2,-3
stdout:
{"version":2,"command":"check","mode":"fractions","replaced":false,"weight":9,"heading":{"command":"Проверить решение","task":"1,2,3\n3,4,5\n~\n1,2,3\n0,-2,-3","parts":[{"rows":[["1","2","3"],["3","4","5"]]},{"text":"~"},{"rows":[["1","2","3"],["0","-2","-3"]]}]},"items":[{"type":"line","kind":"verdict","text":"Шаг 1: ошибка"},{"type":"line","kind":"message","text":"Строка 2 не получается из строк предыдущей матрицы."},{"type":"formula","text":"Похоже на стр.2 +стр.1 x-3: в столбце 3 должно быть -4, а записано -3.","kind":"message","layout":{"version":1,"root":{"type":"row","items":[{"type":"text","text":"Похоже на "},{"type":"row","items":[{"type":"row","items":[{"type":"text","text":"стр."},{"type":"num","text":"2"}]},{"type":"op","text":"+"},{"type":"row","items":[{"type":"row","items":[{"type":"text","text":"стр."},{"type":"num","text":"1"}]},{"type":"op","text":"·"},{"type":"fence","open":"(","close":")","body":{"type":"row","items":[{"type":"op","text":"−","prefix":true},{"type":"num","text":"3"}]}}]}]},{"type":"text","text":": "},{"type":"text","text":"в столбце 3 должно быть "},{"type":"row","items":[{"type":"op","text":"−","prefix":true},{"type":"num","text":"4"}]},{"type":"text","text":", а записано "},{"type":"row","items":[{"type":"op","text":"−","prefix":true},{"type":"num","text":"3"}]},{"type":"text","text":"."}]}}},{"type":"block","heading":"","rows":2,"columns":3,"bar":0,"numbers":"fractions","determinant":false,"result":false,"chain":0,"cells":[["1","2","3"],["0","-2","-3"]],"marked":[[2,3]]},{"type":"line","kind":"message","text":"Последняя матрица ступенчатая, но ещё не приведённая."},{"type":"line","kind":"verdict","text":"Итог: 1 ошибка, в шаге 1"}],"text":"Шаг 1: ошибка\nСтрока 2 не получается из строк предыдущей матрицы.\nПохоже на стр.2 +стр.1 x-3: в столбце 3 должно быть -4, а записано -3.\n\n1 , 2 , 3 , \n0 , -2 , -3 , \n\nПоследняя матрица ступенчатая, но ещё не приведённая.\nИтог: 1 ошибка, в шаге 1\n","error":null}
stderr:
status: 0
