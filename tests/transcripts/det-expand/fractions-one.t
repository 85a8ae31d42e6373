# Order 1.
args: det-expand
stdin:
-5/2
stdout:

-5/2 , 

Det = (-5/2) = -5/2
stderr:
status: 0
