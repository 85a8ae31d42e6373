# A single entry must be a number of the mode: a text is refused, nothing appended.
args: --numbers det
stdin:
abc
stdout:
stderr:
'abc' is not a valid floating point value.
status: 1
