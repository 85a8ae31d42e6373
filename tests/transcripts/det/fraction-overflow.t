# Nothing is reduced before the end: eighteen denominators of 12 overflow.
args: det
stdin:
1/12,1/12,1/12
1/12,1/12,1/12
1/12,1/12,1/12
stdout:

1/12 , 1/12 , 1/12 , 
1/12 , 1/12 , 1/12 , 
1/12 , 1/12 , 1/12 , 

stderr:
Integer overflow.
status: 1
