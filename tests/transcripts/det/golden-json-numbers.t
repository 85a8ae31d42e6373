# The golden JSON of det in numbers: written by tools/golden-transcripts.py.
args: --numbers --separator . --format json det
stdin:
1,2
3,4
stdout:
{"version":2,"command":"det","mode":"numbers","replaced":false,"weight":9,"heading":{"command":"Определитель","task":"1,2\n3,4","parts":[{"rows":[["1","2"],["3","4"]]}]},"items":[{"type":"block","heading":"","rows":2,"columns":2,"bar":0,"numbers":"decimals","determinant":true,"result":false,"chain":0,"cells":[["1.00","2.00"],["3.00","4.00"]]},{"type":"formula","text":" = 1.00*4.00-3.00*2.00 = -2.00","layout":{"version":1,"root":{"type":"row","items":[{"type":"id","text":"Δ"},{"type":"op","text":"="},{"type":"row","items":[{"type":"row","items":[{"type":"num","text":"1.00"},{"type":"op","text":"·"},{"type":"num","text":"4.00"}]},{"type":"op","text":"−"},{"type":"row","items":[{"type":"num","text":"3.00"},{"type":"op","text":"·"},{"type":"num","text":"2.00"}]}]},{"type":"op","text":"="},{"type":"row","items":[{"type":"op","text":"−","prefix":true},{"type":"num","text":"2.00"}]}]}}}],"text":"\n1.00 , 2.00 , \n3.00 , 4.00 , \n\n = 1.00*4.00-3.00*2.00 = -2.00\n","error":null}
stderr:
status: 0
