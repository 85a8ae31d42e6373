# The definitions are read by the one row reader: a line of semicolons with decimal commas, then the tasks' numbers by the one number reader (0,5 and 1/2 in number mode).
args: --numbers matrix
stdin:
A =
0,2; 0,5
1; 2
0,5A+1/2A
stdout:
0,5A =

0.10 , 0.25 , 
0.50 , 1.00 , 

1/2A =

0.10 , 0.25 , 
0.50 , 1.00 , 

0,5A+1/2A =

0.20 , 0.50 , 
1.00 , 2.00 , 

Результат:
0.2 , 0.5 , 
1 , 2 , 

stderr:
status: 0
