# A decimal whose exact fraction does not fit the 64-bit fraction.
args: det
stdin:
1E19,1
1,1
stdout:
stderr:
Integer overflow.
status: 1
