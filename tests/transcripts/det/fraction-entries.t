# Fraction entries, one typed unreduced: printed reduced in the block and the line.
args: det
stdin:
2/4,1/3
1/4,1/5
stdout:

1/2 , 1/3 , 
1/4 , 1/5 , 

 = 1/2*1/5-1/4*1/3 = 1/60
stderr:
status: 0
