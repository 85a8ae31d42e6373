# Order 2: complements of order 1.
args: det-expand
stdin:
1,2
3,4
stdout:

1 , 2 , 
3 , 4 , 

Разложение по строке 1:
Det = 1*A[1,1] + 2*A[1,2]
A[1,1] = (-1)^(1+1) * M[1,1] = 4
A[1,2] = (-1)^(1+2) * M[1,2] = -(3) = -3
Det = 1*4 + 2*(-3) = -2
stderr:
status: 0
