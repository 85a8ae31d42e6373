# "-" names standard input; --fractions is the default mode.
args: --numbers --fractions det -
stdin:
1,2
3,4
stdout:

1 , 2 , 
3 , 4 , 

 = 1*4-3*2 = -2
stderr:
status: 0
