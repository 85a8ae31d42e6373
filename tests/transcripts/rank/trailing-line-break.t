# An empty line at the end is no row.
args: rank
stdin:
1,2
3,4

stdout:

1 , 2 , 
3 , 4 ,  +стр.1 x-3


1 , 2 ,  +стр.2 x1
0 , -2 ,  x-1/2


1 , 0 , 
0 , 1 , 

Ранг = 2
stderr:
status: 0
