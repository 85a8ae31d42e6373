# Nine denominators of 12: the unreduced 3 by 3 sum leaves the 64-bit range.
args: cramer
stdin:
1/12,1/12,1/12,1
1/12,5/12,1/12,1
1/12,1/12,7/12,1
stdout:
Det=

1/12 , 1/12 , 1/12 , 
1/12 , 5/12 , 1/12 , 
1/12 , 1/12 , 7/12 , 

stderr:
Integer overflow.
status: 1
