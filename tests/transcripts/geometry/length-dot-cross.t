# A length, the dot product in its three spellings, the cross product in two.
args: --separator . geometry
stdin:
a = (2; -1; 3)
b = {1, 0, 4}
c = 2i - j + 3k
A(1; 2; 3)
B(3; 1; 5)
|a|
(a,b)
a·b
a*b
[a,b]
a×b
stdout:
|a|:
|a| = √(2² + (-1)² + 3²) = √14 ≈ 3.7417
|a| = √14 ≈ 3.7417

(a,b):
(a,b) = 2*1 + (-1)*0 + 3*4 = 14
(a,b) = 14

(a,b):
(a,b) = 2*1 + (-1)*0 + 3*4 = 14
(a,b) = 14

(a,b):
(a,b) = 2*1 + (-1)*0 + 3*4 = 14
(a,b) = 14

[a,b]:

i , j , k , 
2 , -1 , 3 , 
1 , 0 , 4 , 

 = i*((-1)*4 - 3*0) - j*(2*4 - 3*1) + k*(2*0 - (-1)*1) = -4i - 5j + k
[a,b] = (-4; -5; 1)
[a,b] = (-4; -5; 1)

[a,b]:

i , j , k , 
2 , -1 , 3 , 
1 , 0 , 4 , 

 = i*((-1)*4 - 3*0) - j*(2*4 - 3*1) + k*(2*0 - (-1)*1) = -4i - 5j + k
[a,b] = (-4; -5; 1)
[a,b] = (-4; -5; 1)
stderr:
status: 0
