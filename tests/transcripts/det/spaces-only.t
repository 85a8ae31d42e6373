# Spaces only: the answer label with nothing after it.
args: det
stdin:
   
stdout:
Ответ: 
stderr:
status: 0
