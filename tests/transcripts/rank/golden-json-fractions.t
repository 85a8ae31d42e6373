# The golden JSON of rank in fractions: written by tools/golden-transcripts.py.
args: --separator . --format json rank
stdin:
1,2,3,4
2,4,6,8
1,0,1,0
stdout:
{"version":2,"command":"rank","mode":"fractions","replaced":false,"weight":49,"heading":{"command":"Ранг матрицы","task":"1,2,3,4\n2,4,6,8\n1,0,1,0","parts":[{"rows":[["1","2","3","4"],["2","4","6","8"],["1","0","1","0"]]}]},"items":[{"type":"block","heading":"","rows":3,"columns":4,"bar":0,"numbers":"fractions","determinant":false,"result":false,"chain":1,"cells":[["1","2","3","4"],["2","4","6","8"],["1","0","1","0"]],"notes":[null,{"kind":"add-row","row":1,"factor":"-2"},{"kind":"add-row","row":1,"factor":"-1"}]},{"type":"block","heading":"стр.2 <-> стр.3","exchange":[2,3],"rows":3,"columns":4,"bar":0,"numbers":"fractions","determinant":false,"result":false,"chain":1,"cells":[["1","2","3","4"],["0","-2","-2","-4"],["0","0","0","0"]]},{"type":"block","heading":"","rows":3,"columns":4,"bar":0,"numbers":"fractions","determinant":false,"result":false,"chain":1,"cells":[["1","2","3","4"],["0","-2","-2","-4"],["0","0","0","0"]],"notes":[{"kind":"add-row","row":2,"factor":"1"},{"kind":"multiply","factor":["-1","2"]},null]},{"type":"block","heading":"","rows":3,"columns":4,"bar":0,"numbers":"fractions","determinant":false,"result":false,"chain":1,"cells":[["1","0","1","0"],["0","1","1","2"],["0","0","0","0"]]},{"type":"formula","text":"Ранг = 2","result":true,"layout":{"version":1,"root":{"type":"row","items":[{"type":"text","text":"Ранг"},{"type":"op","text":"="},{"type":"num","text":"2"}]}}}],"text":"\n1 , 2 , 3 , 4 , \n2 , 4 , 6 , 8 ,  +стр.1 x-2\n1 , 0 , 1 , 0 ,  +стр.1 x-1\n\nстр.2 <-> стр.3\n1 , 2 , 3 , 4 , \n0 , -2 , -2 , -4 , \n0 , 0 , 0 , 0 , \n\n\n1 , 2 , 3 , 4 ,  +стр.2 x1\n0 , -2 , -2 , -4 ,  x-1/2\n0 , 0 , 0 , 0 , \n\n\n1 , 0 , 1 , 0 , \n0 , 1 , 1 , 2 , \n0 , 0 , 0 , 0 , \n\nРанг = 2\n","error":null}
stderr:
status: 0
