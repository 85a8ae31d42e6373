# A fraction entry with two slashes: the denominator text is not an integer.
args: gauss
stdin:
1,2,3
4,1/2/3,6
stdout:
stderr:
'2/3' is not a valid integer value.
status: 1
