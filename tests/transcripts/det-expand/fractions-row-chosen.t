# The last line names the row, with spaces and a capital letter.
args: det-expand
stdin:
1,2,3
4,5,6
7,8,10
По строке 3
stdout:

1 , 2 , 3 , 
4 , 5 , 6 , 
7 , 8 , 10 , 

Разложение по строке 3:
Det = 7*A[3,1] + 8*A[3,2] + 10*A[3,3]
A[3,1] = (-1)^(3+1) * M[3,1] = 2*6-3*5 = -3
A[3,2] = (-1)^(3+2) * M[3,2] = -(1*6-3*4) = 6
A[3,3] = (-1)^(3+3) * M[3,3] = 1*5-2*4 = -3
Det = 7*(-3) + 8*6 + 10*(-3) = -3
stderr:
status: 0
