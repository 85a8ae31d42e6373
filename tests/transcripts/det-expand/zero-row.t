# A row of zeros: the determinant is 0.
args: det-expand
stdin:
1,2,3
0,0,0
4,5,6
stdout:

1 , 2 , 3 , 
0 , 0 , 0 , 
4 , 5 , 6 , 

Разложение по строке 2:
Det = 0
stderr:
status: 0
