# Number mode: the diagonal and the value in the 15-digit format.
args: --numbers det-any
stdin:
2,1,1
1,3,2
1,0,0
stdout:

2.00 , 1.00 , 1.00 , 
1.00 , 3.00 , 2.00 ,  +стр.1 x-0.5
1.00 , 0.00 , 0.00 ,  +стр.1 x-0.5


2.00 , 1.00 , 1.00 , 
0.00 , 2.50 , 1.50 , 
0.00 , -0.50 , -0.50 ,  +стр.2 x0.2


2.00 , 1.00 , 1.00 , 
0.00 , 2.50 , 1.50 , 
0.00 , 0.00 , -0.20 , 

Det = 2*2.5*(-0.2) = -1
stderr:
status: 0
