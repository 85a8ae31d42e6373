# The golden JSON of det in fractions: written by tools/golden-transcripts.py.
args: --separator . --format json det
stdin:
1,2
3,4
stdout:
{"version":2,"command":"det","mode":"fractions","replaced":false,"weight":9,"heading":{"command":"Определитель","task":"1,2\n3,4","parts":[{"rows":[["1","2"],["3","4"]]}]},"items":[{"type":"block","heading":"","rows":2,"columns":2,"bar":0,"numbers":"fractions","determinant":true,"result":false,"chain":0,"cells":[["1","2"],["3","4"]]},{"type":"formula","text":" = 1*4-3*2 = -2","layout":{"version":1,"root":{"type":"row","items":[{"type":"id","text":"Δ"},{"type":"op","text":"="},{"type":"row","items":[{"type":"row","items":[{"type":"num","text":"1"},{"type":"op","text":"·"},{"type":"num","text":"4"}]},{"type":"op","text":"−"},{"type":"row","items":[{"type":"num","text":"3"},{"type":"op","text":"·"},{"type":"num","text":"2"}]}]},{"type":"op","text":"="},{"type":"row","items":[{"type":"op","text":"−","prefix":true},{"type":"num","text":"2"}]}]}}}],"text":"\n1 , 2 , \n3 , 4 , \n\n = 1*4-3*2 = -2\n","error":null}
stderr:
status: 0
