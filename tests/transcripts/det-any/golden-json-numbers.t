# The golden JSON of det-any in numbers: written by tools/golden-transcripts.py.
args: --numbers --separator . --format json det-any
stdin:
0,2,1
1,1,1
2,1,3
stdout:
{"version":2,"command":"det-any","mode":"numbers","replaced":false,"weight":40,"heading":{"command":"Определитель любого порядка","task":"0,2,1\n1,1,1\n2,1,3","parts":[{"rows":[["0","2","1"],["1","1","1"],["2","1","3"]]}]},"items":[{"type":"block","heading":"стр.1 <-> стр.2","exchange":[1,2],"rows":3,"columns":3,"bar":0,"numbers":"decimals","determinant":true,"result":false,"chain":1,"cells":[["1.00","1.00","1.00"],["0.00","2.00","1.00"],["2.00","1.00","3.00"]]},{"type":"block","heading":"","rows":3,"columns":3,"bar":0,"numbers":"decimals","determinant":true,"result":false,"chain":1,"cells":[["1.00","1.00","1.00"],["0.00","2.00","1.00"],["2.00","1.00","3.00"]],"notes":[null,null,{"kind":"add-row","row":1,"factor":"-2"}]},{"type":"block","heading":"","rows":3,"columns":3,"bar":0,"numbers":"decimals","determinant":true,"result":false,"chain":1,"cells":[["1.00","1.00","1.00"],["0.00","2.00","1.00"],["0.00","-1.00","1.00"]],"notes":[null,null,{"kind":"add-row","row":2,"factor":"0.5"}]},{"type":"block","heading":"","rows":3,"columns":3,"bar":0,"numbers":"decimals","determinant":true,"result":false,"chain":1,"cells":[["1.00","1.00","1.00"],["0.00","2.00","1.00"],["0.00","0.00","1.50"]]},{"type":"expansion","name":"Det","negated":true,"terms":[{"sign":"+","factors":["1","2","1.5"]}],"value":"-3"}],"text":"стр.1 <-> стр.2\n1.00 , 1.00 , 1.00 , \n0.00 , 2.00 , 1.00 , \n2.00 , 1.00 , 3.00 , \n\n\n1.00 , 1.00 , 1.00 , \n0.00 , 2.00 , 1.00 , \n2.00 , 1.00 , 3.00 ,  +стр.1 x-2\n\n\n1.00 , 1.00 , 1.00 , \n0.00 , 2.00 , 1.00 , \n0.00 , -1.00 , 1.00 ,  +стр.2 x0.5\n\n\n1.00 , 1.00 , 1.00 , \n0.00 , 2.00 , 1.00 , \n0.00 , 0.00 , 1.50 , \n\nDet = -(1*2*1.5) = -3\n","error":null}
stderr:
status: 0
