# The golden JSON of expr in fractions: written by tools/golden-transcripts.py.
args: --separator . --format json expr
stdin:
2*3^2+sin(0)
stdout:
{"version":2,"command":"expr","mode":"fractions","replaced":true,"weight":0,"heading":{"command":"Вычислить выражение","task":"2*3^2+sin(0)","parts":[{"text":"2*3^2+sin(0)"}]},"items":[{"type":"answer","name":"Ответ","value":"18","equation":true}],"text":"Ответ: 18\n","error":null}
stderr:
status: 0
