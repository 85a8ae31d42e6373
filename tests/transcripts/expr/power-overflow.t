# A fault of the power operator keeps the platform's message.
args: expr
stdin:
10^5000
stdout:
stderr:
Floating point overflow.
status: 1
