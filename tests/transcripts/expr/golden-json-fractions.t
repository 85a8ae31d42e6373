# The golden JSON of expr in fractions: written by tools/golden-transcripts.py.
args: --separator . --format json expr
stdin:
2*3^2+sin(0)
stdout:
{"version":2,"command":"expr","mode":"fractions","replaced":true,"weight":1,"heading":{"command":"Вычислить выражение","task":"2*3^2+sin(0)","parts":[{"text":"2*3^2+sin(0)"}]},"items":[{"type":"formula","text":"Ответ: 18","result":true,"layout":{"version":1,"root":{"type":"row","items":[{"type":"text","text":"Ответ: "},{"type":"num","text":"18"}]}}}],"text":"Ответ: 18\n","error":null}
stderr:
status: 0
