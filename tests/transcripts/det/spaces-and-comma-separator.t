# Spaces around the entries are removed; the exponent form reads with a comma separator too.
args: --numbers --separator , det
stdin:
 15E-1 , 2 
 3 , 4 
stdout:

1,50 , 2,00 , 
3,00 , 4,00 , 

 = 1,50*4,00-3,00*2,00 = 0,00
stderr:
status: 0
