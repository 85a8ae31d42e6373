# The golden JSON of det-any in fractions: written by tools/golden-transcripts.py.
args: --separator . --format json det-any
stdin:
0,2,1
1,1,1
2,1,3
stdout:
{"version":2,"command":"det-any","mode":"fractions","replaced":false,"weight":58,"heading":{"command":"Определитель любого порядка","task":"0,2,1\n1,1,1\n2,1,3","parts":[{"rows":[["0","2","1"],["1","1","1"],["2","1","3"]]}]},"items":[{"type":"block","heading":"стр.1 <-> стр.2","exchange":[1,2],"rows":3,"columns":3,"bar":0,"numbers":"fractions","determinant":true,"result":false,"chain":1,"cells":[["1","1","1"],["0","2","1"],["2","1","3"]]},{"type":"block","heading":"","rows":3,"columns":3,"bar":0,"numbers":"fractions","determinant":true,"result":false,"chain":1,"cells":[["1","1","1"],["0","2","1"],["2","1","3"]],"notes":[null,null,{"kind":"add-row","row":1,"factor":"-2"}]},{"type":"block","heading":"","rows":3,"columns":3,"bar":0,"numbers":"fractions","determinant":true,"result":false,"chain":1,"cells":[["1","1","1"],["0","2","1"],["0","-1","1"]],"notes":[null,null,{"kind":"add-row","row":2,"factor":["1","2"]}]},{"type":"block","heading":"","rows":3,"columns":3,"bar":0,"numbers":"fractions","determinant":true,"result":false,"chain":1,"cells":[["1","1","1"],["0","2","1"],["0","0",["3","2"]]]},{"type":"expansion","name":"Det","negated":true,"terms":[{"sign":"+","factors":["1","2",["3","2"]]}],"value":"-3"}],"text":"стр.1 <-> стр.2\n1 , 1 , 1 , \n0 , 2 , 1 , \n2 , 1 , 3 , \n\n\n1 , 1 , 1 , \n0 , 2 , 1 , \n2 , 1 , 3 ,  +стр.1 x-2\n\n\n1 , 1 , 1 , \n0 , 2 , 1 , \n0 , -1 , 1 ,  +стр.2 x1/2\n\n\n1 , 1 , 1 , \n0 , 2 , 1 , \n0 , 0 , 3/2 , \n\nDet = -(1*2*3/2) = -3\n","error":null}
stderr:
status: 0
